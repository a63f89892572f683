/*
 * Checks the awaitable waits of the frame loop: delays in scaled and unscaled time, and waits for
 * the next frame. Small coroutines await a wait and then record the frame number they resumed in,
 * while a hand-driven loop advances the clock by exact steps. A wait starts when it is created,
 * not when it is awaited, and it looks for the current loop at that moment, so the tests set up
 * the loop first unless its absence is the point.
 */
#include "engine/async/Delay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/IUpdatable.h"
#include "support/ManualFrameLoop.h"

using namespace std::chrono_literals;
using engine::Duration;
using engine::Task;
using test_support::ManualFrameLoop;

namespace {

enum class Kind { Scaled, Unscaled, ScaledSeconds };

// This is a plain function and not a coroutine, so the wait starts inside the call and its task is
// handed on unchanged. The throw after the switch covers a value outside the enum.
Task<void> StartWait(Kind kind, Duration span) {
    switch (kind) {
        case Kind::Scaled:
            return engine::Delay(span);
        case Kind::Unscaled:
            return engine::DelayUnscaled(span);
        case Kind::ScaledSeconds:
            return engine::DelaySeconds(std::chrono::duration<double>(span).count());
    }
    throw std::logic_error("unknown kind");
}

// The wait is taken by value, so the coroutine's frame owns it until it resumes. The two pointers
// are not owned and must stay valid for as long as the task can still run.
Task<void> RecordFrameAfter(Task<void> wait, const engine::Time* time,
                            std::optional<std::int64_t>* resumedIn) {
    co_await wait;
    *resumedIn = time->FrameCount();
}

Task<void> RecordNextFrames(int count, const engine::Time* time,
                            std::vector<std::int64_t>* frames) {
    for (int i = 0; i < count; ++i) {
        co_await engine::NextFrame();
        frames->push_back(time->FrameCount());
    }
}

// Starts a NextFrame wait from inside its update, once; logs frames of updates and resumes.
class StartsNextFrameInUpdate : public engine::IUpdatable {
  public:
    explicit StartsNextFrameInUpdate(std::vector<std::string>* log) : log_(log) {}
    void OnUpdate(const engine::Time& time) override {
        log_->push_back("update " + std::to_string(time.FrameCount()));
        // The default-constructed task is not valid, which marks that no wait was started yet. The
        // address of time is used again after this call returns, so the Time object must live on
        // and show the new frame number at the resume.
        if (!wait_.IsValid()) wait_ = Log(log_, &time);
    }

  private:
    static Task<void> Log(std::vector<std::string>* log, const engine::Time* time) {
        co_await engine::NextFrame();
        log->push_back("resumed " + std::to_string(time->FrameCount()));
    }
    std::vector<std::string>* log_;
    Task<void> wait_;
};

}  // namespace

