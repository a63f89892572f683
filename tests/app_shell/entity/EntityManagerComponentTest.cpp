/*
 * Tests how entity creations and waits made through the component end: with the shown entity, with
 * an exception, or with a null pointer. A request is only queued when it is made; the fixture's
 * frame runs the show, and the bus update that follows tells the component about it. Frame() does
 * both in that order, and a test that needs a moment in between calls the two halves itself.
 * Creations report failure by throwing from GetResult, while waits by id return null when the show
 * fails.
 */
#include "app_shell/entity/EntityManagerComponent.h"

#include "engine/async/TaskCanceled.h"
#include "framework/entity/EntityEvents.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using GameFramework::EntityLogic;
using REDivu::GFExtend::EntityExtension;
using Velmora::scripts::FrameworkComponents::EntityGroups;
using Velmora::scripts::FrameworkComponents::EntityManagerComponent;

class ComboLogic final : public EntityLogic {};
class OtherLogic final : public EntityLogic {};

class EntityManagerComponentTest : public ::testing::Test {
  protected:
    EntityManagerComponentTest() {
        // The counter is static and outlives each test, so it is set back here; the ids 1 and 2
        // expected below depend on it.
        EntityExtension::EntityUniqueId = 1;
        framework.RegisterEntityFactory("Combo", [](engine::GameObject& root) -> EntityLogic& {
            return root.AddComponent<ComboLogic>();
        });
        // The text thrown here is what the failed creation later reports.
        framework.RegisterEntityFactory("Broken", [](engine::GameObject&) -> EntityLogic& {
            throw std::runtime_error("no template");
        });
        component.Init();
    }
    // One frame of the application: timers and queued work, then the bus delivers.
    void Frame() {
        fixture.Frame();
        bus.Update();
    }

    test_support::SceneFixture fixture;
    GameFramework::ReferencePool pool;
    GameFramework::EventBus bus{pool};
    GameFramework::EntityManager framework{fixture.scene, bus, *fixture.frames.loop.Queue(),
                                           fixture.canvasObject};
    EntityManagerComponent component{framework, bus};
};

TEST_F(EntityManagerComponentTest, IdsCountFromOneWhicheverCallTakesThem) {
    EXPECT_EQ(EntityExtension::GetNextEntityId(), 1);
    // Showing an entity draws from the same counter as the direct call, so the sequence is 1, 2, 3
    // with no number reused.
    EXPECT_EQ(
        EntityExtension::ShowEntity<ComboLogic>(framework, "Combo", EntityGroups::GameComboText),
        2);
    EXPECT_EQ(EntityExtension::GetNextEntityId(), 3);
    EXPECT_TRUE(framework.IsLoadingEntity(2));
}

TEST_F(EntityManagerComponentTest, InitMakesTheGameGroupsAndIsIdempotent) {
    EXPECT_TRUE(framework.HasEntityGroup(EntityGroups::GameComboText));
    EXPECT_TRUE(framework.HasEntityGroup(EntityGroups::BlockClearEffect));
    // The constructor has already called Init once, so this is the second call.
    EXPECT_NO_THROW(component.Init());
}

TEST_F(EntityManagerComponentTest, TwoCreatesInOneFrameGiveTwoSeparateEntities) {
    auto first = component.CreateEntity<ComboLogic>("Combo", EntityGroups::GameComboText, {});
    auto second = component.CreateEntity<ComboLogic>("Combo", EntityGroups::GameComboText, {});
    EXPECT_FALSE(first.IsCompleted());  // answered after the call, never inside it
    Frame();
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    ComboLogic* a = first.GetResult();
    ComboLogic* b = second.GetResult();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Id(), 1);
    EXPECT_EQ(b->Id(), 2);
    EXPECT_EQ(component.EntityCount(), 2u);
    EXPECT_EQ(component.FindEntity(2), b);
}

TEST_F(EntityManagerComponentTest, AFailedShowFailsTheCreationWithTheFrameworkText) {
    auto creation = component.CreateEntity<ComboLogic>("Broken", EntityGroups::GameComboText, {});
    Frame();
    ASSERT_TRUE(creation.IsCompleted());
    try {
        // GetResult rethrows the failure. FAIL returns from the test instead of throwing, so the
        // catch below cannot mistake it for the expected error.
        static_cast<void>(creation.GetResult());
        FAIL() << "the creation should have failed";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "no template");
    }
    EXPECT_EQ(component.EntityCount(), 0u);
}

TEST_F(EntityManagerComponentTest, ALogicOfAnotherTypeFailsTheTypedShow) {
    // The factory's return type promises only an EntityLogic, so a different logic class compiles,
    // and the mismatch shows at run time when the creation wants a ComboLogic.
    framework.RegisterEntityFactory("Other", [](engine::GameObject& root) -> EntityLogic& {
        return root.AddComponent<OtherLogic>();
    });
    auto creation = component.CreateEntity<ComboLogic>("Other", EntityGroups::GameComboText, {});
    Frame();
    ASSERT_TRUE(creation.IsCompleted());
    EXPECT_THROW(static_cast<void>(creation.GetResult()), std::runtime_error);
}

