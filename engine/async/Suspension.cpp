/*
 * Ends one suspended wait through Wake, Abandon or cancellation; each of them empties the stored
 * handle, so the coroutine resumes at most once.
 */
#include "engine/async/Suspension.h"

#include <utility>

#include "engine/async/TaskCanceled.h"

namespace engine::detail {

bool Suspension::CanceledBeforeWaiting() {
    canceled_ = token_.IsCancellationRequested();
    return canceled_;
}

void Suspension::Park(std::coroutine_handle<> waiting) {
    waiting_ = waiting;
    if (token_.CanBeCanceled()) registration_ = token_.Register([this] { OnCanceled(); });
}

void Suspension::Wake() {
    registration_.Reset();
    // The handle is taken out before resuming, because the resumed coroutine may destroy this
    // wait; no member is touched afterwards.
    if (auto waiting = std::exchange(waiting_, {})) waiting.resume();
}

void Suspension::Abandon() {
    registration_.Reset();
    waiting_ = {};
}

void Suspension::ThrowIfCanceled() const {
    if (canceled_) throw TaskCanceled();
}

void Suspension::OnCanceled() {
    Withdraw();
    canceled_ = true;
    if (auto waiting = std::exchange(waiting_, {})) waiting.resume();
}

}  // namespace engine::detail
