#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/async/Scheduler.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

// Logs the failure that ended a detached task; a cancellation is not a failure.
void LogDetachedFailure(std::exception_ptr error) noexcept;

// At the end of a task's body: hand the thread to the coroutine awaiting it, if any.
struct TaskFinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) const noexcept {
        if (auto continuation = done.promise().Continuation()) return continuation;
        return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

class TaskPromiseBase {
  public:
    // Hot start: calling an async operation runs it up to its first real suspension before
    // the call returns. The game's turn settlement is frame-exact and relies on it: a
    // sequence started without awaiting it has already reached its first wait (or finished)
    // when the starting frame step goes on.
    std::suspend_never initial_suspend() const noexcept { return {}; }
    TaskFinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { error_ = std::current_exception(); }

    std::coroutine_handle<> Continuation() const noexcept { return continuation_; }
    void SetContinuation(std::coroutine_handle<> continuation) {
        if (continuation_) throw std::logic_error("Task - awaited twice at once");
        continuation_ = continuation;
    }

  protected:
    void TakeOutcome() {
        if (taken_) throw std::logic_error("Task - result already taken");
        taken_ = true;
        if (error_) std::rethrow_exception(error_);
    }

  private:
    std::coroutine_handle<> continuation_;
    std::exception_ptr error_;
    bool taken_ = false;
};

template <class T>
class TaskPromise : public TaskPromiseBase {
  public:
    Task<T> get_return_object() noexcept;

    template <class U = T>
    requires std::convertible_to<U&&, T>
    void return_value(U&& value) { value_.emplace(std::forward<U>(value)); }

    T TakeResult() {
        TakeOutcome();
        return std::move(*value_);
    }

  private:
    std::optional<T> value_;
};

template <>
class TaskPromise<void> : public TaskPromiseBase {
  public:
    Task<void> get_return_object() noexcept;
    void return_void() const noexcept {}
    void TakeResult() { TakeOutcome(); }
};

// The root of a detached task: owned by the scheduler until it ends, then gone by itself.
struct DetachedRoot {
    struct promise_type {
        Scheduler* scheduler = nullptr;
        std::uint64_t id = 0;

        DetachedRoot get_return_object() noexcept {
            return {std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_never final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const noexcept { LogDetachedFailure(std::current_exception()); }
        ~promise_type() {
            if (scheduler) scheduler->ReleaseDetached(id);
        }
    };
    std::coroutine_handle<promise_type> handle;
};

template <class T>
DetachedRoot AwaitDetached(Task<T> task) {
    co_await std::move(task);
}

}  // namespace detail

// The result of an async operation: awaitable once, move-only, owning the operation's frame.
// Destroying a task that has not finished destroys its frame without resuming it (its pending
// waits withdraw), so an owner that holds its tasks takes them down with it. A task that
// nobody awaits or holds must be detached; discarding it is a compile error.
template <class T>
class [[nodiscard]] Task {
  public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    // False for a default-made or moved-from task.
    bool IsValid() const { return static_cast<bool>(handle_); }
    bool IsCompleted() const { return handle_ && handle_.done(); }

    // The result of a finished task, or its exception; for polling code that cannot await.
    // Throws std::logic_error while it still runs, or when the result was taken already.
    T GetResult() {
        if (!IsCompleted()) throw std::logic_error("Task - not completed");
        return handle_.promise().TakeResult();
    }

    struct Awaiter {
        Handle handle;
        bool await_ready() const noexcept { return handle.done(); }
        void await_suspend(std::coroutine_handle<> awaiting) const {
            handle.promise().SetContinuation(awaiting);
        }
        T await_resume() const { return handle.promise().TakeResult(); }
    };
    Awaiter operator co_await() const { return Awaiter{Checked()}; }

    // Fire and forget. The task keeps running, owned by the current scheduler, which
    // destroys it if it is still pending when the scheduler goes. An exception that ends it
    // is logged (a cancellation is not). A task that has finished needs no scheduler.
    void Detach() &&;

  private:
    friend class detail::TaskPromise<T>;
    explicit Task(Handle handle) : handle_(handle) {}

    Handle Checked() const {
        if (!handle_) throw std::logic_error("Task - awaiting an empty task");
        return handle_;
    }
    void Reset() {
        if (handle_) std::exchange(handle_, {}).destroy();
    }

    Handle handle_;
};

template <class T>
Task<T> detail::TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}

inline Task<void> detail::TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

template <class T>
void Task<T>::Detach() && {
    Task self = std::move(*this);
    if (!self.handle_) throw std::logic_error("Task - detaching an empty task");
    if (self.handle_.done()) {
        try {
            static_cast<void>(self.handle_.promise().TakeResult());
        } catch (...) {
            detail::LogDetachedFailure(std::current_exception());
        }
        return;
    }
    Scheduler& scheduler = Scheduler::Current();
    auto root = detail::AwaitDetached(std::move(self)).handle;
    root.promise().scheduler = &scheduler;
    root.promise().id = scheduler.AdoptDetached(root);
    root.resume();
}

// An operation that has already completed (the base of a virtual async step).
inline Task<void> CompletedTask() {
    co_return;
}

template <class T>
Task<T> FromResult(T value) {
    co_return std::move(value);
}

}  // namespace engine
