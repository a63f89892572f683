/*
 * Checks what becomes of a task once Detach gives up its handle. A pending task is then kept by
 * the frame loop's scheduler until it ends; a failure goes to the log as an error, and a
 * cancellation ends quietly. The coroutines hold a life probe, so a counter shows whether their
 * frames were freed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Log.h"
#include "support/LifeProbe.h"
#include "support/ManualFrameLoop.h"

using namespace std::chrono_literals;
using engine::Task;
using engine::TaskCompletionSource;
using test_support::LifeProbe;
using test_support::ManualFrameLoop;

namespace {

// The message is taken by value because it is read after the wait, when the caller's argument is
// long gone. The probe lives in the coroutine's frame, so the counter returns to 0 once that frame
// is destroyed.
Task<int> FailAfter(engine::Duration wait, std::string message, int* alive) {
    LifeProbe probe(alive);
    co_await engine::Delay(wait);
    throw std::runtime_error(message);
}

Task<void> FinishAfterFrame(int* alive, bool* finished) {
    LifeProbe probe(alive);
    co_await engine::NextFrame();
    *finished = true;
}

// The source is a copy that shares its state with the caller's, so cancelling through the caller's
// object reaches this wait.
Task<void> CanceledBy(TaskCompletionSource<void> source) {
    co_await source.GetTask();
}

Task<void> FailAtOnce() {
    throw std::runtime_error("failed before any wait");
    // Never reached, but its presence makes the function a coroutine. Without it the exception
    // would leave the call directly instead of being stored in the task.
    co_return;
}

}  // namespace

TEST(Detach, AFailureIsLoggedAndTheLoopGoesOn) {
    ManualFrameLoop frames;
    engine::ScopedLogCapture capture;
    int alive = 0;
    FailAfter(100ms, "GameBoard - SetBlock failed. cell not found:(9, 9)", &alive).Detach();
    frames.Step(100ms);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_TRUE(capture.Contains("GameBoard - SetBlock failed. cell not found:(9, 9)"));
    EXPECT_EQ(alive, 0);

    bool finished = false;
    // A second task on the same loop shows that the earlier failure did not stop the scheduler.
    FinishAfterFrame(&alive, &finished).Detach();
    frames.Step(16ms);
    EXPECT_TRUE(finished);
}

TEST(Detach, AFinishedDetachedTaskFreesItsFrame) {
    ManualFrameLoop frames;
    int alive = 0;
    bool finished = false;
    FinishAfterFrame(&alive, &finished).Detach();
    EXPECT_EQ(frames.Scheduler().DetachedCount(), 1u);
    EXPECT_EQ(alive, 1);
    frames.Step(16ms);
    EXPECT_TRUE(finished);
    EXPECT_EQ(frames.Scheduler().DetachedCount(), 0u);
    EXPECT_EQ(alive, 0);
}

TEST(Detach, ACancellationIsNotAnError) {
    ManualFrameLoop frames;
    engine::ScopedLogCapture capture;
    TaskCompletionSource<void> source;
    CanceledBy(source).Detach();
    // The waiting coroutine is resumed and released within this call: the detached count is 0
    // although no frame was stepped.
    source.SetCanceled();
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_EQ(frames.Scheduler().DetachedCount(), 0u);
}

TEST(Detach, ATaskThatAlreadyFinishedNeedsNoLoop) {
    engine::ScopedLogCapture capture;
    FailAtOnce().Detach();
    EXPECT_TRUE(capture.Contains("failed before any wait"));
    engine::CompletedTask().Detach();
}

TEST(Detach, APendingTaskWithoutALoopIsRefusedAndItsFrameFreed) {
    int alive = 0;
    bool finished = false;
    // Declared outside the block so that it outlives the loop. NextFrame needs a loop to wait on,
    // and after the block the task is still pending with none left.
    Task<void> pending;
    {
        ManualFrameLoop frames;
        pending = FinishAfterFrame(&alive, &finished);
    }
    EXPECT_THROW(std::move(pending).Detach(), std::logic_error);
    // The refused Detach has already destroyed the coroutine, so its probe is gone although the
    // body never finished.
    EXPECT_EQ(alive, 0);
    EXPECT_THROW(Task<void>().Detach(), std::logic_error);
}