TEST(Delay, ResumesInTheFirstFrameAtOrAfterItsDueTime) {
    struct Case {
        const char* name;
        Kind kind;
        double timeScale;
        Duration span;
        Duration step;
        std::int64_t frame;
    };
    // The expected frame is the first n for which n times step times scale reaches the span. At 16
    // ms, 6 frames give 96 ms and 7 give 112 ms, so the answer is 7; at half speed a 50 ms step
    // counts 25 ms, so 100 ms takes 4. The 80 ms row goes through a double in seconds, and
    // rounding must not push it to frame 9.
    const Case cases[] = {
        {"a frame exactly at the due time counts", Kind::Scaled, 1.0, 100ms, 50ms, 2},
        {"one step as long as the wait", Kind::Scaled, 1.0, 100ms, 100ms, 1},
        {"60 fps overshoots to the next frame", Kind::Scaled, 1.0, 100ms, 16ms, 7},
        {"just short of due waits a frame more", Kind::Scaled, 1.0, 100ms, 99ms, 2},
        {"half speed takes twice the frames", Kind::Scaled, 0.5, 100ms, 50ms, 4},
        {"double speed takes half", Kind::Scaled, 2.0, 100ms, 25ms, 2},
        {"unscaled ignores the time scale", Kind::Unscaled, 0.5, 100ms, 50ms, 2},
        {"one nanosecond", Kind::Unscaled, 1.0, 1ns, 1ns, 1},
        {"seconds as the game writes them", Kind::ScaledSeconds, 1.0, 80ms, 10ms, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ManualFrameLoop frames;
        frames.loop.SetTimeScale(c.timeScale);
        std::optional<std::int64_t> resumedIn;
        Task<void> task =
            RecordFrameAfter(StartWait(c.kind, c.span), &frames.loop.GetTime(), &resumedIn);
        // The limit of 20 frames ends the loop if the wait never resumes; the largest expected
        // frame is 8.
        for (int i = 0; i < 20 && !resumedIn; ++i)
            frames.Step(c.step);
        ASSERT_TRUE(resumedIn.has_value());
        EXPECT_EQ(*resumedIn, c.frame);
    }
}

TEST(Delay, CountsFromTheFrameItStartedIn) {
    ManualFrameLoop frames;
    frames.Steps(3, 50ms);  // now at 150 ms
    std::optional<std::int64_t> resumedIn;
    Task<void> task = RecordFrameAfter(engine::Delay(100ms), &frames.loop.GetTime(), &resumedIn);
    frames.Step(50ms);  // 200 ms
    EXPECT_FALSE(resumedIn);
    frames.Step(50ms);  // 250 ms: due
    // The wait began at 150 ms, so it is due at 250 ms, the end of the fifth 50 ms frame. Counting
    // from zero would have resumed it one or more frames too early.
    EXPECT_EQ(resumedIn, 5);
}

TEST(Delay, ZeroOrNegativeCompletesInsideTheCall) {
    ManualFrameLoop frames;
    for (Duration span : {Duration::zero(), Duration(-5ms)}) {
        EXPECT_TRUE(engine::Delay(span).IsCompleted());
        EXPECT_TRUE(engine::DelayUnscaled(span).IsCompleted());
    }
    // The completed delays left no entry behind in the scheduler.
    EXPECT_EQ(frames.Scheduler().PendingWaitCount(), 0u);
}

TEST(Delay, ScaledTimeStandsStillAtTimeScaleZero) {
    ManualFrameLoop frames;
    frames.loop.SetTimeScale(0);
    Task<void> scaled = engine::Delay(10ms);
    Task<void> unscaled = engine::DelayUnscaled(10ms);
    frames.Steps(5, 10ms);
    EXPECT_FALSE(scaled.IsCompleted());
    EXPECT_TRUE(unscaled.IsCompleted());
    frames.loop.SetTimeScale(1);
    // The five frames at scale zero added nothing to scaled time, so the full 10 ms were still to
    // come and this one step supplies them.
    frames.Step(10ms);
    EXPECT_TRUE(scaled.IsCompleted());
}

TEST(Delay, FarFutureWaitsDoNotWrapAround) {
    ManualFrameLoop frames;
    // The clock has to be past zero first: adding the largest duration to 1 s would overflow, and
    // a wrapped, negative due time would already have passed.
    frames.Step(1s);
    Task<void> task = engine::Delay(Duration::max());
    frames.Step(1s);
    EXPECT_FALSE(task.IsCompleted());
}

TEST(Delay, FailsClearlyWithoutAFrameLoopOrWithNaN) {
    // Without a loop the call does not throw. The error is stored in a task that is already
    // completed, and it comes out of GetResult.
    Task<void> noLoop = engine::Delay(10ms);
    ASSERT_TRUE(noLoop.IsCompleted());
    EXPECT_THROW(noLoop.GetResult(), std::logic_error);

    ManualFrameLoop frames;
    // NaN is refused by the call itself, not through the task. A loop exists here, so its absence
    // cannot be the cause of the throw.
    EXPECT_THROW(static_cast<void>(engine::DelaySeconds(std::nan(""))), std::invalid_argument);
}

TEST(NextFrame, ResumesOncePerFrameAndNeverInTheFrameItWasAwaitedIn) {
    ManualFrameLoop frames;
    std::vector<std::int64_t> resumedIn;
    Task<void> task = RecordNextFrames(3, &frames.loop.GetTime(), &resumedIn);
    EXPECT_TRUE(resumedIn.empty());
    // One step more than the three waits need, to show that nothing is recorded after the
    // coroutine ends.
    frames.Steps(4, 16ms);
    EXPECT_EQ(resumedIn, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_TRUE(task.IsCompleted());
}

TEST(NextFrame, AwaitedInAnUpdateResumesBeforeTheNextFramesUpdates) {
    ManualFrameLoop frames;
    std::vector<std::string> log;
    StartsNextFrameInUpdate updatable(&log);
    auto registration = frames.loop.Register(updatable);
    frames.Steps(2, 16ms);
    // Waits for the next frame resume ahead of that frame's updates, so "resumed 2" comes before
    // "update 2". The second update starts no new wait because the task is already valid.
    EXPECT_EQ(log, (std::vector<std::string>{"update 1", "resumed 2", "update 2"}));
}
