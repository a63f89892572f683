#include "engine/async/Scheduler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Delay.h"
#include "engine/async/TaskCompletionSource.h"
#include "support/LifeProbe.h"
#include "support/ManualFrameLoop.h"

using namespace std::chrono_literals;
using engine::CancellationSource;
using engine::CancellationToken;
using engine::Task;
using engine::TaskCompletionSource;
using test_support::LifeProbe;
using test_support::ManualFrameLoop;

namespace {

Task<void> Child(int* alive, bool* resumed) {
    LifeProbe probe(alive);
    co_await engine::Delay(1s);
    *resumed = true;
}

Task<void> Parent(int* alive, bool* resumed) {
    LifeProbe probe(alive);
    co_await Child(alive, resumed);
    *resumed = true;
}

Task<void> WaitForever(TaskCompletionSource<void> never, int* alive, bool* resumed) {
    LifeProbe probe(alive);
    co_await never.GetTask();
    *resumed = true;
}

// Owns a source in its frame: destroying the frame cancels a wait elsewhere.
Task<void> OwnsASource(std::shared_ptr<CancellationToken> shareToken, int* alive) {
    LifeProbe probe(alive);
    CancellationSource source;
    *shareToken = source.Token();
    co_await engine::NextFrame();
}

Task<void> WaitsOnSharedToken(std::shared_ptr<CancellationToken> token, int* alive, bool* resumed) {
    LifeProbe probe(alive);
    bool canceled = false;
    try {
        co_await engine::Delay(1s, *token);
    } catch (const engine::TaskCanceled&) {
        canceled = true;
    }
    // Cut short by the other frame's end: wait again, into a loop that is going away.
    if (canceled) co_await engine::NextFrame();
    *resumed = true;
}

}  // namespace

TEST(SchedulerTeardown, DestroysDetachedFramesWithoutResumingThem) {
    int alive = 0;
    bool resumed = false;
    TaskCompletionSource<void> never;
    {
        ManualFrameLoop frames;
        Parent(&alive, &resumed).Detach();
        WaitForever(never, &alive, &resumed).Detach();
        frames.Step(16ms);
        EXPECT_EQ(alive, 3);
        EXPECT_EQ(frames.Scheduler().DetachedCount(), 2u);
    }
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(never.TrySetResult());  // its waiter withdrew; nothing to resume
    EXPECT_FALSE(resumed);
}

TEST(SchedulerTeardown, AWaitOfATaskHeldElsewhereIsCutLooseAndNeverResumed) {
    int alive = 0;
    bool resumed = false;
    CancellationSource owner;
    Task<void> held;
    {
        ManualFrameLoop frames;
        held = Child(&alive, &resumed);
        EXPECT_EQ(frames.Scheduler().PendingWaitCount(), 1u);
    }
    EXPECT_EQ(alive, 1);  // the holder still owns the frame
    owner.Cancel();
    held = Task<void>();  // destroying it after the loop is safe
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(resumed);
}

TEST(SchedulerTeardown, CancellationsSetOffByTheTeardownAreFollowedToTheEnd) {
    int alive = 0;
    bool resumed = false;
    {
        ManualFrameLoop frames;
        auto token = std::make_shared<CancellationToken>();
        OwnsASource(token, &alive).Detach();
        WaitsOnSharedToken(token, &alive, &resumed).Detach();
        EXPECT_EQ(alive, 2);
    }
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(resumed);
}

TEST(SchedulerTeardown, TheLatestLiveSchedulerIsCurrent) {
    EXPECT_EQ(engine::Scheduler::TryCurrent(), nullptr);
    EXPECT_THROW(engine::Scheduler::Current(), std::logic_error);
    auto outer = std::make_unique<engine::Scheduler>();
    auto inner = std::make_unique<engine::Scheduler>();
    EXPECT_EQ(&engine::Scheduler::Current(), inner.get());
    outer.reset();  // out of order
    EXPECT_EQ(&engine::Scheduler::Current(), inner.get());
    inner.reset();
    EXPECT_EQ(engine::Scheduler::TryCurrent(), nullptr);
}
