#include "engine/async/Task.h"

#include "engine/async/TaskCanceled.h"
#include "engine/core/Log.h"

namespace engine::detail {

void LogDetachedFailure(std::exception_ptr error) noexcept {
    try {
        try {
            std::rethrow_exception(error);
        } catch (const TaskCanceled&) {
            // Its owner went away: the normal end of a sequence that was cut short.
        } catch (const std::exception& e) {
            Log::Error("Unhandled exception in a detached task: {0}", e.what());
        } catch (...) {
            Log::Error("Unhandled exception in a detached task: unknown exception");
        }
    } catch (...) {
        // Logging itself failed (out of memory); nothing more can be done for this task.
    }
}

}  // namespace engine::detail
