/*
 * Adds up the time it is fed and runs the action once the span is reached.
 */
#include "app_shell/utility/UpdateTimer.h"

#include "engine/core/Log.h"

#include <exception>

namespace ZQ::Timer {

void UpdateTimer::Update(float elapseSeconds) {
    totalElapseSeconds_ += elapseSeconds;
    if (totalElapseSeconds_ < executeSpanSeconds_) return;
    // Reset before the action, so one that throws still waits a full span before its next run.
    totalElapseSeconds_ = 0.0f;
    if (!executeAction) return;
    try {
        executeAction();
    } catch (const std::exception& e) {
        engine::Log::Error("UpdateTimer action failed: {0}", e.what());
    } catch (...) {
        engine::Log::Error("UpdateTimer action failed: unknown error");
    }
}

}  // namespace ZQ::Timer
