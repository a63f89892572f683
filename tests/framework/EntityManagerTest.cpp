/*
 * Shows and hides entities through EntityManager in a test scene and checks the event records, the
 * calls made on the entity logic and the reuse of instances. A show is only a request: a factory
 * supplies the logic, and the outcome is heard as an event after the scene's frame and the bus
 * have been pumped. Hidden instances stay with their group for later shows, up to its capacity.
 * The journal records the life-cycle calls and a counter the factory runs, so together they tell a
 * reused instance from a new one.
 */
#include "framework/entity/EntityManager.h"

#include "framework/entity/EntityEvents.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace GameFramework;

class ComboText final : public EntityLogic {
  public:
    // Keeps a reference, so the journal must outlive every instance; the fixture declares it
    // before the scene and the manager for that reason.
    explicit ComboText(std::vector<std::string>& journal) : journal_(journal) {}

  protected:
    void OnInit(const UserData&) override { journal_.push_back("init"); }
    void OnShow(const UserData& d) override {
        // The base class does its part first, so the journal line is written once that is done.
        // OnHide follows the same order.
        EntityLogic::OnShow(d);
        journal_.push_back("show " + std::to_string(Id()));
    }
    void OnHide(bool shutdown, const UserData& d) override {
        EntityLogic::OnHide(shutdown, d);
        journal_.push_back(shutdown ? "hide(shutdown)" : "hide");
    }
    void OnRecycle() override { journal_.push_back("recycle"); }

  private:
    std::vector<std::string>& journal_;
};

// Shares nothing with ComboText but the base class, which lets a show that asks for ComboText meet
// the wrong type.
class OtherLogic final : public EntityLogic {};

class EntityManagerTest : public ::testing::Test {
  protected:
    EntityManagerTest() {
        // The 4 limits how many hidden instances the group keeps, not how many can be shown: six
        // are shown at once in the last test.
        entities.AddEntityGroup("GameComboText", 4);
        entities.RegisterEntityFactory("Combo", [this](engine::GameObject& root) -> EntityLogic& {
            // Counts instances made, so a show served by a hidden instance leaves it unchanged.
            ++built;
            return root.AddComponent<ComboText>(journal);
        });
        bus.Subscribe<ShowEntitySuccessEventArgs>(
            this, "ok", [this](const void*, const ShowEntitySuccessEventArgs& e) {
                // The record travels through the bus, and its entity may be gone by the time it is
                // delivered; the suffix would make that visible.
                events.push_back("shown " + std::to_string(e.EntityId) +
                                 (e.Entity() ? "" : " (gone)"));
            });
        bus.Subscribe<ShowEntityFailureEventArgs>(
            this, "fail", [this](const void*, const ShowEntityFailureEventArgs& e) {
                events.push_back("failed " + std::to_string(e.EntityId) + ": " + e.ErrorMessage);
            });
        bus.Subscribe<HideEntityCompleteEventArgs>(
            this, "hidden", [this](const void*, const HideEntityCompleteEventArgs& e) {
                events.push_back("hidden " + std::to_string(e.EntityId));
            });
    }
    // The bus follows the scene's frame so that shows answered in that frame are heard in the same
    // Pump.
    void Pump() {
        fixture.Frame();
        bus.Update();
        entities.Update(0.016, 0.016);
    }

    std::vector<std::string> journal;
    std::vector<std::string> events;
    int built = 0;
    test_support::SceneFixture fixture;
    ReferencePool pool;
    EventBus bus{pool};
    EntityManager entities{fixture.scene, bus, *fixture.frames.loop.Queue(), fixture.canvasObject};
};

