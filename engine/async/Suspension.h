#pragma once

#include <coroutine>

#include "engine/async/CancellationToken.h"

namespace engine::detail {

// The part every wait shares: one suspended co_await, resumed at most once, either because
// what it waits for happened (Wake) or because its token was cancelled. A wait lives in the
// waiting coroutine's frame; destroying that frame destroys the wait, which takes itself
// out of whatever list holds it, so nothing ever resumes a freed frame.
class Suspension {
  public:
    Suspension(const Suspension&) = delete;
    Suspension& operator=(const Suspension&) = delete;

  protected:
    explicit Suspension(CancellationToken token) : token_(std::move(token)) {}
    ~Suspension() = default;

    // For await_ready: true when the token is already cancelled; the wait then never
    // suspends and await_resume throws.
    bool CanceledBeforeWaiting();
    // For await_suspend, after the wait has put itself in its list.
    void Park(std::coroutine_handle<> waiting);
    // Resumes the waiting coroutine. The wait may be destroyed before this returns.
    void Wake();
    // Forgets the waiting coroutine without resuming it: whoever would resume it is gone.
    void Abandon();
    // For await_resume.
    void ThrowIfCanceled() const;

    // Takes the wait out of the list it is in; a no-op when it is in none.
    virtual void Withdraw() noexcept = 0;

  private:
    void OnCanceled();

    CancellationToken token_;
    CancellationRegistration registration_;
    std::coroutine_handle<> waiting_;
    bool canceled_ = false;
};

}  // namespace engine::detail
