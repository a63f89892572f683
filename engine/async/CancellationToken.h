#pragma once

#include <functional>
#include <memory>

#include "engine/async/CancellationState.h"
#include "engine/core/Registration.h"

namespace engine {

// Keeps a callback registered with a token; unregisters it when destroyed. Move-only.
using CancellationRegistration = Registration<detail::CancellationState>;

// What a wait is handed so that its owner can stop it. A default token never cancels.
// Main thread only: cancelling resumes the waiting coroutines inline, and they must run on
// the main thread (std::stop_token would run them on whichever thread asked for the stop).
class CancellationToken {
  public:
    CancellationToken() = default;

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return state_ != nullptr; }
    // Throws TaskCanceled once cancellation was requested: the check a coroutine makes
    // after resuming from a wait that took no token.
    void ThrowIfCancellationRequested() const;

    // The callback runs when cancellation is requested, in registration order; at once when
    // it already was. Exceptions from callbacks are logged and do not stop the others.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

  private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state);

    std::shared_ptr<detail::CancellationState> state_;
};

// Held by an owner (a game, a screen): one Cancel stops every wait that took its token.
// Destroying the source cancels too, so an owner that forgets to cancel still never has a
// wait resume into its freed state. Move-only; assigning a new source cancels the old one.
class CancellationSource {
  public:
    CancellationSource();
    ~CancellationSource();
    CancellationSource(CancellationSource&& other) noexcept = default;
    CancellationSource& operator=(CancellationSource&& other) noexcept;
    CancellationSource(const CancellationSource&) = delete;
    CancellationSource& operator=(const CancellationSource&) = delete;

    CancellationToken Token() const;
    bool IsCancellationRequested() const;
    // Resumes every pending wait of the token with TaskCanceled before it returns.
    void Cancel();

  private:
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace engine
