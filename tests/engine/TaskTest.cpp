#include "engine/async/Task.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/async/TaskCanceled.h"
#include "engine/async/TaskCompletionSource.h"
#include "support/LifeProbe.h"
#include "support/ManualFrameLoop.h"

using namespace std::chrono_literals;
using engine::Task;
using engine::TaskCompletionSource;
using test_support::LifeProbe;
using test_support::ManualFrameLoop;

namespace {

Task<void> Sequence(std::vector<std::string>* steps, TaskCompletionSource<void> gate) {
    steps->push_back("before the wait");
    co_await gate.GetTask();
    steps->push_back("after the wait");
}

Task<int> Add(int a, int b) {
    co_return a + b;
}

Task<int> Leaf(TaskCompletionSource<int> source) {
    int value = co_await source.GetTask();
    co_return value;
}

Task<int> Middle(TaskCompletionSource<int> source) {
    int value = co_await Leaf(source);
    co_return value + 1;
}

Task<int> Outer(TaskCompletionSource<int> source) {
    int value = co_await Middle(source);
    co_return value * 2;
}

Task<int> ThrowsBeforeAnyWait() {
    throw std::runtime_error("failed at once");
    co_return 0;
}

Task<void> AwaitEmpty() {
    Task<void> empty;
    co_await empty;
}

Task<void> WaitWithProbe(int* alive, bool* resumed) {
    LifeProbe probe(alive);
    co_await engine::Delay(100ms);
    *resumed = true;
}

}  // namespace

TEST(Task, StartsHotAndRunsUpToItsFirstWaitInsideTheCall) {
    std::vector<std::string> steps;
    TaskCompletionSource<void> gate;
    Task<void> task = Sequence(&steps, gate);
    EXPECT_EQ(steps, std::vector<std::string>{"before the wait"});
    EXPECT_FALSE(task.IsCompleted());

    gate.SetResult();
    // The completion resumed the task before SetResult returned.
    EXPECT_EQ(steps, (std::vector<std::string>{"before the wait", "after the wait"}));
    EXPECT_TRUE(task.IsCompleted());
}

TEST(Task, WithoutAWaitCompletesInsideTheCall) {
    Task<int> task = Add(2, 3);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 5);
}

TEST(Task, ResultsFailuresAndCancellationPassThroughNestedAwaits) {
    enum class Outcome { Value, Failure, Canceled };
    struct Case {
        const char* name;
        Outcome outcome;
    };
    const Case cases[] = {
        {"value", Outcome::Value}, {"failure", Outcome::Failure}, {"canceled", Outcome::Canceled}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TaskCompletionSource<int> source;
        Task<int> outer = Outer(source);
        ASSERT_FALSE(outer.IsCompleted());
        switch (c.outcome) {
            case Outcome::Value:
                source.SetResult(3);
                ASSERT_TRUE(outer.IsCompleted());
                EXPECT_EQ(outer.GetResult(), 8);
                break;
            case Outcome::Failure:
                source.SetException(std::make_exception_ptr(std::runtime_error("load failed")));
                ASSERT_TRUE(outer.IsCompleted());
                try {
                    static_cast<void>(outer.GetResult());
                    ADD_FAILURE() << "no exception";
                } catch (const std::runtime_error& e) {
                    EXPECT_STREQ(e.what(), "load failed");
                }
                break;
            case Outcome::Canceled:
                source.SetCanceled();
                ASSERT_TRUE(outer.IsCompleted());
                EXPECT_THROW(static_cast<void>(outer.GetResult()), engine::TaskCanceled);
                break;
        }
    }
}

TEST(Task, ExceptionBeforeTheFirstWaitIsKeptForTheAwaiter) {
    Task<int> task = ThrowsBeforeAnyWait();  // must not throw here
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(static_cast<void>(task.GetResult()), std::runtime_error);
}

TEST(Task, IsMoveOnlyAndItsResultIsTakenOnce) {
    static_assert(!std::is_copy_constructible_v<Task<int>>);
    static_assert(std::is_nothrow_move_constructible_v<Task<int>>);

    Task<int> first = Add(1, 1);
    Task<int> second = std::move(first);
    EXPECT_FALSE(first.IsValid());  // NOLINT(bugprone-use-after-move): the moved-from state
    EXPECT_EQ(second.GetResult(), 2);
    EXPECT_THROW(static_cast<void>(second.GetResult()), std::logic_error);
}

TEST(Task, MisuseFailsClearly) {
    TaskCompletionSource<int> source;
    Task<int> running = Leaf(source);
    EXPECT_THROW(static_cast<void>(running.GetResult()), std::logic_error);

    Task<void> awaitsEmpty = AwaitEmpty();
    ASSERT_TRUE(awaitsEmpty.IsCompleted());
    EXPECT_THROW(awaitsEmpty.GetResult(), std::logic_error);
}

TEST(Task, DestroyingAPendingTaskDestroysItsFrameAndItsWait) {
    ManualFrameLoop frames;
    int alive = 0;
    bool resumed = false;
    {
        Task<void> task = WaitWithProbe(&alive, &resumed);
        EXPECT_EQ(alive, 1);
        EXPECT_EQ(frames.Scheduler().PendingWaitCount(), 1u);
    }
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(frames.Scheduler().PendingWaitCount(), 0u);
    frames.Steps(3, 100ms);
    EXPECT_FALSE(resumed);
}

TEST(Task, CompletedHelpersAreReadyAtOnce) {
    Task<void> done = engine::CompletedTask();
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_NO_THROW(done.GetResult());

    Task<std::string> value = engine::FromResult(std::string("GameClassicSnapshot"));
    ASSERT_TRUE(value.IsCompleted());
    EXPECT_EQ(value.GetResult(), "GameClassicSnapshot");
}
