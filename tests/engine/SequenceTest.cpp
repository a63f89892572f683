/*
 * Checks how a sequence places tweens, pauses and callbacks on one time line and plays them while
 * the test moves time by hand. Tweens made by the fixture's helpers add their name to a shared log
 * when they complete, so the log shows the order in which pieces ended. Tests build a sequence
 * through frames.tweens, advance it with Step, then compare the log, x or the handle's state with
 * values worked out from the time line. Building comes before the first step, because a sequence
 * that has begun to run refuses further pieces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/TweenManager.h"
#include "support/TweenLoop.h"

using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::SequenceHandle;
using engine::tween::ValueTweenHandle;
using test_support::TweenLoop;

namespace {

class SequenceTiming : public ::testing::Test {
  protected:
    // A linear tween of x that logs its name when it completes.
    ValueTweenHandle<float> Move(std::string name, float to, double seconds) {
        // Moves share x, so a tween without SetFrom takes up the value the piece before it left
        // there.
        return frames.tweens
            .To<float>([this] { return x; }, [this](float v) { x = v; }, to, seconds)
            .SetEase(Ease::Linear)
            .OnComplete([this, name] { log.push_back(name); });
    }
    // Takes up time without touching x: the getter gives a constant and the setter drops the
    // value. Only the completion reaches the log.
    ValueTweenHandle<float> Silent(std::string name, double seconds) {
        return frames.tweens.To<float>([] { return 0.0f; }, [](float) {}, 1.0f, seconds)
            .OnComplete([this, name] { log.push_back(name); });
    }
    // The name is captured by copy because the callback runs long after Note has returned.
    auto Note(std::string name) {
        return [this, name] { log.push_back(name); };
    }

    // A: 0-1, B: 0-0.5 (joined), c1 at 1, pause to 1.5, C: 1.5-2.5, D: 0.25-0.75 (inserted),
    // c2 at 2.0, c3 at 2.5.
    SequenceHandle Layout() {
        // Inserting does not move the point where the next append lands: c3 comes after D and c2
        // in the chain, yet sits at 2.5, the end of C.
        return frames.tweens.Sequence()
            .Append(Silent("A", 1))
            .Join(Silent("B", 0.5))
            .AppendCallback(Note("c1"))
            .AppendInterval(0.5)
            .Append(Silent("C", 1))
            .Insert(0.25, Silent("D", 0.5))
            .InsertCallback(2.0, Note("c2"))
            .AppendCallback(Note("c3"))
            .OnComplete(Note("sequence"));
    }

    TweenLoop frames;
    float x = 0;
    std::vector<std::string> log;
};

// Sorted by end time: B 0.5, D 0.75, A 1, C 2.5. On a tie the piece completes before the callback
// appended behind it, so A precedes c1 and C precedes c3.
const std::vector<std::string> kLayoutOrder{"B", "D", "A", "c1", "c2", "C", "c3", "sequence"};

}  // namespace

TEST_F(SequenceTiming, PiecesAndCallbacksHappenInTimeOrder) {
    auto sequence = Layout();
    EXPECT_DOUBLE_EQ(sequence.LoopSeconds(), 2.5);
    // 60 steps of 0.05 make 3 s, enough to pass the end at 2.5 despite rounding.
    frames.Steps(60, 0.05);
    EXPECT_EQ(log, kLayoutOrder);
}

TEST_F(SequenceTiming, OneLongFrameKeepsTheSameOrder) {
    Layout();
    // One step jumps over every moment at once, so the order has to come from the time line and
    // not from the frames.
    frames.Step(10);
    EXPECT_EQ(log, kLayoutOrder);
}

TEST_F(SequenceTiming, EachMomentIsReachedOnItsFrame) {
    Layout();
    frames.Step(0.5);
    EXPECT_EQ(log, std::vector<std::string>{"B"});
    frames.Step(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"B", "D", "A", "c1"}));
    // The time is now 1.999. C has been running since 1.5 and c2 is due at 2.0, so the log still
    // holds four names.
    frames.Step(0.999);
    EXPECT_EQ(log.size(), 4u);
    frames.Step(0.001);
    EXPECT_EQ(log.back(), "c2");
}

TEST_F(SequenceTiming, ToastFadesInHoldsAndFadesOutThenCallsBack) {
    // Alpha 0 -> 1 in 0.35 s, 1.2 s shown, -> 0 in 0.5 s, then the callback: 2.05 s in all.
    float alpha = 0;
    bool calledBack = false;
    auto fade = [&](float to, double seconds) {
        return frames.tweens
            .To<float>([&] { return alpha; }, [&](float v) { alpha = v; }, to, seconds)
            .SetEase(Ease::Linear);
    };
    auto toast = frames.tweens.Sequence()
                     .Append(fade(1, 0.35))
                     .AppendInterval(1.2)
                     .Append(fade(0, 0.5))
                     .AppendCallback([&] { calledBack = true; });
    frames.Step(0.35);
    EXPECT_EQ(alpha, 1.0f);
    // The time is now 1.8. The fade-out began at 0.35 + 1.2 = 1.55 and is 0.25 s into its 0.5 s,
    // hence alpha 0.5.
    frames.Step(1.45);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    frames.Step(0.249);
    EXPECT_FALSE(calledBack);
    frames.Step(0.001);
    EXPECT_TRUE(calledBack);
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_TRUE(toast.IsCompleted());
}

TEST_F(SequenceTiming, AJoinedMoveStartsWithThePieceBeforeIt) {
    // The failed-drop return: a move and a scale together, 0.15 s each.
    float scale = 1;
    // SetFrom makes the move start at 300 although x is 0. Half way, x is 150 and scale is 1 -
    // 0.55 / 2 = 0.725.
    auto back =
        frames.tweens.Sequence()
            .Append(Move("move", 0, 0.15).SetFrom(300))
            .Join(frames.tweens
                      .To<float>([&] { return scale; }, [&](float v) { scale = v; }, 0.45f, 0.15)
                      .SetEase(Ease::Linear));
    frames.Step(0.075);
    EXPECT_FLOAT_EQ(x, 150);
    EXPECT_FLOAT_EQ(scale, 0.725f);
    frames.Step(0.075);
    EXPECT_TRUE(back.IsCompleted());
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(scale, 0.45f);
}

TEST_F(SequenceTiming, AJoinAfterAPauseStillJoinsThePiece) {
    // Join goes back to the start of A, the last piece, and not to the pause. B therefore ends at
    // 0.5 and the length stays 1 + 2 = 3.
    auto sequence =
        frames.tweens.Sequence().Append(Silent("A", 1)).AppendInterval(2).Join(Silent("B", 0.5));
    EXPECT_DOUBLE_EQ(sequence.LoopSeconds(), 3);
    frames.Step(0.5);
    EXPECT_EQ(log, std::vector<std::string>{"B"});
}

TEST_F(SequenceTiming, APiecesOwnDelayTakesPlaceInsideTheSequence) {
    // The delay counts towards the length: 0.5 + 1 = 1.5. At 1.0 the move has run for 0.5 s and x
    // is half way to 10.
    auto sequence = frames.tweens.Sequence().Append(Move("A", 10, 1).SetDelay(0.5));
    EXPECT_DOUBLE_EQ(sequence.LoopSeconds(), 1.5);
    frames.Step(1.0);
    EXPECT_FLOAT_EQ(x, 5);
}

TEST_F(SequenceTiming, WhereMovesOverlapTheLaterStartWins) {
    // At 0.75 A alone would give 75, while B is a quarter of the way from 50 to 0, which is 37.5.
    // B has to write x last.
    frames.tweens.Sequence().Append(Move("A", 100, 1)).Insert(0.5, Move("B", 0, 1).SetFrom(50));
    frames.Step(0.75);
    EXPECT_FLOAT_EQ(x, 37.5f);
}

TEST_F(SequenceTiming, RestartLoopsReplayFromTheStartAndRunCallbacksEachTime) {
    int ends = 0;
    auto sequence = frames.tweens.Sequence()
                        .Append(Move("A", 10, 1))
                        .Append(Move("B", 20, 1))
                        .AppendCallback([&] { ++ends; })
                        .SetLoops(2, LoopType::Restart);
    // The first loop takes 2 s, so this is 0.5 s into the second. A replays from its first start
    // of 0 and gives 5; reading x afresh would start it from 20 and give 15.
    frames.Step(2.5);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(x, 5);
    frames.Step(1.5);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(x, 20.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "A", "B"}));
    EXPECT_TRUE(sequence.IsCompleted());
}

TEST_F(SequenceTiming, YoyoPlaysBackwardsWithoutRunningCallbacks) {
    int passed = 0;
    frames.tweens.Sequence()
        .Append(Move("A", 10, 1))
        .Append(Move("B", 20, 1))
        .InsertCallback(1.0, [&] { ++passed; })
        .SetLoops(2, LoopType::Yoyo);
    // After 2 s forwards, B has run back for 0.5 s from 20 towards 10, hence 15. A second later A
    // is half way back at 5. The callback at 1.0 is passed again on the way, but the count stays
    // 1.
    frames.Step(2.5);
    EXPECT_FLOAT_EQ(x, 15);
    frames.Step(1.0);
    EXPECT_FLOAT_EQ(x, 5);
    frames.Step(0.5);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(frames.tweens.Count(), 0u);
}

TEST_F(SequenceTiming, AnEndlessLoopRunsItsStartCallbackEveryLoop) {
    // The tutorial finger: show, glide to the target, hold, put back; for ever.
    int shown = 0;
    auto finger = frames.tweens.Sequence()
                      .AppendCallback([&] { ++shown; })
                      .Append(Move("glide", 100, 2.8).SetEase(Ease::OutCubic))
                      .AppendInterval(0.6)
                      .AppendCallback([&] { x = 0; })
                      .SetLoops(engine::tween::kInfiniteLoops);
    frames.Step(0.016);
    EXPECT_EQ(shown, 1);
    frames.Step(3.384);  // 3.4 s: the second loop has just begun
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(x, 0.0f);
    // A loop lasts 2.8 + 0.6 = 3.4 s. This single step crosses three loop starts and ends on the
    // last of them, so shown goes from 2 to 5.
    frames.Step(3.4 * 3);
    EXPECT_EQ(shown, 5);
    EXPECT_TRUE(finger.IsActive());
}

TEST_F(SequenceTiming, NestedSequencesKeepTheirPlace) {
    auto inner = frames.tweens.Sequence().Append(Silent("i1", 0.5)).Append(Silent("i2", 0.5));
    frames.tweens.Sequence()
        .Append(Silent("first", 1))
        .Append(inner)
        .Append(Silent("last", 0.25))
        .OnComplete(Note("outer"));
    // The inner sequence fills 1 to 2 on the outer time line, so i1 ends at 1.5 and i2 at 2,
    // before last begins.
    frames.Step(1.5);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "i1"}));
    frames.Step(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "i1", "i2", "last", "outer"}));
}

TEST_F(SequenceTiming, CompletePlaysTheRestAtOnce) {
    auto sequence = Layout();
    frames.Step(0.6);
    // Only B has ended at 0.6. Complete must still run the skipped callbacks and completions in
    // time order.
    sequence.Complete();
    EXPECT_EQ(log, kLayoutOrder);
}

TEST_F(SequenceTiming, KillEndsThePiecesWithoutCompletingThem) {
    std::vector<std::string> killed;
    auto a = Move("A", 10, 1).OnKill([&] { killed.push_back("A"); });
    auto b = Move("B", 20, 1).OnKill([&] { killed.push_back("B"); });
    auto sequence = frames.tweens.Sequence().Append(a).Append(b).OnKill(Note("sequence killed"));
    // A ended at 1 and B is half way from 10 to 20. The kill leaves x at 15, and the step after it
    // shows that nothing moves on.
    frames.Step(1.5);
    sequence.Kill();
    frames.Step(1);
    EXPECT_FLOAT_EQ(x, 15);
    EXPECT_EQ(killed, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(a.IsCompleted());
    EXPECT_FALSE(b.IsCompleted());
    EXPECT_EQ(log, (std::vector<std::string>{"A", "sequence killed"}));
}

TEST_F(SequenceTiming, KillingAPieceKillsItsSequence) {
    // The piece's own handle still reaches it inside the sequence, and killing it there takes the
    // whole sequence down.
    auto piece = Move("A", 10, 1);
    auto sequence = frames.tweens.Sequence().Append(piece).Append(Move("B", 20, 1));
    frames.Step(0.5);
    piece.Kill();
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTiming, AnEmptySequenceCompletesOnTheNextTurn) {
    auto sequence = frames.tweens.Sequence();
    frames.Step(0.016);
    EXPECT_TRUE(sequence.IsCompleted());
}

TEST_F(SequenceTiming, WrongPiecesAreRefused) {
    // This tween runs before it is offered to a sequence, which is what makes it unfit as a piece.
    auto started = Move("started", 1, 1);
    frames.Step(0.1);
    auto sequence = frames.tweens.Sequence();
    EXPECT_THROW(sequence.Append(started), std::logic_error);
    EXPECT_THROW(sequence.Append(Move("endless", 1, 1).SetLoops(engine::tween::kInfiniteLoops)),
                 std::logic_error);
    // The refusals above leave the sequence usable, so this append succeeds. From then on the
    // piece belongs to one sequence and its delay is fixed.
    auto piece = Move("piece", 1, 1);
    sequence.Append(piece);
    EXPECT_THROW(frames.tweens.Sequence().Append(piece), std::logic_error);
    EXPECT_THROW(piece.SetDelay(1), std::logic_error);
    // With sequence inside outer, appending outer to sequence would close a circle.
    auto outer = frames.tweens.Sequence().Append(sequence);
    EXPECT_THROW(sequence.Append(outer), std::logic_error);
    EXPECT_THROW(sequence.Append(sequence), std::logic_error);
    // An empty handle is told apart from a misplaced piece by its narrower exception type.
    EXPECT_THROW(sequence.Append(engine::tween::TweenHandle{}), std::invalid_argument);
    auto running = frames.tweens.Sequence().AppendInterval(1);
    frames.Step(0.1);
    EXPECT_THROW(running.Append(Move("late", 1, 1)), std::logic_error);
    EXPECT_THROW(running.AppendInterval(1), std::logic_error);
}