TEST_F(EntityManagerTest, ShowIsAnsweredAfterTheCallAndHiddenInstancesAreReused) {
    entities.ShowEntity<ComboText>(1, "Combo", "GameComboText");
    entities.ShowEntity<ComboText>(2, "Combo", "GameComboText");
    EXPECT_TRUE(entities.IsLoadingEntity(1));
    // Between the call and the answer an id counts as loading and not yet as present.
    EXPECT_FALSE(entities.HasEntity(1));
    EXPECT_TRUE(events.empty());
    Pump();
    EXPECT_EQ(events, (std::vector<std::string>{"shown 1", "shown 2"}));
    EntityLogic* first = entities.GetEntity(1);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, entities.GetEntity(2));

    entities.HideEntity(1);
    EXPECT_FALSE(entities.HasEntity(1));
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    entities.ShowEntity<ComboText>(3, "Combo", "GameComboText");
    Pump();
    EXPECT_EQ(entities.GetEntity(3), first);
    EXPECT_EQ(built, 2);
    // "init" appears once per instance built, so entity 3, which takes over the first one, adds a
    // show without an init. The recycle falls between the hide and that show.
    EXPECT_EQ(journal, (std::vector<std::string>{"init", "show 1", "init", "show 2", "hide",
                                                 "recycle", "show 3"}));
    EXPECT_EQ(events.back(), "shown 3");
    EXPECT_EQ(events[2], "hidden 1");
}

TEST_F(EntityManagerTest, ReleasingHiddenEntitiesBuildsTheNextShowAnewAndLeavesShownOnesAlone) {
    entities.ShowEntity<ComboText>(1, "Combo", "GameComboText");
    entities.ShowEntity<ComboText>(2, "Combo", "GameComboText");
    Pump();
    EntityLogic* shown = entities.GetEntity(2);
    entities.HideEntity(1);
    // The count takes in the shown entity 2 as well as the hidden one, which is why one remains
    // after the release.
    ASSERT_EQ(entities.EntityGroupInstanceCount("GameComboText"), 2u);
    entities.ReleaseHiddenEntities();
    EXPECT_EQ(entities.EntityGroupInstanceCount("GameComboText"), 1u);
    EXPECT_EQ(entities.GetEntity(2), shown);

    entities.ShowEntity<ComboText>(3, "Combo", "GameComboText");
    Pump();
    EXPECT_EQ(built, 3) << "the hidden one was not reused";
}

TEST_F(EntityManagerTest, FailedShowsAreReportedAsEvents) {
    entities.RegisterEntityFactory("Other", [](engine::GameObject& root) -> EntityLogic& {
        return root.AddComponent<OtherLogic>();
    });
    // Three ways to fail: no factory under the name, a factory whose logic is not the type asked
    // for, and a hide that overtakes the show. The last gives a failure record and no "hidden"
    // one.
    entities.ShowEntity(1, "Missing", "GameComboText");
    entities.ShowEntity<ComboText>(2, "Other", "GameComboText");
    entities.ShowEntity(3, "Combo", "GameComboText");
    entities.HideEntity(3);  // before it arrived
    Pump();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], "failed 1: Can not find view factory for 'Missing'.");
    EXPECT_TRUE(events[1].starts_with("failed 2: Entity '2' of 'Other' is not a ")) << events[1];
    EXPECT_EQ(events[2], "failed 3: Entity '3' was hidden while loading.");
    EXPECT_TRUE(entities.GetAllLoadedEntities().empty());
}

TEST_F(EntityManagerTest, TakenIdsUnknownGroupsAndUnknownHidesThrow) {
    // Misuse by the caller throws inside the call itself, unlike the failures above, which arrive
    // later as events. An id is taken from the moment it is requested, so the second show throws
    // both before and after the Pump.
    entities.ShowEntity(1, "Combo", "GameComboText");
    EXPECT_THROW(entities.ShowEntity(1, "Combo", "GameComboText"), std::logic_error);  // loading
    Pump();
    EXPECT_THROW(entities.ShowEntity(1, "Combo", "GameComboText"), std::logic_error);  // shown
    EXPECT_THROW(entities.ShowEntity(2, "Combo", "NoGroup"), std::invalid_argument);
    EXPECT_THROW(entities.HideEntity(99), std::logic_error);
}

TEST_F(EntityManagerTest, HiddenInstancesBeyondCapacityAreDestroyed) {
    for (int id = 1; id <= 6; ++id)
        entities.ShowEntity(id, "Combo", "GameComboText");
    Pump();
    // All six are hidden at once, but the group keeps four, so two are destroyed. The group's
    // count shows that first; the scene's child count is read after one more frame.
    entities.HideAllLoadedEntities();
    Pump();
    EXPECT_EQ(entities.EntityGroupInstanceCount("GameComboText"), 4u);
    fixture.Frame();  // the scene frees what was destroyed
    EXPECT_EQ(fixture.canvasObject.FindChild("Entity Group - GameComboText")->ChildCount(), 4u);
}

}  // namespace
