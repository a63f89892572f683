/*
 * Drives a frame loop with a hand-moved clock and checks what one tick runs, in which order, and
 * what is left for a later tick. Most tests write a line to a shared log from posted callbacks,
 * awaited tasks or scripted updates, step the loop, and compare the log with the expected
 * sequence. The others cover time scaling, registrations changed or outliving the loop, failures
 * inside callbacks, and posts from another thread or after the loop has ended.
 */
#include "engine/core/FrameLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "support/ManualFrameLoop.h"

using namespace std::chrono_literals;
using engine::Task;
using test_support::ManualFrameLoop;

namespace {

// The task and the line are taken by value, so the coroutine owns them across the wait; the log is
// just a pointer and must outlive the returned task.
Task<void> LogAfter(Task<void> wait, std::vector<std::string>* log, std::string line) {
    co_await wait;
    log->push_back(line);
}

// An updatable whose update the test scripts.
class Scripted : public engine::IUpdatable {
  public:
    Scripted(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
    void OnUpdate(const engine::Time& time) override {
        // Logged before the scripted callback runs, so an update that throws or changes
        // registrations still leaves its line.
        log_->push_back(name_ + " " + std::to_string(time.FrameCount()));
        if (onUpdate) onUpdate();
    }
    bool IsActive() const override { return active; }

    bool active = true;
    std::function<void()> onUpdate;

  private:
    std::string name_;
    std::vector<std::string>* log_;
};

}  // namespace

TEST(FrameLoop, OneFrameRunsPostedWorkThenWaitersThenTimersThenUpdates) {
    ManualFrameLoop frames;
    std::vector<std::string> log;
    Scripted component("update", &log);
    auto registration = frames.loop.Register(component);
    // The waits are started in a different order from the one expected, and both timers fall due
    // in the same 10 ms step, so the log shows the loop's own order and not the order of starting.
    Task<void> scaled = LogAfter(engine::Delay(10ms), &log, "scaled timer");
    Task<void> unscaled = LogAfter(engine::DelayUnscaled(10ms), &log, "unscaled timer");
    Task<void> next = LogAfter(engine::NextFrame(), &log, "next frame");
    frames.loop.Post([&] { log.push_back("posted"); });

    frames.Step(10ms);
    EXPECT_EQ(log, (std::vector<std::string>{"posted", "next frame", "unscaled timer",
                                             "scaled timer", "update 1"}));
}

TEST(FrameLoop, WorkStartedInAFrameWaitsForALaterOne) {
    ManualFrameLoop frames;
    std::vector<std::string> log;
    // Keeps the task started inside the callback alive until the second frame, after the
    // callback's own scope has ended.
    std::vector<Task<void>> tasks;
    frames.loop.Post([&] {
        log.push_back("posted 1");
        // Posted while posted work is being run: it has to wait for the next frame, or a callback
        // that posts itself again would keep a frame from ending.
        frames.loop.Post([&] { log.push_back("posted again"); });
        tasks.push_back(LogAfter(engine::NextFrame(), &log, "next frame"));
    });
    frames.Step(16ms);
    EXPECT_EQ(log, std::vector<std::string>{"posted 1"});
    frames.Step(16ms);
    EXPECT_EQ(log, (std::vector<std::string>{"posted 1", "posted again", "next frame"}));
}

TEST(FrameLoop, TimeFollowsTheClockAndTheTimeScale) {
    engine::ManualClock clock;
    clock.Advance(5s);  // before the loop exists: not part of the first frame
    engine::FrameLoop loop(clock);
    const engine::Time& time = loop.GetTime();
    EXPECT_EQ(time.FrameCount(), 0);

    clock.Advance(20ms);
    loop.Tick();
    EXPECT_EQ(time.FrameCount(), 1);
    EXPECT_DOUBLE_EQ(time.DeltaTime(), 0.02);
    EXPECT_DOUBLE_EQ(time.UnscaledDeltaTime(), 0.02);

    loop.SetTimeScale(0.5);
    // 40 ms at scale 0.5 count as 20 ms of scaled time, so the totals after two frames are 20 + 20
    // = 40 ms scaled and 20 + 40 = 60 ms unscaled.
    clock.Advance(40ms);
    loop.Tick();
    EXPECT_EQ(time.FrameCount(), 2);
    EXPECT_DOUBLE_EQ(time.DeltaTime(), 0.02);
    EXPECT_DOUBLE_EQ(time.UnscaledDeltaTime(), 0.04);
    EXPECT_DOUBLE_EQ(time.TimeSinceStart(), 0.04);
    EXPECT_DOUBLE_EQ(time.UnscaledTimeSinceStart(), 0.06);
    EXPECT_DOUBLE_EQ(time.TimeScale(), 0.5);

    // A tick without any time passing is still a frame: the count rises while the delta is zero.
    loop.Tick();  // the clock did not move
    EXPECT_EQ(time.FrameCount(), 3);
    EXPECT_DOUBLE_EQ(time.DeltaTime(), 0.0);

    EXPECT_THROW(loop.SetTimeScale(-1), std::invalid_argument);
    EXPECT_THROW(loop.SetTimeScale(std::numeric_limits<double>::infinity()), std::invalid_argument);
    EXPECT_THROW(clock.Advance(-1ms), std::invalid_argument);
}

TEST(FrameLoop, UpdatablesRunInRegistrationOrderAndInactiveOnesAreSkipped) {
    ManualFrameLoop frames;
    std::vector<std::string> log;
    Scripted a("a", &log), b("b", &log), c("c", &log);
    auto ra = frames.loop.Register(a);
    auto rb = frames.loop.Register(b);
    auto rc = frames.loop.Register(c);
    // Inactive is not unregistered: b misses frame 1 but keeps its place between a and c in frame
    // 2.
    b.active = false;
    frames.Step(16ms);
    b.active = true;
    frames.Step(16ms);
    EXPECT_EQ(log, (std::vector<std::string>{"a 1", "c 1", "a 2", "b 2", "c 2"}));
}

TEST(FrameLoop, RegisteringAndRemovingDuringAFrameIsSafe) {
    ManualFrameLoop frames;
    std::vector<std::string> log;
    Scripted adder("adder", &log), selfRemover("self", &log), later("later", &log),
        added("added", &log);
    engine::UpdateRegistration addedRegistration, laterRegistration, selfRegistration;
    adder.onUpdate = [&] {
        // Registers once, on the first frame. The newcomer is not called in the frame that added
        // it, so its first line is "added 2".
        if (!addedRegistration.IsRegistered()) addedRegistration = frames.loop.Register(added);
    };
    selfRemover.onUpdate = [&] {
        // Drops its own registration while its update is still running, so the loop must cope with
        // its list changing in the middle of the pass.
        selfRegistration.Reset();
        laterRegistration.Reset();  // not yet called this frame: must not be
    };
    auto adderRegistration = frames.loop.Register(adder);
    selfRegistration = frames.loop.Register(selfRemover);
    laterRegistration = frames.loop.Register(later);

    frames.Step(16ms);
    frames.Step(16ms);
    EXPECT_EQ(log, (std::vector<std::string>{"adder 1", "self 1", "adder 2", "added 2"}));
}

TEST(FrameLoop, ARegistrationMayOutliveTheLoop) {
    std::vector<std::string> log;
    Scripted component("c", &log);
    engine::UpdateRegistration registration;
    {
        ManualFrameLoop frames;
        // Moved into a variable declared outside the block, so the handle is still there when the
        // loop is destroyed.
        registration = frames.loop.Register(component);
        EXPECT_TRUE(registration.IsRegistered());
    }
    EXPECT_FALSE(registration.IsRegistered());
    // With the loop gone there is nothing to remove, and Reset must not reach for it.
    registration.Reset();
}

TEST(FrameLoop, AFailingUpdateIsLoggedOnceWhileItKeepsFailingAndOthersStillRun) {
    ManualFrameLoop frames;
    engine::ScopedLogCapture capture;
    std::vector<std::string> log;
    Scripted failing("failing", &log), other("other", &log);
    std::string failure = "generation failed";
    // Reads failure by reference, so the test changes the outcome between frames: a text makes the
    // update throw, and an empty string lets it succeed.
    failing.onUpdate = [&] {
        if (!failure.empty()) throw std::runtime_error(failure);
    };
    auto rf = frames.loop.Register(failing);
    auto ro = frames.loop.Register(other);

    // Three frames fail with the same message and give one log line; "other 3" shows that the
    // updatable behind the failing one still ran in the third.
    frames.Steps(3, 16ms);
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains("generation failed"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "other 3"), 1);

