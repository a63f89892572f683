/*
 * Checks when and how a coroutine waiting on a tween comes back: completed, cancelled, or never
 * resumed because its owner is gone. Most tests start AwaitTween on a handle, step a TweenLoop by
 * hand and read the outcome and frame number left in a Record. The coroutine runs up to its wait
 * as soon as it is called, so the returned Task has to be kept while the frames are stepped. The
 * last test uses ShowThenMark and an Owner that holds both the cancellation source and the running
 * Task.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCanceled.h"
#include "engine/tween/TweenManager.h"
#include "support/LifeProbe.h"
#include "support/TweenLoop.h"

using engine::CancellationSource;
using engine::CancellationToken;
using engine::Task;
using engine::tween::Ease;
using engine::tween::TweenHandle;
using test_support::TweenLoop;

namespace {

// Pending is the starting value, so it also stands for a coroutine that has not come back yet.
enum class Outcome { Pending, Completed, Canceled };

struct Record {
    Outcome outcome = Outcome::Pending;
    // Stays at -1 until the wait ends, which no real resumption can be confused with as frames
    // count up from the loop's start.
    std::int64_t frame = -1;
};

// Awaits the tween and notes how and on which frame it came back.
Task<void> AwaitTween(TweenHandle tween, const TweenLoop* frames, Record* record,
                      CancellationToken token) {
    // The cancellation is caught here, so the Task ends normally either way and the frame below is
    // noted for both outcomes. The coroutine keeps raw pointers to the loop and the record, so
    // callers declare the Task after them and it is destroyed first.
    try {
        co_await tween.Wait(std::move(token));
        record->outcome = Outcome::Completed;
    } catch (const engine::TaskCanceled&) {
        record->outcome = Outcome::Canceled;
    }
    record->frame = frames->Frame();
}

// Linear from the current value to 1. The lambdas copy the pointer, so the float it points to must
// outlive the tween's last step.
TweenHandle Fade(TweenLoop& frames, float* value, double seconds) {
    return frames.tweens
        .To<float>([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, seconds)
        .SetEase(Ease::Linear);
}

}  // namespace

TEST(TweenAwait, ResumesOnTheFrameTheTweenCompletes) {
    TweenLoop frames;
    float alpha = 0;
    Record record;
    auto wait = AwaitTween(Fade(frames, &alpha, 0.5), &frames, &record, {});
    // Four steps reach 0.4 s of 0.5 s, so the wait is still pending. The fifth lands on the end,
    // and the coroutine must resume within that same step, not one frame later.
    frames.Steps(4, 0.1);
    EXPECT_EQ(record.outcome, Outcome::Pending);
    frames.Step(0.1);
    EXPECT_EQ(record.outcome, Outcome::Completed);
    EXPECT_EQ(record.frame, 5);
    EXPECT_EQ(alpha, 1.0f);
}

TEST(TweenAwait, ResumesOnTheFrameTheSequenceCompletes) {
    TweenLoop frames;
    float alpha = 0;
    // 0.2 s of fade and a 0.3 s interval make 0.5 s, so the wait has to last through the empty
    // interval, until frame 5.
    auto sequence = frames.tweens.Sequence().Append(Fade(frames, &alpha, 0.2)).AppendInterval(0.3);
    Record record;
    auto wait = AwaitTween(sequence, &frames, &record, {});
    frames.Steps(4, 0.1);
    EXPECT_EQ(record.outcome, Outcome::Pending);
    frames.Step(0.1);
    EXPECT_EQ(record.frame, 5);
}

TEST(TweenAwait, APieceResumesWhenItsSequencePlaysItToItsEnd) {
    TweenLoop frames;
    float a = 0, b = 0;
    auto first = Fade(frames, &a, 0.2);
    auto sequence = frames.tweens.Sequence().Append(first).Append(Fade(frames, &b, 0.3));
    Record piece, whole;
    auto waitPiece = AwaitTween(first, &frames, &piece, {});
    auto waitWhole = AwaitTween(sequence, &frames, &whole, {});
    frames.Steps(5, 0.1);
    // The first piece ends at 0.2 s, in frame 2, while its sequence goes on to 0.2 + 0.3 = 0.5 s,
    // in frame 5. Each waiter follows the handle it was given.
    EXPECT_EQ(piece.frame, 2);
    EXPECT_EQ(whole.frame, 5);
}

TEST(TweenAwait, KillCancelsAndCompleteCompletesAtOnce) {
    TweenLoop frames;
    float a = 0, b = 0;
    auto killed = Fade(frames, &a, 1);
    auto completed = Fade(frames, &b, 1);
    Record onKill, onComplete;
    auto w1 = AwaitTween(killed, &frames, &onKill, {});
    auto w2 = AwaitTween(completed, &frames, &onComplete, {});
    frames.Step(0.1);
    // No frame is stepped after these two calls, so both coroutines must resume inside them. That
    // is why the completed one records frame 1, the frame already reached.
    killed.Kill();
    completed.Complete();
    EXPECT_EQ(onKill.outcome, Outcome::Canceled);
    EXPECT_EQ(onComplete.outcome, Outcome::Completed);
    EXPECT_EQ(onComplete.frame, 1);
}

TEST(TweenAwait, ASequenceKilledMidwayCancelsThePiecesItHasNotFinished) {
    TweenLoop frames;
    float a = 0, b = 0;
    auto first = Fade(frames, &a, 0.2);
    auto second = Fade(frames, &b, 0.2);
    auto sequence = frames.tweens.Sequence().Append(first).Append(second);
    Record r1, r2;
    auto w1 = AwaitTween(first, &frames, &r1, {});
    auto w2 = AwaitTween(second, &frames, &r2, {});
    // One step of 0.3 s finishes the first piece at 0.2 s and leaves the second at 0.1 s of its
    // 0.2 s. Killing the sequence then cancels the second wait and leaves the finished one as it
    // was.
    frames.Step(0.3);
    sequence.Kill();
    EXPECT_EQ(r1.outcome, Outcome::Completed);
    EXPECT_EQ(r2.outcome, Outcome::Canceled);
}

TEST(TweenAwait, AnEndedTweenAnswersAtOnce) {
    TweenLoop frames;
    float a = 0, b = 0;
    auto done = Fade(frames, &a, 0.1);
    auto dead = Fade(frames, &b, 1);
    frames.Step(0.1);
    dead.Kill();
    Record r1, r2;
    // Both tweens have ended before anyone waits. The coroutines must run to their end inside
    // these calls, since no later frame would wake them.
    auto w1 = AwaitTween(done, &frames, &r1, {});
    auto w2 = AwaitTween(dead, &frames, &r2, {});
    EXPECT_EQ(r1.outcome, Outcome::Completed);
    EXPECT_EQ(r2.outcome, Outcome::Canceled);
}

TEST(TweenAwait, ATokenEndsTheWaitButNotTheTween) {
    TweenLoop frames;
    float alpha = 0;
    auto tween = Fade(frames, &alpha, 1);
    CancellationSource waiter;
    Record record;
    auto wait = AwaitTween(tween, &frames, &record, waiter.Token());
    frames.Step(0.5);
    // Cancels the waiter's token, which was not linked to the tween. The coroutine ends at once,
    // and the tween still covers its remaining 0.5 s.
    waiter.Cancel();
    EXPECT_EQ(record.outcome, Outcome::Canceled);
    frames.Step(0.5);
    EXPECT_TRUE(tween.IsCompleted());
}

TEST(TweenAwait, DestroyingTheManagerCancelsTheWait) {
    test_support::ManualFrameLoop loop;
    TweenLoop clockOnly;  // only for the frame number the record keeps
    Record record;
    // Declared outside the block so that the coroutine is still suspended when the manager is
    // destroyed. The frame loop is declared before the manager and outlives it.
    Task<void> wait;
    {
        engine::tween::TweenManager manager(loop.loop);
        auto tween = manager.To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 1.0);
        wait = AwaitTween(tween, &clockOnly, &record, {});
    }
    EXPECT_EQ(record.outcome, Outcome::Canceled);
}

namespace {

// A screen-like owner: a token for its waits, state a wait writes into, and the running step.
struct Owner {
    explicit Owner(int* alive) : probe(alive) {}

    CancellationSource shutdown;
    std::vector<int> shown = std::vector<int>(16, 0);
    float alpha = 0;
    test_support::LifeProbe probe;
    // Declared last and therefore destroyed first, while the state that the coroutine writes into
    // still exists. The cancellation source, declared first, goes last.
    Task<void> step;
};

Task<void> ShowThenMark(TweenHandle fade, Owner* owner, CancellationToken token, int* alive) {
    // Lives in the coroutine's own frame, so the shared count shows whether that frame has been
    // destroyed. A cancelled wait throws out of the line below, which skips both writes through
    // owner.
    test_support::LifeProbe frameProbe(alive);
    co_await fade.Wait(token);
    owner->shown[0] = 1;
    owner->alpha = 2;
}

}  // namespace

TEST(TweenAwait, AnOwnerGoneMidTweenIsNeverResumedIntoEitherWay) {
    // Under ASan a resumption or a setter into the freed owner is a use after free.
    for (bool cancelFirst : {true, false}) {
        TweenLoop frames;
        int alive = 0;
        auto owner = std::make_unique<Owner>(&alive);
        float* alpha = &owner->alpha;
        auto fade =
            frames.tweens
                .To<float>([alpha] { return *alpha; }, [alpha](float v) { *alpha = v; }, 1.0f, 0.5)
                .SetLink(owner->shutdown.Token());
        owner->step = ShowThenMark(fade, owner.get(), owner->shutdown.Token(), &alive);
        // One probe belongs to the owner and one to the coroutine, which shows that it has started
        // and is suspended at its wait.
        EXPECT_EQ(alive, 2);
        frames.Steps(2, 0.1);
        // The first round cancels explicitly before destroying the owner. The second relies on
        // destruction alone to end both the tween and the wait.
        if (cancelFirst) owner->shutdown.Cancel();
        owner.reset();
        // With 0.2 s already played of 0.5 s, another full second would carry a surviving tween
        // past its end and expose any late write or resumption.
        frames.Steps(10, 0.1);
        EXPECT_FALSE(fade.IsActive()) << cancelFirst;
        EXPECT_FALSE(fade.IsCompleted()) << cancelFirst;
        EXPECT_EQ(alive, 0) << cancelFirst;
    }
}
