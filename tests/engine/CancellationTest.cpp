/*
 * Checks how cancellation ends waiting coroutines: Cancel, or the destruction of its source,
 * resumes a wait inline with TaskCanceled, and the frame unwinds before the call returns. Sample
 * owners show the ways to keep a sequence from touching a destroyed object: pass a token to each
 * wait, check a token after resuming, or hold the task. ManualFrameLoop moves time, and its
 * scheduler's counts show that no wait or detached task is left behind.
 */
#include "engine/async/CancellationToken.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/async/TaskCanceled.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Log.h"
#include "support/LifeProbe.h"
#include "support/ManualFrameLoop.h"

using namespace std::chrono_literals;
using engine::CancellationSource;
using engine::CancellationToken;
using engine::Task;
using engine::TaskCanceled;
using engine::TaskCompletionSource;
using test_support::LifeProbe;
using test_support::ManualFrameLoop;

namespace {

enum class Wait { Delay, DelayUnscaled, NextFrame, CompletionSource };

struct WaitCase {
    const char* name;
    Wait wait;
};
const WaitCase kWaits[] = {{"Delay", Wait::Delay},
                           {"DelayUnscaled", Wait::DelayUnscaled},
                           {"NextFrame", Wait::NextFrame},
                           {"completion source", Wait::CompletionSource}};

// Takes copies of the source that share one state, so the caller can still complete its own copy
// after the wait has begun.
Task<void> StartWait(Wait wait, CancellationToken token, TaskCompletionSource<void> source) {
    switch (wait) {
        case Wait::Delay:
            return engine::Delay(100ms, std::move(token));
        case Wait::DelayUnscaled:
            return engine::DelayUnscaled(100ms, std::move(token));
        case Wait::NextFrame:
            return engine::NextFrame(std::move(token));
        case Wait::CompletionSource:
            return source.GetTask(std::move(token));
    }
    // Reached when the value matches no case; without it the function would end without returning
    // a task.
    throw std::logic_error("unknown wait");
}

// Records how the wait ended; the probe shows that the frame unwinds.
Task<void> WaitAndRecord(Task<void> wait, std::vector<std::string>* log, int* alive) {
    // Lives in the coroutine frame, so *alive is back at 0 once the frame has unwound or been
    // destroyed.
    LifeProbe probe(alive);
    try {
        co_await wait;
        log->push_back("resumed");
    } catch (const TaskCanceled&) {
        // The rethrow after this makes the task itself end as cancelled, so GetResult throws
        // TaskCanceled too.
        log->push_back("canceled");
        throw;
    }
}

// What the game's own sequences look like: member coroutines that touch the owner after
// each wait, cut short through the owner's cancellation source.
class Owner {
  public:
    explicit Owner(std::vector<std::string>* log) : log_(log) {}

    // Runs up to the first wait inside the call itself, then uses this after each resumption. That
    // holds as long as each wait takes the lifetime token: a destroyed owner then leads to an
    // exception at the co_await and not to the next push_back.
    Task<void> GameOverSequence() {
        steps_.push_back("sound");
        co_await engine::DelayUnscaled(500ms, lifetime_.Token());
        steps_.push_back("no space tip");
        co_await engine::NextFrame(lifetime_.Token());
        steps_.push_back("show game over");
        log_->push_back("finished");
    }

    // Waits without a token and checks liveness after resuming instead.
    Task<void> WaitForAnswer(TaskCompletionSource<bool> answer, CancellationToken alive) {
        bool watched = co_await answer.GetTask();
        // Has to come before the first use of a member. The token is a parameter kept in the
        // coroutine frame, so it can be read when the owner, and lifetime_ with it, is gone.
        alive.ThrowIfCancellationRequested();
        steps_.push_back(watched ? "revival" : "game over");
        log_->push_back("answered");
    }

    CancellationToken Token() const { return lifetime_.Token(); }
    const std::vector<std::string>& Steps() const { return steps_; }

