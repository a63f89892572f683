#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/async/CancellationToken.h"
#include "engine/async/OrderedRegistry.h"
#include "engine/async/Suspension.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCanceled.h"

namespace engine {

namespace detail {

template <class T>
class CompletionWait;

// What a completion source and the tasks waiting on it share.
template <class T>
class CompletionState : public std::enable_shared_from_this<CompletionState<T>> {
  public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    bool IsCompleted() const { return value_.has_value() || error_ != nullptr; }

    // Completes once; resumes every waiting task inline, in the order they began waiting.
    bool TryComplete(std::optional<Value> value, std::exception_ptr error) {
        if (IsCompleted()) return false;
        value_ = std::move(value);
        error_ = std::move(error);
        const auto keepAlive = this->shared_from_this();
        while (auto wait = waits_.TakeFront())
            (*wait)->Resume();
        return true;
    }

    std::uint64_t AddWait(CompletionWait<T>& wait) { return waits_.Add(&wait); }
    void RemoveWait(std::uint64_t id) { waits_.Remove(id); }

    // Each waiting task gets its own copy of the result.
    T Outcome() const {
        if (error_) std::rethrow_exception(error_);
        if constexpr (std::is_void_v<T>)
            return;
        else
            return *value_;
    }

  private:
    std::optional<Value> value_;
    std::exception_ptr error_;
    OrderedRegistry<CompletionWait<T>*> waits_;
};

template <class T>
class CompletionWait final : public Suspension {
  public:
    CompletionWait(std::shared_ptr<CompletionState<T>> state, CancellationToken token)
        : Suspension(std::move(token)), state_(std::move(state)) {}
    ~CompletionWait() { Withdraw(); }

    // A source that has completed wins over a token that is cancelled.
    bool await_ready() { return state_->IsCompleted() || CanceledBeforeWaiting(); }
    void await_suspend(std::coroutine_handle<> waiting) {
        id_ = state_->AddWait(*this);
        Park(waiting);
    }
    T await_resume() const {
        ThrowIfCanceled();
        return state_->Outcome();
    }

    void Resume() {
        id_.reset();
        Wake();
    }

  private:
    void Withdraw() noexcept override {
        if (id_) state_->RemoveWait(*id_);
        id_.reset();
    }

    std::shared_ptr<CompletionState<T>> state_;
    std::optional<std::uint64_t> id_;
};

template <class T>
Task<T> AwaitCompletion(std::shared_ptr<CompletionState<T>> state, CancellationToken token) {
    CompletionWait<T> wait(std::move(state), std::move(token));
    if constexpr (std::is_void_v<T>) {
        co_await wait;
    } else {
        T value = co_await wait;
        co_return value;
    }
}

}  // namespace detail

// Completes, fails or is cancelled exactly once, from code that is not a coroutine (a
// framework callback, an event handler). Copies share one source, so one may be stored with
// a pending request and another handed to the code that answers it. Main thread only:
// completing resumes the waiting tasks inline, before the call returns; results from other
// threads come through the frame loop's queue.
//
// The Try forms return false once the source has completed; the others throw
// std::logic_error then. A source dropped without completing leaves its waiting tasks
// waiting; their owners or their cancellation tokens end them.
template <class T = void>
class TaskCompletionSource {
    static_assert(std::is_void_v<T> || std::is_copy_constructible_v<T>,
                  "every task waiting on a completion source gets its own copy of the result");
    using State = detail::CompletionState<T>;
    using Value = typename State::Value;

  public:
    TaskCompletionSource() : state_(std::make_shared<State>()) {}

    // A task that completes with the source. With a token, only this task is cancelled
    // when the token is; the source stays open for the others.
    Task<T> GetTask(CancellationToken token = {}) const {
        return detail::AwaitCompletion<T>(state_, std::move(token));
    }

    bool IsCompleted() const { return state_->IsCompleted(); }

    bool TrySetResult() requires std::is_void_v<T> { return state_->TryComplete(Value{}, nullptr); }
    bool TrySetResult(Value value) requires(!std::is_void_v<T>) {
        return state_->TryComplete(std::move(value), nullptr);
    }
    bool TrySetException(std::exception_ptr error) {
        if (!error) throw std::invalid_argument("TaskCompletionSource - empty exception");
        return state_->TryComplete(std::nullopt, std::move(error));
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(TaskCanceled())); }

    void SetResult() requires std::is_void_v<T> { Require(TrySetResult()); }
    void SetResult(Value value) requires(!std::is_void_v<T>) {
        Require(TrySetResult(std::move(value)));
    }
    void SetException(std::exception_ptr error) { Require(TrySetException(std::move(error))); }
    void SetCanceled() { Require(TrySetCanceled()); }

  private:
    static void Require(bool completedNow) {
        if (!completedNow)
            throw std::logic_error("TaskCompletionSource - the task has already completed");
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
