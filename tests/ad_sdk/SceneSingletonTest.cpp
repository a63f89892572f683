/*
 * Tests a component that exists once per scene, found or created on first request, and the helper
 * object that cleans the message bus when it stops. Instances are remembered in static state
 * outside the scene, so the fixtures reset that state as well as building a fresh scene. The tests
 * go through creation, adoption of a placed component, duplicates and destruction, and read the
 * captured log for what was reported. The helper's tests end it by disabling and by destroying it.
 */
#include "ad_sdk/core/Messenger.h"
#include "ad_sdk/core/MessengerHelper.h"
#include "ad_sdk/core/SceneSingleton.h"
#include "engine/core/Log.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

// Passing its own type to the base gives Helper static state separate from that of other singleton
// types.
struct Helper final : ZQ::SceneSingleton<Helper> {};

class SceneSingletonTest : public ::testing::Test {
  protected:
    SceneSingletonTest() { Helper::ResetForTests(); }
    // Members are destroyed after this body, so the scene outlives this reset; the reset in the
    // next constructor covers whatever the scene's teardown leaves behind.
    ~SceneSingletonTest() override { Helper::ResetForTests(); }

    test_support::SceneFixture fixture;
    // Must stay below fixture: members are initialised in declaration order and this one refers
    // into it.
    engine::Scene& scene = fixture.scene;
};

TEST_F(SceneSingletonTest, WithNoneInTheSceneOneRootObjectIsMadeForIt) {
    engine::ScopedLogCapture log;
    Helper* first = Helper::Instance(scene);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject().Name(), "(singleton) Helper");
    EXPECT_EQ(first->GetGameObject().Parent(), nullptr);
    EXPECT_EQ(Helper::Instance(scene), first);
    // The count shows that the second request did not add another object.
    EXPECT_EQ(scene.FindComponents<Helper>(true).size(), 1u);
    EXPECT_TRUE(log.Contains("'(singleton) Helper' was created"));
}

TEST_F(SceneSingletonTest, OneAlreadyInTheSceneIsTaken) {
    // Placed below the canvas object and not at the root, so the search has to look at children
    // too.
    Helper& placed = fixture.canvasObject.CreateChild("Placed").AddComponent<Helper>();
    engine::ScopedLogCapture log;
    EXPECT_EQ(Helper::Instance(scene), &placed);
    EXPECT_TRUE(log.Contains("[Singleton] Using instance already created: Placed"));
}

TEST_F(SceneSingletonTest, TwoInTheSceneIsReportedAndOneOfThemGiven) {
    Helper& a = scene.CreateObject("A").AddComponent<Helper>();
    Helper& b = scene.CreateObject("B").AddComponent<Helper>();
    engine::ScopedLogCapture log;
    Helper* given = Helper::Instance(scene);
    // Which of the two is given is left open; callers may not rely on creation order.
    EXPECT_TRUE(given == &a || given == &b);
    EXPECT_TRUE(
        log.Contains("[Singleton] Something went really wrong  - there should never be more than 1 "
                     "singleton! Reopenning the scene might fix it."));
}

TEST_F(SceneSingletonTest, AfterItsDestructionThereIsNoneEvenWithAnotherInTheScene) {
    Helper* first = Helper::Instance(scene);
    ASSERT_NE(first, nullptr);
    scene.Destroy(first->GetGameObject());
    // A live candidate that Instance must not adopt once the real instance has been destroyed.
    scene.CreateObject("Late").AddComponent<Helper>();
    engine::ScopedLogCapture log;
    // Asked before a frame has passed, so destruction itself must end the instance, not the later
    // freeing of the object.
    EXPECT_EQ(Helper::Instance(scene), nullptr) << "destroyed, not yet freed";
    fixture.Frame();
    EXPECT_EQ(Helper::Instance(scene), nullptr);
    EXPECT_TRUE(Helper::IsApplicationQuitting());
    EXPECT_TRUE(
        log.Contains("[Singleton] Instance 'Helper' already destroyed on application "
                     "quit. Won't create again - returning null."));
}

TEST_F(SceneSingletonTest, AStrayCopyGoingAwayLeavesTheInstance) {
    Helper* kept = Helper::Instance(scene);
    Helper& stray = scene.CreateObject("Stray").AddComponent<Helper>();
    // Only the end of the remembered instance may mark the singleton as gone; a duplicate's end
    // must not.
    scene.Destroy(stray.GetGameObject());
    fixture.Frame();
    EXPECT_EQ(Helper::Instance(scene), kept);
    EXPECT_FALSE(Helper::IsApplicationQuitting());
}

class MessengerHelperTest : public ::testing::Test {
  protected:
    MessengerHelperTest() { ZQ::Messenger::Reset(); }
    ~MessengerHelperTest() override { ZQ::Messenger::Reset(); }

    test_support::SceneFixture fixture;
};

TEST_F(MessengerHelperTest, OneKeepAliveObjectWhoseStopCleansTheBus) {
    ZQ::MessengerHelper& helper = ZQ::MessengerHelper::Ensure(fixture.scene);
    EXPECT_EQ(&ZQ::MessengerHelper::Ensure(fixture.scene), &helper);
    EXPECT_EQ(helper.GetGameObject().Name(), "MessengerHelper");

    ZQ::Messenger::AddListener<>("kept", [] {});
    ZQ::Messenger::AddListener<>("dropped", [] {});
    ZQ::Messenger::MarkAsPermanent("kept");
    // Disabling is enough to run the bus cleanup, which spares names marked permanent.
    helper.SetEnabled(false);
    EXPECT_TRUE(ZQ::Messenger::HasListeners("kept"));
    EXPECT_FALSE(ZQ::Messenger::HasListeners("dropped"));

    // Enabled again first, so that the destruction below has a running helper to stop; no frame
    // passes before the check.
    helper.SetEnabled(true);
    ZQ::Messenger::AddListener<>("again", [] {});
    fixture.scene.Destroy(helper.GetGameObject());
    EXPECT_FALSE(ZQ::Messenger::HasListeners("again")) << "a destroyed helper stops too";
}

}  // namespace
