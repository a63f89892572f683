/*
 * Awaits tasks one by one, catching each failure so that the rest are still awaited, then rethrows
 * the one kept.
 */
#include "engine/async/WhenAll.h"

#include "engine/async/TaskCanceled.h"

namespace engine {

namespace detail {

namespace {

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const TaskCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

void KeepFirstFailure(std::exception_ptr& kept, std::exception_ptr error) {
    // A kept cancellation gives way to a later runtime_error; that one then stays, since it is not
    // a cancellation.
    if (!kept || (IsCancellation(kept) && !IsCancellation(error))) kept = std::move(error);
}

}  // namespace detail

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr failure;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            detail::KeepFirstFailure(failure, std::current_exception());
        }
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace engine