  private:
    std::vector<std::string>* log_;
    std::vector<std::string> steps_;
    // Declared last so that it is destroyed first: its destructor cancels and unwinds the waiting
    // sequence while steps_ and log_ still exist.
    CancellationSource lifetime_;
};

// An owner that holds its task instead of detaching it.
struct HoldingOwner {
    int* alive;
    bool* resumed;
    // Destroying the task destroys its suspended frame, so no token is needed to stop the
    // sequence.
    Task<void> pending;

    // Static, with pointers to variables outside the owner, so the coroutine holds no reference to
    // the object that owns it.
    static Task<void> Sequence(int* alive, bool* resumed) {
        LifeProbe probe(alive);
        co_await engine::Delay(100ms);
        *resumed = true;
    }
};

Task<void> CancelWhenDone(Task<void> wait, CancellationSource* other) {
    co_await wait;
    other->Cancel();
}

}  // namespace

TEST(Cancellation, CancelResumesEveryKindOfWaitInlineWithTaskCanceled) {
    for (const auto& c : kWaits) {
        SCOPED_TRACE(c.name);
        ManualFrameLoop frames;
        CancellationSource owner;
        TaskCompletionSource<void> source;
        std::vector<std::string> log;
        int alive = 0;
        Task<void> task = WaitAndRecord(StartWait(c.wait, owner.Token(), source), &log, &alive);
        ASSERT_TRUE(log.empty());

        owner.Cancel();
        // No frame has run since Cancel, which shows that the wait was resumed inside that call.
        EXPECT_EQ(log, std::vector<std::string>{"canceled"});
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_THROW(task.GetResult(), TaskCanceled);
        EXPECT_EQ(alive, 0);
        EXPECT_EQ(frames.Scheduler().PendingWaitCount(), 0u);

        frames.Steps(3, 100ms);
        // Cancelling ended the wait and not the source, which still accepts its first result.
        // Neither that nor the frames before it may resume the coroutine again.
        EXPECT_TRUE(source.TrySetResult());
        EXPECT_EQ(log, std::vector<std::string>{"canceled"});
    }
}

TEST(Cancellation, AnAlreadyCancelledTokenFailsTheWaitWithoutSuspending) {
    for (const auto& c : kWaits) {
        SCOPED_TRACE(c.name);
        ManualFrameLoop frames;
        CancellationSource owner;
        owner.Cancel();
        Task<void> task = StartWait(c.wait, owner.Token(), TaskCompletionSource<void>());
        // No frame has run, so the task must be complete as soon as it is returned, with nothing
        // left in the scheduler.
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_THROW(task.GetResult(), TaskCanceled);
        EXPECT_EQ(frames.Scheduler().PendingWaitCount(), 0u);
    }
}

TEST(Cancellation, OwnerDestroyedWhileItsDetachedSequenceWaitsIsNeverResumedInto) {
    ManualFrameLoop frames;
    engine::ScopedLogCapture capture;
    std::vector<std::string> log;
    auto owner = std::make_unique<Owner>(&log);
    // Detached, the sequence belongs to the scheduler, so the owner's destruction has to end it
    // through the token.
    owner->GameOverSequence().Detach();
    EXPECT_EQ(owner->Steps(), std::vector<std::string>{"sound"});
    EXPECT_EQ(frames.Scheduler().DetachedCount(), 1u);

    owner.reset();  // shut down before the 500 ms are over
    EXPECT_EQ(frames.Scheduler().DetachedCount(), 0u);
    EXPECT_EQ(frames.Scheduler().PendingWaitCount(), 0u);
    frames.Steps(5, 200ms);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(capture.Lines().empty());  // a cancelled sequence is not an error
}