    failure = "another failure";
    frames.Step(16ms);
    EXPECT_EQ(capture.Lines().size(), 2u);
    // One good frame in between makes the loop forget the last failure, so the same text is logged
    // again as the third line.
    failure.clear();
    frames.Step(16ms);
    failure = "another failure";
    frames.Step(16ms);
    EXPECT_EQ(capture.Lines().size(), 3u);  // failing again after a good frame is news
}

TEST(FrameLoop, TickInsideAFrameIsRefused) {
    ManualFrameLoop frames;
    engine::ScopedLogCapture capture;
    std::vector<std::string> log;
    Scripted nested("nested", &log);
    nested.onUpdate = [&] { frames.loop.Tick(); };
    auto registration = frames.loop.Register(nested);
    frames.Step(16ms);
    EXPECT_TRUE(capture.Contains("Tick called inside a frame"));
    // The inner call must not count as a frame of its own, so the counter stays at 1.
    EXPECT_EQ(frames.Frame(), 1);
}

TEST(FrameLoop, WorkPostedFromAnotherThreadRunsOnTheLoopThreadInOrder) {
    ManualFrameLoop frames;
    constexpr int kPosts = 2000;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::atomic<bool> done = false;
    std::thread worker([&] {
        for (int i = 0; i < kPosts; ++i)
            frames.loop.Post([&order, &threads, i] {
                // Both vectors are filled without a lock because the callbacks run on the loop's
                // thread, never on the worker; i is captured by value since the worker keeps
                // changing it.
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        done = true;
    });
    while (!done)
        frames.Step(1ms);  // frames run while the worker posts
    worker.join();
    // Takes whatever was posted after the last step in the waiting loop had already collected its
    // work.
    frames.Step(1ms);

    ASSERT_EQ(order.size(), static_cast<std::size_t>(kPosts));
    for (int i = 0; i < kPosts; ++i)
        EXPECT_EQ(order[i], i);
    for (auto id : threads)
        EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(FrameLoop, AFailingPostedCallbackIsLoggedAndTheRestStillRun) {
    ManualFrameLoop frames;
    engine::ScopedLogCapture capture;
    bool ran = false;
    frames.loop.Post([] { throw std::runtime_error("ad callback failed"); });
    // Posted after the throwing callback, so it runs only if the exception is caught for each
    // callback separately.
    frames.loop.Post([&] { ran = true; });
    frames.Step(16ms);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(capture.Contains("ad callback failed"));
}

TEST(FrameLoop, PostsAfterTheLoopEndedAreDroppedNotRun) {
    std::shared_ptr<engine::MainThreadQueue> queue;
    bool ran = false;
    {
        ManualFrameLoop frames;
        // Shared ownership keeps the queue object alive after the loop, so a late poster gets a
        // refusal instead of a dangling pointer.
        queue = frames.loop.Queue();
        EXPECT_TRUE(queue->Post([&] { ran = true; }));  // pending when the loop goes
    }
    // The true returned earlier meant accepted, not run: the pending callback was dropped with the
    // loop, and from now on posts are refused.
    EXPECT_FALSE(queue->Post([&] { ran = true; }));
    EXPECT_EQ(queue->PendingCount(), 0u);
    EXPECT_EQ(queue->RunPending(), 0u);
    EXPECT_FALSE(ran);
}
