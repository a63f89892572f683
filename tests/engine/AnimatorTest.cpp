/*
 * Drives Animator objects frame by frame through a manual loop and checks which state they are in,
 * how far its clip has run, and which curves, events and callbacks took effect. A test builds an
 * AnimatorController from parameters, states and transitions, hands it to an Animator on the
 * fixture's loop, sets parameters or plays a state, then steps time. Parameters and played states
 * act on the next update, not at the call, so expectations about progress follow a Step. Event
 * names collect in the fixture's log and curve output in alpha. The last test needs no loop and
 * checks which controllers Validate refuses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/DurationConversion.h"
#include "engine/core/Log.h"
#include "support/ManualFrameLoop.h"

using engine::anim::AnimationClip;
using engine::anim::Animator;
using engine::anim::AnimatorController;
using engine::anim::IsFalse;
using engine::anim::IsTrue;
using engine::anim::Transition;
using engine::anim::Trigger;
using engine::tween::KeyframeCurve;

namespace {

// Shared ground for the timing tests: the frame loop, the event log and the value written by the
// form's curves. The handlers and curves capture the fixture by pointer, so animators must not
// outlive it; the tests keep them as locals.
class AnimatorTiming : public ::testing::Test {
  protected:
    void Step(double seconds) { frames.Step(engine::FromSeconds(seconds)); }

    // Logs every event name it is told, as it fires, with the time of the frame.
    void Listen(Animator& animator, const std::vector<std::string>& names) {
        // The name is captured by copy because callers often pass a temporary list, which is gone
        // before the event fires.
        for (const auto& name : names)
            animator.On(name, [this, name] { log.push_back(name); });
    }

    // A screen's open and close: "open" fades in over 0.25 s, "close" fades out and reports
    // the end of the close animation.
    AnimatorController FormController() {
        AnimatorController c;
        c.AddTrigger("open").AddTrigger("close");
        c.AddState("Idle", AnimationClip());
        c.AddState("Open",
                   AnimationClip(0.25).AddCurve<float>([this](float a) { alpha = a; },
                                                       KeyframeCurve<float>{{0, 0}, {1, 1}}));
        // Close has no transition out at its end, so the animator stays in it with alpha at 0
        // until a trigger moves it on.
        c.AddState("Close", AnimationClip(0.25)
                                .AddCurve<float>([this](float a) { alpha = a; },
                                                 KeyframeCurve<float>{{0, 1}, {1, 0}})
                                .AddEvent(0.25, "OnFormAnimationCloseCompleted"));
        // An empty source stands for any state, so "close" can also cut off an Open that is still
        // running.
        c.AddTransition({.from = "", .to = "Open", .when = {Trigger("open")}});
        c.AddTransition({.from = "", .to = "Close", .when = {Trigger("close")}});
        c.AddTransition({.from = "Open", .to = "Idle", .atEnd = true});
        return c;
    }

    test_support::ManualFrameLoop frames;
    std::vector<std::string> log;
    // Starts at a value neither form curve gives, so a test can tell that a curve wrote 0.
    float alpha = -1;
};

}  // namespace

TEST_F(AnimatorTiming, AScreenOpensAndClosesOnItsTriggers) {
    Animator animator(frames.loop, FormController());
    Listen(animator, {"OnFormAnimationCloseCompleted"});
    animator.SetTrigger("open");
    Step(0.1);
    EXPECT_EQ(animator.CurrentState(), "Open");
    // Taking the transition uses up the trigger; left set, it could start Open again later.
    EXPECT_FALSE(animator.IsTriggerSet("open"));
    // 0.1 s of a 0.25 s clip is 0.4 of the way, and the curve rises straight from 0 to 1.
    EXPECT_FLOAT_EQ(alpha, 0.4f);
    Step(0.1);
    EXPECT_FLOAT_EQ(alpha, 0.8f);
    Step(0.1);
    EXPECT_EQ(alpha, 1.0f);  // the end shows before the state hands over
    EXPECT_EQ(animator.CurrentState(), "Idle");

    animator.SetTrigger("close");
    Step(0.2);
    EXPECT_TRUE(log.empty());
    // This brings Close to exactly 0.25 s, and an event placed at the very end of a clip must fire
    // then. The long step afterwards shows that it does not fire again.
    Step(0.05);
    EXPECT_EQ(log, std::vector<std::string>{"OnFormAnimationCloseCompleted"});
    EXPECT_EQ(alpha, 0.0f);
    Step(1);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(AnimatorTiming, AParameterSetBetweenFramesStartsItsStateAtThatFramesTime) {
    Animator animator(frames.loop, FormController());
    Step(0.5);
    animator.SetTrigger("open");
    Step(0.1);
    // A trigger set between frames counts from the last frame's time, so the new state gets the
    // whole next step and not the 0.5 s before it.
    EXPECT_NEAR(animator.StateSeconds(), 0.1, 1e-9);
}

TEST_F(AnimatorTiming, AParameterSetBeforeTheAnimatorsTurnStartsItsStateInThatFrame) {
    // Another updatable, registered first, sets the trigger during the frame.
    struct Setter : engine::IUpdatable {
        Animator* animator = nullptr;
        void OnUpdate(const engine::Time&) override {
            if (animator) animator->SetTrigger("open");
            // The pointer is cleared after one use, so the trigger is set in a single frame only.
            animator = nullptr;
        }
    } setter;
    // Registration has to come before the animator is built, so that the setter runs earlier in
    // the same frame.
    auto registration = frames.loop.Register(setter);
    Animator animator(frames.loop, FormController());
    Step(0.5);
    setter.animator = &animator;
    Step(0.1);
    EXPECT_EQ(animator.CurrentState(), "Open");
    // The trigger arrives at the current frame's time, so none of the 0.1 s step belongs to Open,
    // yet its curve is already applied at 0.
    EXPECT_EQ(animator.StateSeconds(), 0);
    EXPECT_EQ(alpha, 0.0f);
}

TEST_F(AnimatorTiming, EventsFireOnceInTimeOrderOnAnyFrameRate) {
    auto controller = [] {
        AnimatorController c;
        // The events are added out of time order on purpose. The two at 0.3 s share a time and
        // must keep the order in which they were added.
        c.AddState("Show", AnimationClip(0.6)
                               .AddEvent(0.5, "ShowFireworks")
                               .AddEvent(0.1, "ShowHeaderAnimation")
                               .AddEvent(0.3, "ShowScoreAnimation")
                               .AddEvent(0.3, "PlayPraiseSound"));
        return c;
    };
    const std::vector<std::string> order{"ShowHeaderAnimation", "ShowScoreAnimation",
                                         "PlayPraiseSound", "ShowFireworks"};
    // The frame lengths go from many small steps to a single 2 s step that passes all four events
    // at once. The log must come out the same each time.
    for (double frame : {1.0 / 60, 0.1, 0.3, 2.0}) {
        log.clear();
        Animator animator(frames.loop, controller());
        Listen(animator, order);
        for (double t = 0; t < 1; t += frame)
            Step(frame);
        EXPECT_EQ(log, order) << frame;
    }
}

TEST_F(AnimatorTiming, ALongFrameCarriesOnThroughTheStatesThatFollow) {
    // The popup opens, then loops its beat; one frame of a second passes through both.
    AnimatorController c;
    c.AddState(
        "Open",
        AnimationClip(0.3).AddEvent(0.1, "ShowHeaderAnimation").AddEvent(0.3, "ShowNextButton"));
    c.AddState("Beat", AnimationClip(0.5, true).AddEvent(0.25, "beat"));
    c.AddTransition({.from = "Open", .to = "Beat", .atEnd = true});
    Animator animator(frames.loop, std::move(c));
    Listen(animator, {"ShowHeaderAnimation", "ShowNextButton", "beat"});
    // The second is split up: 0.3 s finish Open, 0.5 s make one full Beat loop with its event, and
    // 0.2 s remain in the next loop. StateSeconds counts within the current loop, hence 0.2 and
    // not 0.7.
    Step(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"ShowHeaderAnimation", "ShowNextButton", "beat"}));
    EXPECT_EQ(animator.CurrentState(), "Beat");
    EXPECT_NEAR(animator.StateSeconds(), 0.2, 1e-9);
    Step(0.05);
    EXPECT_EQ(log.size(), 4u);  // 0.25 into the second loop
    Step(1.0);                  // two more loops
    EXPECT_EQ(log.size(), 6u);
}

TEST_F(AnimatorTiming, ATriggerWaitsUntilATransitionCanTakeIt) {
    AnimatorController c;
    c.AddTrigger("flash");
    c.AddState("Idle", AnimationClip());
    c.AddState("Appear", AnimationClip(0.5));
    c.AddState("Flash", AnimationClip(0.2));
    // Only Idle can use the trigger, so while Appear runs it stays set instead of being lost.
    c.AddTransition({.from = "Idle", .to = "Flash", .when = {Trigger("flash")}});
    c.AddTransition({.from = "Appear", .to = "Idle", .atEnd = true});
    c.AddTransition({.from = "Flash", .to = "Idle", .atEnd = true});
    Animator animator(frames.loop, std::move(c));
    animator.Play("Appear");
    animator.SetTrigger("flash");
    Step(0.3);
    EXPECT_EQ(animator.CurrentState(), "Appear");
    EXPECT_TRUE(animator.IsTriggerSet("flash"));
    // Appear ends at 0.5 s, Idle takes the trigger then, and Flash has run for 0.1 s.
    Step(0.3);
    EXPECT_EQ(animator.CurrentState(), "Flash");
    EXPECT_NEAR(animator.StateSeconds(), 0.1, 1e-9);
    EXPECT_FALSE(animator.IsTriggerSet("flash"));
}

TEST_F(AnimatorTiming, ParametersOfOneFrameCountTogetherWhateverTheirOrder) {
    // The header: "Show" with "newbest" picks the record look.
    auto controller = [] {
        AnimatorController c;
        c.AddTrigger("Show").AddBool("newbest");
        c.AddState("Hidden", AnimationClip());
        c.AddState("ShowPlain", AnimationClip(1));
        c.AddState("ShowBest", AnimationClip(1));
        // Both conditions of a transition have to hold, so the bool decides which of the two
        // states the same trigger leads to.
        c.AddTransition({.to = "ShowPlain", .when = {Trigger("Show"), IsFalse("newbest")}});
        c.AddTransition({.to = "ShowBest", .when = {Trigger("Show"), IsTrue("newbest")}});
        return c;
    };
    // Conditions are looked at when the animator updates, not inside the setters. Otherwise this
    // one would go to ShowPlain before the bool arrives.
    Animator triggerFirst(frames.loop, controller());
    triggerFirst.SetTrigger("Show");
    triggerFirst.SetBool("newbest", true);
    Animator boolFirst(frames.loop, controller());
    boolFirst.SetBool("newbest", true);
    boolFirst.SetTrigger("Show");
    Step(0.1);
    EXPECT_EQ(triggerFirst.CurrentState(), "ShowBest");
    EXPECT_EQ(boolFirst.CurrentState(), "ShowBest");
}

TEST_F(AnimatorTiming, ABoolHoldsAStateUntilItIsCleared) {
    // The score label beats while a combo lasts and shines on every clear.
    AnimatorController c;
    c.AddBool("beat").AddTrigger("shine");
    c.AddState("Idle", AnimationClip());
    c.AddState("Beat", AnimationClip(0.4, true));
    c.AddState("Shine", AnimationClip(0.3));
    c.AddTransition({.to = "Shine", .when = {Trigger("shine")}, .toSelf = true});
    c.AddTransition({.from = "Idle", .to = "Beat", .when = {IsTrue("beat")}});
    // The two exits at the end of Shine cover both values of the bool, so the state always has a
    // way out when its clip is done.
    c.AddTransition({.from = "Shine", .to = "Beat", .when = {IsTrue("beat")}, .atEnd = true});
    c.AddTransition({.from = "Shine", .to = "Idle", .when = {IsFalse("beat")}, .atEnd = true});
    // Without atEnd this exit can be taken in the middle of the looping clip as soon as the bool
    // is false.
    c.AddTransition({.from = "Beat", .to = "Idle", .when = {IsFalse("beat")}});
    Animator animator(frames.loop, std::move(c));
    animator.SetBool("beat", true);
    animator.SetTrigger("shine");
    Step(0.1);
    EXPECT_EQ(animator.CurrentState(), "Shine");
    // Shine has run for 0.1 s and ends 0.2 s into this step; with the bool still true, Beat
    // follows within the same frame.
    Step(0.3);
    EXPECT_EQ(animator.CurrentState(), "Beat");
    Step(2);
    EXPECT_EQ(animator.CurrentState(), "Beat");
    animator.SetTrigger("shine");  // a second clear restarts the shine
    Step(0.1);
    EXPECT_EQ(animator.CurrentState(), "Shine");
    animator.SetBool("beat", false);
    // The bool was cleared during Shine, which still plays to 0.3 s and then goes to Idle instead
    // of Beat.
    Step(0.5);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTiming, PlayStartsAStateFromItsBeginningAndReportsItsEndOnce) {
    AnimatorController c;
    c.AddState("Idle", AnimationClip());
    c.AddState("BlockClear_Style1", AnimationClip(0.441).AddEvent(0, "start"));
    Animator animator(frames.loop, std::move(c));
    Listen(animator, {"start"});
    int completed = 0;
    EXPECT_TRUE(animator.Play("BlockClear_Style1", [&] { ++completed; }));
    Step(0.44);
    EXPECT_EQ(completed, 0);
    // The two steps add up to the clip length of 0.441 s, and reaching it is enough to report
    // completion.
    Step(0.001);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(animator.IsStateEnded());
    // Playing the current state again restarts it, so its event at 0 fires a second time. The
    // first callback must not carry over to this run.
    animator.Play("BlockClear_Style1");  // again from the start, without a callback
    Step(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "start"}));
}

TEST_F(AnimatorTiming, AnInterruptedPlayDoesNotReportCompletion) {
    Animator animator(frames.loop, FormController());
    int completed = 0;
    animator.Play("Open", [&] { ++completed; });
    Step(0.1);
    // Close takes over at 0.1 s, before Open has ended, so the callback is dropped although the
    // clock later passes Open's length.
    animator.SetTrigger("close");
    Step(1);
    EXPECT_EQ(completed, 0);
}

TEST_F(AnimatorTiming, AnUnknownStateOrParameterIsLoggedAndIgnored) {
    engine::ScopedLogCapture capture;
    Animator animator(frames.loop, FormController());
    EXPECT_FALSE(animator.Play("ItemTrophy_Claim"));
    animator.SetTrigger("Show");
    // "open" exists, but as a trigger, so setting it as a bool is refused by kind and not by name.
    animator.SetBool("open", true);
    // Idle was added first and is where the animator starts; none of the refused calls moves it.
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_TRUE(capture.Contains("ItemTrophy_Claim"));
    EXPECT_TRUE(capture.Contains("\"Show\""));
    EXPECT_TRUE(capture.Contains("is not a bool"));
}

TEST_F(AnimatorTiming, SpeedAndTimeScaleStretchTheClip) {
    auto controller = [] {
        AnimatorController c;
        c.AddState("Pop", AnimationClip(1), 2);
        return c;
    };
    Animator fast(frames.loop, controller());
    Animator unscaled(frames.loop, controller());
    unscaled.SetUnscaled(true);
    unscaled.SetSpeed(0.5);
    frames.loop.SetTimeScale(0.5);
    Step(0.5);
    // Half a second at time scale 0.5 and state speed 2 gives 0.5 s of clip time.
    EXPECT_NEAR(fast.StateSeconds(), 0.5, 1e-9);
    // Here the time scale is skipped, and the animator's speed 0.5 multiplies the state's speed 2:
    // 0.5 × 0.5 × 2 = 0.5.
    EXPECT_NEAR(unscaled.StateSeconds(), 0.5, 1e-9);
    EXPECT_THROW(fast.SetSpeed(-1), std::invalid_argument);
}

TEST_F(AnimatorTiming, ADisabledAnimatorKeepsItsStateAndItsTimeStandsStill) {
    Animator animator(frames.loop, FormController());
    animator.Play("Open");
    Step(0.1);
    animator.SetEnabled(false);
    Step(5);
    animator.SetEnabled(true);
    Step(0.1);
    EXPECT_EQ(animator.CurrentState(), "Open");
    // The two enabled steps add up to 0.2 s; the 5 s in between do not count.
    EXPECT_NEAR(animator.StateSeconds(), 0.2, 1e-9);

    // A trigger set while disabled counts from when the animator went on again.
    animator.SetEnabled(false);
    animator.SetTrigger("close");
    Step(5);
    animator.SetEnabled(true);
    Step(0.1);
    EXPECT_EQ(animator.CurrentState(), "Close");
    EXPECT_NEAR(animator.StateSeconds(), 0.1, 1e-9);
}

TEST_F(AnimatorTiming, AHandlerThatPlaysAnotherStateStopsTheOldOne) {
    AnimatorController c;
    c.AddState("Show", AnimationClip(1).AddEvent(0.2, "PlayFlyAnimation").AddEvent(0.6, "late"));
    c.AddState("Fly", AnimationClip(1).AddEvent(0, "fly started"));
    Animator animator(frames.loop, std::move(c));
    Listen(animator, {"late", "fly started"});
    animator.On("PlayFlyAnimation", [&] { animator.Play("Fly"); });
    // The handler at 0.2 s leaves Show, so "late" at 0.6 s must not fire though the step runs past
    // it. The rest of the frame is not spent on Fly either, whose event at 0 waits for the next
    // update.
    Step(1);
    EXPECT_EQ(animator.CurrentState(), "Fly");
    EXPECT_TRUE(log.empty());
    Step(0.016);
    EXPECT_EQ(log, std::vector<std::string>{"fly started"});
}

TEST_F(AnimatorTiming, AHandlerMayDestroyTheAnimator) {
    // The close event of a form lets the framework close the form, and the form goes.
    auto animator = std::make_unique<Animator>(frames.loop, FormController());
    animator->On("OnFormAnimationCloseCompleted", [&] {
        log.push_back("closed");
        // This destroys the animator while it is still handing out the event, so it must not touch
        // its own members or handler list after the call returns.
        animator.reset();
    });
    animator->On("OnFormAnimationCloseCompleted", [&] { log.push_back("never"); });
    animator->SetTrigger("close");
    Step(1);
    EXPECT_EQ(animator, nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"closed"});
    // A further frame shows that the loop no longer calls the destroyed animator.
    Step(1);
}

TEST_F(AnimatorTiming, AHandlerThatThrowsIsLoggedAndTheOthersRun) {
    engine::ScopedLogCapture capture;
    Animator animator(frames.loop, FormController());
    animator.On("OnFormAnimationCloseCompleted", [] { throw std::runtime_error("no form"); });
    // Listening after the throwing handler makes the logged name prove that handing out the event
    // went on past the exception.
    Listen(animator, {"OnFormAnimationCloseCompleted"});
    animator.SetTrigger("close");
    Step(1);
    EXPECT_TRUE(capture.Contains("no form"));
    EXPECT_EQ(log.size(), 1u);
}

TEST(AnimatorController, RefusesWhatCannotWork) {
    // Pairs a build step that makes one kind of mistake with a piece of text the error message
    // must contain.
    struct Case {
        const char* fault;
        std::function<void(AnimatorController&)> build;
    };
    const std::vector<Case> cases{
        {"no state", [](AnimatorController&) {}},
        {"added twice", [](AnimatorController& c) { c.AddState("A", {}).AddState("A", {}); }},
        {"speed", [](AnimatorController& c) { c.AddState("A", {}, -1); }},
        {"no such destination",
         [](AnimatorController& c) {
             // Setting atEnd gives the transition a reason to fire, so the unknown destination is
             // the only mistake in this case.
             c.AddState("A", {}).AddTransition({.to = "B", .atEnd = true});
         }},
        {"no such source",
         [](AnimatorController& c) {
             c.AddState("A", {}).AddTransition({.from = "B", .to = "A", .atEnd = true});
         }},
        {"neither", [](AnimatorController& c) { c.AddState("A", {}).AddTransition({.to = "A"}); }},
        {"no parameter",
         [](AnimatorController& c) {
             c.AddState("A", {}).AddTransition({.to = "A", .when = {Trigger("open")}});
         }},
        {"is not a trigger",
         [](AnimatorController& c) {
             // The name exists here but belongs to a bool, which is reported differently from a
             // name that does not exist.
             c.AddBool("show").AddState("A", {}).AddTransition(
                 {.to = "A", .when = {Trigger("show")}});
         }},
        {"parameter \"show\" added twice",
         [](AnimatorController& c) { c.AddBool("show").AddTrigger("show").AddState("A", {}); }},
    };
    for (const auto& c : cases) {
        AnimatorController controller;
        // Building happens outside the try block, so the Add calls must accept even a bad step and
        // leave the complaint to Validate.
        c.build(controller);
        try {
            controller.Validate();
            ADD_FAILURE() << "accepted: " << c.fault;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}