TEST_F(EntityManagerComponentTest, WaitCompletesWithTheShownEntity) {
    // The entity is requested outside the component here, and the wait knows it only by id. The
    // test allows two frames for it, where the creations above finish within one.
    const int id =
        EntityExtension::ShowEntity<ComboLogic>(framework, "Combo", EntityGroups::GameComboText);
    auto wait = component.WaitEntityCreate<ComboLogic>(id);
    Frame();
    Frame();
    ASSERT_TRUE(wait.IsCompleted());
    ComboLogic* logic = wait.GetResult();
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(logic->Id(), id);
}

TEST_F(EntityManagerComponentTest, WaitEndsWithNoneWhenTheEntityIsHiddenBeforeTheWaitSeesIt) {
    const int id =
        EntityExtension::ShowEntity<ComboLogic>(framework, "Combo", EntityGroups::GameComboText);
    auto wait = component.WaitEntityCreate<ComboLogic>(id);
    fixture.Frame();  // shown by the framework; its record is still queued on the bus
    // The hide falls between the show and the delivery of its event. When the bus then reports the
    // show, the entity is already gone, so the component must not count it and the wait must not
    // return a pointer to it.
    framework.HideEntity(id);
    bus.Update();
    Frame();
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_EQ(wait.GetResult(), nullptr);
    EXPECT_EQ(component.EntityCount(), 0u);
}

TEST_F(EntityManagerComponentTest, WaitEndsWithNoneWhenTheShowFails) {
    const int id =
        EntityExtension::ShowEntity<ComboLogic>(framework, "Broken", EntityGroups::GameComboText);
    auto wait = component.WaitEntityCreate<ComboLogic>(id);
    Frame();
    Frame();
    ASSERT_TRUE(wait.IsCompleted());
    // The same factory makes a creation throw, but a wait ends with null.
    EXPECT_EQ(wait.GetResult(), nullptr);
}

TEST_F(EntityManagerComponentTest, ACancelledCreationDropsTheEntityItWasWaitingFor) {
    engine::CancellationSource owner;
    auto creation =
        component.CreateEntity<ComboLogic>("Combo", EntityGroups::GameComboText, {}, owner.Token());
    // Cancelling completes the task at once, before a frame has run. The show was already
    // requested, so the two frames below give it time to go through and check that entity 1 does
    // not stay behind.
    owner.Cancel();
    ASSERT_TRUE(creation.IsCompleted());
    EXPECT_THROW(static_cast<void>(creation.GetResult()), engine::TaskCanceled);
    Frame();
    Frame();
    EXPECT_FALSE(framework.HasEntity(1));
    EXPECT_EQ(component.EntityCount(), 0u);
}

TEST_F(EntityManagerComponentTest, ClearEntitiesHidesEveryShownEntityAndEmptiesTheMap) {
    component.ClearEntities();  // nothing shown: nothing happens
    auto first = component.CreateEntity<ComboLogic>("Combo", EntityGroups::GameComboText, {});
    auto second = component.CreateEntity<ComboLogic>("Combo", EntityGroups::GameComboText, {});
    Frame();
    ASSERT_EQ(component.EntityCount(), 2u);
    // One entity hidden behind the component's back: its hide fails and the other still goes.
    framework.HideEntity(1);
    component.ClearEntities();
    EXPECT_EQ(component.EntityCount(), 0u);
    EXPECT_FALSE(framework.HasEntity(2));
}

TEST(EntityManagerComponentLifetime, APendingCreationEndsWhenTheComponentGoes) {
    test_support::SceneFixture fixture;
    GameFramework::ReferencePool pool;
    GameFramework::EventBus bus{pool};
    GameFramework::EntityManager framework{fixture.scene, bus, *fixture.frames.loop.Queue(),
                                           fixture.canvasObject};
    framework.RegisterEntityFactory("Combo", [](engine::GameObject& root) -> EntityLogic& {
        return root.AddComponent<ComboLogic>();
    });
    // The component is held by pointer here, unlike in the fixture, so that it can be destroyed
    // while the framework and the bus live on. No id is checked, as this test does not reset the
    // shared counter.
    auto component = std::make_unique<EntityManagerComponent>(framework, bus);
    component->Init();
    auto creation = component->CreateEntity<ComboLogic>("Combo", EntityGroups::GameComboText, {});
    // Destroying the component ends the open creation immediately, with the same exception as a
    // cancellation.
    component.reset();
    ASSERT_TRUE(creation.IsCompleted());
    EXPECT_THROW(static_cast<void>(creation.GetResult()), engine::TaskCanceled);
    fixture.Frame();
    bus.Update();  // the show's record finds no handler of the gone component
}

}  // namespace
