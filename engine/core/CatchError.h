#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace engine {

// Runs fn and gives the text of the exception it threw, if it threw. For the places where
// one failing callback must not stop the others (the frame loop, queues, cancellation).
template <class F>
std::optional<std::string> CatchError(F&& fn) {
    try {
        std::forward<F>(fn)();
        return std::nullopt;
    } catch (const std::exception& e) {
        return std::string(e.what());
    } catch (...) {
        return std::string("unknown exception");
    }
}

}  // namespace engine
