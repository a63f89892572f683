/*
 * Drives the presentation task list on a manual frame loop and checks when a wait ends, what a
 * failed or cancelled task leaves behind, and that a waiter may cancel the list from its own
 * continuation. The effects are small coroutines that sleep and then set a flag or throw, so an
 * unset flag means the body never got past its delay.
 */
#include "screens/game/PresentationTasks.h"

#include "engine/async/Delay.h"
#include "engine/async/TaskCanceled.h"
#include "engine/core/Log.h"
#include "support/ManualFrameLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;
using Velmora::scripts::UI::PresentationTasks;

engine::Task<void> Wait(engine::Duration span, bool* finished) {
    co_await engine::Delay(span);
    *finished = true;
}

engine::Task<void> FailAfter(engine::Duration span) {
    co_await engine::Delay(span);
    throw std::runtime_error("effect broke");
}

// The loop is declared first, so the task list is destroyed while the loop still exists. Pass(n)
// moves time on by n steps of 100 ms.
struct TasksFixture : ::testing::Test {
    test_support::ManualFrameLoop frames;
    PresentationTasks tasks;
    void Pass(int frameCount) { frames.Steps(frameCount, 100ms); }
};

TEST_F(TasksFixture, WaitCoversTheTasksPendingAtTheCallOnly) {
    bool a = false, b = false, late = false;
    tasks.AddTask(Wait(200ms, &a));
    tasks.AddTask(Wait(400ms, &b));
    tasks.AddTask({});  // an empty task is ignored
    EXPECT_EQ(tasks.PendingCount(), 2u);

    // Taken while a and b are pending, so the 2 s task added next does not hold it up. Two frames
    // (200 ms) end a, four (400 ms) end b and the wait; the late task needs the twenty frames
    // after that.
    engine::Task<void> wait = tasks.WaitAllTasksCompleted();
    tasks.AddTask(Wait(2s, &late));
    Pass(2);
    EXPECT_TRUE(a);
    EXPECT_FALSE(wait.IsCompleted());
    Pass(2);
    EXPECT_TRUE(b);
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_FALSE(late);
    EXPECT_FALSE(tasks.IsAllTasksCompleted());
    Pass(20);
    EXPECT_TRUE(tasks.IsAllTasksCompleted());
}

TEST_F(TasksFixture, AFailingTaskIsLoggedAndLeavesTheListLikeAFinishedOne) {
    engine::ScopedLogCapture log;
    tasks.AddTask(FailAfter(100ms));
    engine::Task<void> wait = tasks.WaitAllTasksCompleted();
    Pass(2);
    ASSERT_TRUE(wait.IsCompleted());
    // A failure held by the wait would be rethrown here. The effect's error goes to the log
    // instead, and the waiter sees a normal end.
    EXPECT_NO_THROW(wait.GetResult());
    EXPECT_TRUE(tasks.IsAllTasksCompleted());
    EXPECT_TRUE(log.Contains("effect broke"));
}

TEST_F(TasksFixture, WaitingWithNothingPendingCompletesAtOnce) {
    engine::Task<void> wait = tasks.WaitAllTasksCompleted();
    EXPECT_TRUE(wait.IsCompleted());
}

TEST_F(TasksFixture, CancelAllDropsThePendingWorkAndEndsTheWaitsWithCancellation) {
    bool finished = false;
    tasks.AddTask(Wait(300ms, &finished));
    engine::Task<void> wait = tasks.WaitAllTasksCompleted();
    tasks.CancelAll();
    // No frame runs between the cancel and this check, so the wait has to end inside CancelAll
    // itself.
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_THROW(wait.GetResult(), engine::TaskCanceled);
    // Ten frames are 1 s, well past the 300 ms delay, so a coroutine that was still alive would
    // have set its flag.
    Pass(10);
    EXPECT_FALSE(finished) << "a cancelled effect ran on";
    EXPECT_TRUE(tasks.IsAllTasksCompleted());
    EXPECT_EQ(frames.Scheduler().PendingWaitCount(), 0u);
}

// The end of a task resumes the flow that waited for it; that flow may shut the game down
// and cancel the list while the finished task is still on the stack.
engine::Task<void> CancelWhenAllDone(PresentationTasks& tasks, bool* reached) {
    co_await tasks.WaitAllTasksCompleted();
    *reached = true;
    tasks.CancelAll();
    bool again = false;
    tasks.AddTask(Wait(100ms, &again));
}

TEST_F(TasksFixture, AWaiterThatCancelsTheListFromTheLastEndIsSafe) {
    bool finished = false, reached = false;
    tasks.AddTask(Wait(100ms, &finished));
    engine::Task<void> flow = CancelWhenAllDone(tasks, &reached);
    Pass(2);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(reached);
    EXPECT_TRUE(flow.IsCompleted());
    Pass(2);
    EXPECT_TRUE(tasks.IsAllTasksCompleted());
}

}  // namespace
