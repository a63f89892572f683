/*
 * Checks how tweens end, and what they call, write and release when they do. Make builds a linear
 * tween on the fixture's float whose callbacks append to a log, and tests step frames or call Kill
 * and Complete before comparing the value and the log. A completion logs "complete" and then
 * "kill", whereas a plain kill logs just "kill". Other tests end tweens from inside their own
 * callbacks, by target, through a token, by an exception or by destroying the manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "support/TweenLoop.h"

using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::ValueTweenHandle;
using test_support::TweenLoop;

namespace {

// A manager, one float property and a log of what the tweens did to it.
class TweenLifecycle : public ::testing::Test {
  protected:
    // Tweens made here in one test share the same value and log. A later OnComplete on the
    // returned handle replaces the logging one, so such a test sees no "complete" entry.
    ValueTweenHandle<float> Make(float end, double seconds) {
        return frames.tweens
            .To<float>([this] { return value; }, [this](float v) { value = v; }, end, seconds)
            .SetEase(Ease::Linear)
            .OnComplete([this] { log.push_back("complete"); })
            .OnKill([this] { log.push_back("kill"); });
    }

    // Declared first, so it is destroyed after value and log. Tweens still running at that point
    // hold callbacks into members that are already gone, which holds up because destroying a
    // manager runs no callbacks, as the last test here checks.
    TweenLoop frames;
    float value = 0;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(TweenLifecycle, ReachingTheEndCompletesThenKillsOnce) {
    auto tween = Make(1, 0.5);
    // The tween ends at the fifth step. The five after it would show a callback that fires twice.
    frames.Steps(10, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
    // The handle still answers with the final state although the manager no longer counts the
    // tween.
    EXPECT_EQ(tween.Get()->GetState(), engine::tween::Tween::State::Completed);
    EXPECT_EQ(frames.tweens.Count(), 0u);
}

TEST_F(TweenLifecycle, KillLeavesTheValueAndSkipsOnComplete) {
    auto tween = Make(1, 1);
    frames.Step(0.5);
    tween.Kill();
    frames.Step(0.5);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(log, std::vector<std::string>{"kill"});
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsCompleted());
    // Ending a tween that has already ended does nothing, so the log keeps its single entry.
    tween.Kill();
    tween.Complete();
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(TweenLifecycle, CompleteJumpsToTheEndAtOnce) {
    auto tween = Make(1, 1).SetLoops(3, LoopType::Yoyo);
    frames.Step(0.5);
    tween.Complete();
    EXPECT_EQ(value, 1.0f);  // three passes end at the far end
    // Skipping over the remaining loops still reports one completion, not one for each pass.
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_TRUE(tween.IsCompleted());
}

TEST_F(TweenLifecycle, CompleteDuringTheDelayStillStartsFromTheProperty) {
    value = 5;
    auto tween = Make(1, 1).SetRelative().SetDelay(2);
    // Still inside the 2 s delay, so the tween has not taken its start yet. Complete must read the
    // property first and then add the relative end: 5 + 1 = 6.
    frames.Step(0.5);
    tween.Complete();
    EXPECT_EQ(value, 6.0f);
}

TEST_F(TweenLifecycle, CompletingAnEndlessLoopEndsTheCurrentOne) {
    auto tween = Make(10, 1).SetLoops(engine::tween::kInfiniteLoops, LoopType::Yoyo);
    // The first pass takes 1 s and goes from 0 to 10, so 1.25 s is a quarter into the second,
    // which runs back. That pass ends at 0, and this is where Complete must leave the value, as
    // there is no last loop to jump to.
    frames.Step(1.25);  // on the way back
    tween.Complete();
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenLifecycle, KillFromInsideItsOwnSetterStopsItThere) {
    int calls = 0;
    // Declared before the tween exists so that the setter can capture it by reference and reach
    // its own handle.
    engine::tween::TweenHandle self;
    self = frames.tweens.To<float>([] { return 0.0f; },
                                   [&](float) {
                                       if (++calls == 2) self.Kill();
                                   },
                                   1.0f, 1.0);
    // Five steps would give five writes. The kill during the second must prevent the other three.
    frames.Steps(5, 0.1);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenLifecycle, CompleteAskedByItsOwnCallbackWaitsForTheMoveToFinish) {
    engine::tween::TweenHandle self;
    std::vector<float> writes;
    self = frames.tweens
               .To<float>([] { return 0.0f; },
                          [&](float v) {
                              writes.push_back(v);
                              // Asks for completion while the 0.25 write is still in progress. The
                              // request is held until that write returns, and the end value 1
                              // follows within the same step, so the writes neither nest nor
                              // arrive in reverse order.
                              if (writes.size() == 1) self.Complete();
                          },
                          1.0f, 1.0)
               .SetEase(Ease::Linear);
    frames.Step(0.25);
    EXPECT_EQ(writes, (std::vector<float>{0.25f, 1.0f}));
    EXPECT_TRUE(self.IsCompleted());
}

TEST_F(TweenLifecycle, KillByTargetEndsItsTweensAndTheSequencesHoldingThem) {
    // The addresses of these ints serve as target identities, and their values are never read.
    int view = 0, other = 0;
    auto own = Make(1, 1).SetTarget(&view);
    auto foreign = Make(1, 1).SetTarget(&other);
    auto piece = Make(1, 1).SetTarget(&view);
    auto sequence = frames.tweens.Sequence().AppendInterval(0.5).Append(piece);
    auto untouched = frames.tweens.Sequence().AppendInterval(1);
    EXPECT_TRUE(frames.tweens.IsTweening(&view));

    // Counts own as one and the sequence together with its piece as another. A piece cannot be
    // taken out alone, so the whole sequence ends with it.
    EXPECT_EQ(frames.tweens.Kill(&view), 2);
    EXPECT_FALSE(own.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(piece.IsActive());
    EXPECT_TRUE(foreign.IsActive());
    EXPECT_TRUE(untouched.IsActive());
    EXPECT_FALSE(frames.tweens.IsTweening(&view));
    // A null target matches nothing, not even the tweens and sequences that were given no target.
    EXPECT_EQ(frames.tweens.Kill(nullptr), 0);
}

TEST_F(TweenLifecycle, KillByTargetWithCompleteSetsTheEnds) {
    int view = 0;
    // The returned handle is dropped, yet the tween goes on, so the manager keeps it alive.
    Make(7, 1).SetTarget(&view);
    frames.Step(0.1);
    EXPECT_EQ(frames.tweens.Kill(&view, true), 1);
    EXPECT_EQ(value, 7.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenLifecycle, KillAllEndsEverything) {
    Make(1, 1);
    Make(2, 1);
    frames.tweens.Sequence().AppendInterval(1);
    // Two tweens and a sequence that holds nothing but an interval.
    EXPECT_EQ(frames.tweens.KillAll(), 3);
    EXPECT_EQ(frames.tweens.Count(), 0u);
}

TEST_F(TweenLifecycle, ATweenStartedByACallbackBeginsInTheNextFrame) {
    float second = 0;
    // Replaces the logging callback. It runs during the fifth step, when 0.5 s is reached, and the
    // new tween must not move in that same step. The sixth step then gives it 0.1 s.
    Make(1, 0.5).OnComplete([&] {
        frames.tweens.To<float>([&] { return second; }, [&](float v) { second = v; }, 1.0f, 1.0)
            .SetEase(Ease::Linear);
    });
    frames.Steps(5, 0.1);
    EXPECT_EQ(second, 0.0f);
    frames.Step(0.1);
    EXPECT_FLOAT_EQ(second, 0.1f);
}

TEST_F(TweenLifecycle, ACallbackThatThrowsIsLoggedAndTheRestStillRuns) {
    engine::ScopedLogCapture capture;
    // The exception must not escape the frame step. OnKill still runs after it, and the tween
    // still counts as completed.
    auto tween = Make(1, 0.2).OnComplete([] { throw std::runtime_error("broken label"); });
    frames.Steps(3, 0.1);
    EXPECT_TRUE(capture.Contains("broken label"));
    EXPECT_EQ(log, std::vector<std::string>{"kill"});
    EXPECT_TRUE(tween.IsCompleted());
}

TEST_F(TweenLifecycle, ASetterThatThrowsKillsOnlyItsTween) {
    engine::ScopedLogCapture capture;
    auto healthy = Make(1, 1);
    auto broken = frames.tweens.To<float>(
        [] { return 0.0f; }, [](float) { throw std::runtime_error("view is gone"); }, 1.0f, 1.0);
    // The broken setter throws during the first step. The second shows that the healthy tween kept
    // its place: 0.5 + 0.25 = 0.75.
    frames.Step(0.5);
    frames.Step(0.25);
    EXPECT_FALSE(broken.IsActive());
    EXPECT_TRUE(healthy.IsActive());
    EXPECT_FLOAT_EQ(value, 0.75f);
    EXPECT_TRUE(capture.Contains("view is gone"));
}

TEST_F(TweenLifecycle, ALinkedTokenKillsTheTweenWhenCancelled) {
    engine::CancellationSource owner;
    auto tween = Make(1, 1).SetLink(owner.Token());
    frames.Step(0.5);
    owner.Cancel();
    frames.Step(0.5);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(log, std::vector<std::string>{"kill"});

    engine::CancellationSource gone;
    gone.Cancel();
    // Linking to a token that is already cancelled ends the tween within SetLink, before any
    // frame.
    auto late = Make(1, 1).SetLink(gone.Token());
    EXPECT_FALSE(late.IsActive());
}

TEST_F(TweenLifecycle, AnEndedTweenLetsGoOfWhatItsAccessorsHold) {
    auto held = std::make_shared<int>(0);
    auto tween = frames.tweens.To<float>([held] { return 0.0f; }, [held](float) {}, 1.0f, 0.1)
                     .OnComplete([held] {});
    // The local pointer and the captures of the getter, the setter and OnComplete make four
    // owners.
    EXPECT_EQ(held.use_count(), 4);
    frames.Step(0.1);
    EXPECT_TRUE(tween.IsCompleted());
    // The handle is still in scope, so the captures have to be released when the tween ends, not
    // when its last handle goes.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(TweenLifecycle, DestroyingTheManagerRunsNoCallbacks) {
    int calls = 0;
    // Outlives the manager, so that it can be stepped once more after the manager has gone. A tick
    // still registered by the manager would then run on a destroyed object.
    auto holder = std::make_unique<test_support::ManualFrameLoop>();
    engine::tween::TweenHandle kept;
    {
        engine::tween::TweenManager manager(holder->loop);
        kept = manager.To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 1.0)
                   .OnComplete([&] { ++calls; })
                   .OnKill([&] { ++calls; });
    }
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(kept.IsActive());
    EXPECT_NO_THROW(holder->Step(std::chrono::milliseconds(16)));
}
