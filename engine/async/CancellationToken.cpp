/*
 * Links a source to its tokens through one shared state that holds the flag and the callbacks.
 * Cancelling sets the flag and then runs the callbacks inline, so Cancel, the source's destructor
 * and its move assignment can all run foreign code before they return.
 */
#include "engine/async/CancellationToken.h"

#include <utility>

#include "engine/async/TaskCanceled.h"
#include "engine/core/CatchError.h"
#include "engine/core/Log.h"

namespace engine {

namespace detail {

void CancellationState::Cancel() {
    if (cancelled_) return;
    // Set before the callbacks run: a nested Cancel returns at once, and a callback registered
    // meanwhile runs immediately instead of joining the list.
    cancelled_ = true;
    // A resumed coroutine may drop the last source or token while we are still here.
    const auto keepAlive = shared_from_this();
    // Taken out one by one, so a callback can still unregister one that has not run yet.
    while (auto callback = callbacks_.TakeFront())
        Run(*callback);
}

void CancellationState::Run(const std::function<void()>& callback) {
    if (auto error = CatchError(callback)) Log::Error("Cancellation callback failed: {0}", *error);
}

}  // namespace detail

CancellationToken::CancellationToken(std::shared_ptr<detail::CancellationState> state)
    : state_(std::move(state)) {}

bool CancellationToken::IsCancellationRequested() const {
    return state_ && state_->IsCancelled();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw TaskCanceled();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    // An empty registration means there is nothing to undo: the token never cancels, or the
    // callback has already run.
    if (!state_) return {};
    if (state_->IsCancelled()) {
        detail::CancellationState::Run(callback);
        return {};
    }
    return CancellationRegistration(state_, state_->Add(std::move(callback)));
}

CancellationSource::CancellationSource() : state_(std::make_shared<detail::CancellationState>()) {}

CancellationSource::~CancellationSource() {
    Cancel();
}

CancellationSource& CancellationSource::operator=(CancellationSource&& other) noexcept {
    // Without this check, self-assignment would cancel the source's own waits.
    if (this != &other) {
        Cancel();
        state_ = std::move(other.state_);
    }
    return *this;
}

CancellationToken CancellationSource::Token() const {
    return CancellationToken(state_);
}

bool CancellationSource::IsCancellationRequested() const {
    return state_ && state_->IsCancelled();
}

void CancellationSource::Cancel() {
    // A moved-from source has no state, so destroying it cancels nothing.
    if (state_) state_->Cancel();
}

}  // namespace engine