TEST(Cancellation, OwnerCancelledBetweenTwoWaitsStopsAtTheSecond) {
    ManualFrameLoop frames;
    std::vector<std::string> log;
    Owner owner(&log);
    owner.GameOverSequence().Detach();
    frames.Step(500ms);
    EXPECT_EQ(owner.Steps(), (std::vector<std::string>{"sound", "no space tip"}));
    owner = Owner(&log);  // the old source cancels as it is replaced
    // The sequence was waiting for the next frame when its owner was replaced; had it lived on,
    // these steps would have logged "finished".
    frames.Steps(2, 16ms);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(frames.Scheduler().DetachedCount(), 0u);
}

TEST(Cancellation, ALivenessCheckAfterResumingStopsAWaitThatTookNoToken) {
    ManualFrameLoop frames;
    std::vector<std::string> log;
    TaskCompletionSource<bool> answer;
    {
        auto owner = std::make_unique<Owner>(&log);
        CancellationToken alive = owner->Token();
        // The wait took no token, so the sequence outlives its owner and stays suspended until the
        // answer arrives.
        owner->WaitForAnswer(answer, alive).Detach();
        owner.reset();
        EXPECT_TRUE(alive.IsCancellationRequested());
    }
    answer.SetResult(true);  // resumes the sequence, which sees its owner is gone
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(frames.Scheduler().DetachedCount(), 0u);
}

TEST(Cancellation, AnOwnerThatHoldsItsTaskTakesTheFrameDownWithIt) {
    ManualFrameLoop frames;
    int alive = 0;
    bool resumed = false;
    {
        HoldingOwner owner{&alive, &resumed, HoldingOwner::Sequence(&alive, &resumed)};
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
    frames.Steps(3, 100ms);
    EXPECT_FALSE(resumed);
}

TEST(Cancellation, AWaitCancelledByAnotherResumedInTheSameFrameResumesOnlyOnce) {
    ManualFrameLoop frames;
    CancellationSource second;
    std::vector<std::string> log;
    int alive = 0;
    Task<void> first = CancelWhenDone(engine::Delay(100ms), &second);
    Task<void> victim = WaitAndRecord(engine::Delay(100ms, second.Token()), &log, &alive);
    // The first wait was started first and resumes first. Its Cancel ends the victim's wait, which
    // was due in the same step; a second resumption would add "resumed" to the log.
    frames.Step(100ms);  // both due; the first cancels the second before it is reached
    EXPECT_EQ(log, std::vector<std::string>{"canceled"});
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(victim.IsCompleted());
    EXPECT_EQ(frames.Scheduler().PendingWaitCount(), 0u);
}

TEST(Cancellation, RegistrationsRunOnceInOrderAndCanBeWithdrawn) {
    CancellationSource source;
    std::vector<int> ran;
    auto first = source.Token().Register([&] { ran.push_back(1); });
    auto withdrawn = source.Token().Register([&] { ran.push_back(2); });
    auto failing = source.Token().Register([] { throw std::runtime_error("bad callback"); });
    auto third = source.Token().Register([&] { ran.push_back(3); });
    withdrawn.Reset();
    engine::ScopedLogCapture capture;
    // The callbacks run in the order they were registered. The one that throws is logged and does
    // not keep the third from running, and the second Cancel runs nothing.
    source.Cancel();
    source.Cancel();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_TRUE(capture.Contains("bad callback"));

    // The source is already cancelled, so the callback runs at once, within Register.
    auto late = source.Token().Register([&] { ran.push_back(4); });
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
    EXPECT_FALSE(CancellationToken().CanBeCanceled());
    EXPECT_FALSE(CancellationToken().IsCancellationRequested());
}

TEST(Cancellation, DestroyingTheSourceCancels) {
    CancellationToken token;
    {
        CancellationSource source;
        // The token outlives its source and still reports the cancellation that the source's
        // destructor made.
        token = source.Token();
        EXPECT_FALSE(token.IsCancellationRequested());
    }
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), TaskCanceled);
}
