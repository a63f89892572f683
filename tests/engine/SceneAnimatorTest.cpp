/*
 * Checks that clip events fire on the right frame when an animator is driven by the scene's
 * frames. The fixture turns each event into a log entry such as "Mid@2", and the tests change the
 * time scale, the object's activity or its existence between steps, then compare the whole log.
 * Frame numbers go on counting while the clip stands still, so a pause shows as a later number.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Animator.h"
#include "support/SceneFixture.h"

using engine::anim::AnimationClip;
using engine::anim::AnimatorController;

namespace {

// A clip of 0.3 s with a mark at 0.15 s and one at its end, played on the scene's frames of
// 0.1 s each; the log notes the frame each event fired in.
class SceneAnimator : public ::testing::Test {
  protected:
    engine::Animator& AddAnimator(engine::GameObject& object) {
        AnimatorController controller;
        controller.AddState("Show", AnimationClip(0.3).AddEvent(0.15, "Mid").AddEvent(0.3, "End"));
        auto& animator = object.AddComponent<engine::Animator>(std::move(controller));
        for (const char* name : {"Mid", "End"})
            animator.Player().On(name, [this, name] {
                // The name is captured as a pointer, which stays valid because it points at a
                // string literal.
                log.push_back(std::string(name) + "@" + std::to_string(fx.frames.Frame()));
            });
        return animator;
    }
    void Steps(int count) { fx.frames.Steps(count, std::chrono::milliseconds(100)); }

    // Has to be declared before object, whose initialiser uses it.
    test_support::SceneFixture fx;
    engine::GameObject& object = fx.Box(fx.canvasObject, "Piece", {10, 10});
    std::vector<std::string> log;
};

}  // namespace

TEST_F(SceneAnimator, EventsFireOnTheFramesTheClipPassesThem) {
    AddAnimator(object);
    // The clip is at 0.2 after frame 2 and 0.3 after frame 3; the fourth step shows that nothing
    // fires twice.
    Steps(4);
    EXPECT_EQ(log, (std::vector<std::string>{"Mid@2", "End@3"}));
}

TEST_F(SceneAnimator, UnscaledAnimatorPlaysThroughAPausedGame) {
    auto& unscaled = AddAnimator(object);
    unscaled.SetUnscaled(true);
    fx.frames.loop.SetTimeScale(0);
    Steps(3);
    EXPECT_EQ(log, (std::vector<std::string>{"Mid@2", "End@3"}));
}

TEST_F(SceneAnimator, ScaledAnimatorStandsStillWhileTheGameIsPaused) {
    AddAnimator(object);
    fx.frames.loop.SetTimeScale(0);
    Steps(5);
    EXPECT_TRUE(log.empty());
    fx.frames.loop.SetTimeScale(1);
    // Frames 6, 7 and 8 bring the clip to 0.1, 0.2 and 0.3; the five paused frames are not caught
    // up.
    Steps(3);
    EXPECT_EQ(log, (std::vector<std::string>{"Mid@7", "End@8"}));
}

TEST_F(SceneAnimator, InactiveObjectHoldsItsAnimatorsTime) {
    AddAnimator(object);
    Steps(1);
    object.SetActive(false);
    Steps(5);
    EXPECT_TRUE(log.empty());
    object.SetActive(true);
    // The 0.1 played before hiding is kept, so two more frames reach the end.
    Steps(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Mid@7", "End@8"}));
}

TEST_F(SceneAnimator, DestroyedObjectFiresNoMoreEvents) {
    AddAnimator(object);
    Steps(2);
    fx.scene.Destroy(object);
    Steps(3);
    EXPECT_EQ(log, (std::vector<std::string>{"Mid@2"}));
}

TEST_F(SceneAnimator, AnInvalidControllerIsRefusedWhenAdded) {
    // A controller without states makes AddComponent throw, and no half-added animator may remain
    // on the object.
    AnimatorController empty;
    EXPECT_ANY_THROW(object.AddComponent<engine::Animator>(std::move(empty)));
    EXPECT_EQ(object.GetComponent<engine::Animator>(), nullptr);
}
