#pragma once

#include <exception>

namespace engine {

// Thrown out of a co_await whose wait was cancelled (its owner shut down) or whose completion
// source was cancelled. It unwinds the waiting coroutine; a detached task that ends with it
// is not an error.
class TaskCanceled : public std::exception {
  public:
    const char* what() const noexcept override { return "A task was canceled."; }
};

}  // namespace engine
