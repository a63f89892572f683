// Very fast drags on the Classic screen, fed through the engine's input queue as a window
// delivers them: press, moves and release in one burst, split over frames in every way. Each
// press must end with the group on the board or back in its slot, and play must go on.
#include "screens/classic/ClassicScreenRig.h"

#include "engine/platform/HeadlessDisplay.h"
#include "screens/game/BlockGroup.h"
#include "screens/game/GameBoard.h"
#include "screens/game/UIBlockGroupSlot.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace classic_test {
namespace {

using screens_test::Group;
using Slot = UI::UIBlockGroupSlot;

enum class Outcome { Placed, Returned };

// One burst, written as its events in arrival order: D press on the slot, d press on the next
// slot, s a move short of the drag threshold, m a move past it, o a move over the next slot, M the
// move to the target, U the release at the target, u the release where the press went down, and |
// the end of a frame (the events before it are polled together).
struct Burst {
    const char* name;
    const char* events;
    Outcome outcome;
};

void PrintTo(const Burst& burst, std::ostream* out) {
    *out << burst.name << " \"" << burst.events << "\"";
}

const Burst kBursts[] = {
    {"AllInOneFrame", "DmMU", Outcome::Placed},
    {"PressThenRestInOneFrame", "D|mMU", Outcome::Placed},
    {"PressAndFirstMoveThenRest", "Dm|MU", Outcome::Placed},
    {"ReleaseInTheNextFrame", "DmM|U", Outcome::Placed},
    {"EveryEventItsOwnFrame", "D|m|M|U", Outcome::Placed},
    {"StraightToTheTarget", "DMU", Outcome::Placed},
    {"StraightToTheTargetOverTwoFrames", "D|MU", Outcome::Placed},
    {"MovesAfterTheRelease", "DmMUmM", Outcome::Placed},
    {"MovesAfterTheReleaseInTheirOwnFrame", "DmMU|mM", Outcome::Placed},
    {"OverTheNextSlotOnTheWay", "DoMU", Outcome::Placed},
    {"BeginsTheDragOverTheNextSlot", "Do|MU", Outcome::Placed},
    {"TapInOneFrame", "Du", Outcome::Returned},
    {"TapOverTwoFrames", "D|u", Outcome::Returned},
    {"ReleaseBeforeTheDragBegan", "Dsu", Outcome::Returned},
    {"ReleaseBeforeTheDragBeganInItsOwnFrame", "Ds|u", Outcome::Returned},
    {"ASecondPressWhileTheFirstIsDown", "DdmMU", Outcome::Placed},
    {"TapThenBurstDuringTheReturn", "Du|DmMU", Outcome::Returned},
};

class FastDragTest : public ::testing::TestWithParam<Burst> {
  protected:
    FastDragTest() {
        rig = std::make_unique<ClassicScreenRig>(temp.Path() / "settings.json");
        // Single cells: each lands on the cell under the finger's lifted point.
        for (int set = 0; set < 2; ++set)
            rig->generators.sets.push_back({Group({"#"}), Group({"#"}), Group({"#"})});
        screen = &rig->OpenScreen();
    }

    engine::HeadlessDisplay& Display() {
        return dynamic_cast<engine::HeadlessDisplay&>(*rig->display);
    }
    Slot& SlotAt(int i) const { return *screen->BlockGroupSlots().at(static_cast<std::size_t>(i)); }

    // The pointer point that puts a lifted single cell on the board cell.
    engine::Vector2 PointerFor(int slot, Vector2Int cell) const {
        const engine::Vector2 centre = rig->SlotCentre(slot);
        const float lift = std::abs(screen->Board()->LeftCornerWorldPosition().y - centre.y);
        return rig->CellCentre(cell) - engine::Vector2{0, lift};
    }

    void Play(const char* script, int slot, Vector2Int cell) {
        using engine::InputEvent;
        const engine::Vector2 press = rig->SlotCentre(slot);
        const engine::Vector2 next = rig->SlotCentre((slot + 1) % 3);
        const engine::Vector2 target = PointerFor(slot, cell);
        const engine::Vector2 nudge = press + engine::Vector2{3, 2};
        const std::map<char, InputEvent> byLetter{
            {'D', InputEvent::Down(press)},
            {'d', InputEvent::Down(next)},
            {'m', InputEvent::Move(press + engine::Vector2{0, 60})},
            {'s', InputEvent::Move(nudge)},
            {'o', InputEvent::Move(next)},
            {'M', InputEvent::Move(target)},
            {'U', InputEvent::Up(target)},
            {'u', InputEvent::Up(nudge)},
        };
        for (const char* e = script; *e; ++e) {
            if (*e == '|') {
                rig->Frame();
                continue;
            }
            const auto found = byLetter.find(*e);
            ASSERT_NE(found, byLetter.end()) << "unknown event " << *e;
            Display().Inject(found->second);
        }
        rig->Frame();
    }

    // The group is at rest in its slot: under the slot's container, on its centre, at the
    // resting scale, with nothing tweening it.
    void ExpectAtHome(int slot) {
        const Slot& s = SlotAt(slot);
        ASSERT_FALSE(s.Empty());
        const UI::BlockGroup& group = *s.GroupView();
        EXPECT_FALSE(s.IsBusy());
        EXPECT_TRUE(s.BlockVisible());
        EXPECT_EQ(group.Root()->Parent(), s.GetGameObject().FindChild("BlockContainer"));
        EXPECT_NEAR(group.Root()->Transform().Position().x, rig->SlotCentre(slot).x, 0.01);
        EXPECT_NEAR(group.Root()->Transform().Position().y, rig->SlotCentre(slot).y, 0.01);
        EXPECT_FLOAT_EQ(group.Container()->Transform().LocalScale().x, UI::BlockGroup::RestScale);
        EXPECT_FLOAT_EQ(group.Root()->Transform().LossyScale().x,
                        s.GetGameObject().Transform().LossyScale().x);
        EXPECT_TRUE(group.Root()->ActiveInHierarchy());
    }

    // The burst ends on the board or back in the slot; a refused one is then placed slowly.
    void PlayToTheEnd(const Burst& burst, int slot, Vector2Int cell) {
        const int placed = rig->Game().PlaceCount();
        Play(burst.events, slot, cell);
        Settle();
        if (burst.outcome == Outcome::Returned) {
            ExpectAtHome(slot);
            EXPECT_EQ(rig->Game().PlaceCount(), placed);
            rig->Drop(slot, cell);
            Settle();
        }
        EXPECT_EQ(rig->Game().PlaceCount(), placed + 1);
        EXPECT_NE(screen->Board()->GetBlockByPos(cell.x, cell.y), nullptr);
    }
    bool OfferFull() const {
        return !SlotAt(0).Empty() && !SlotAt(1).Empty() && !SlotAt(2).Empty();
    }

    // Whatever the burst did, the game waits for the player again with no drag open.
    void Settle() {
        ASSERT_TRUE(rig->FramesUntil([this] { return rig->IsWaitingForPlayer(); }));
        rig->Pass(0.5);
        EXPECT_EQ(rig->Game().slotSelected(), nullptr);
        EXPECT_EQ(screen->Board()->DragContainerObject().ChildCount(), 0u);
    }

    testsupport::ScopedTempDir temp{"fast-drag"};
    std::unique_ptr<ClassicScreenRig> rig;
    UI::UIGameClassic* screen = nullptr;
};

TEST_P(FastDragTest, EveryPressEndsOnTheBoardOrBackInItsSlotAndANewSetFollows) {
    const Burst& burst = GetParam();
    const std::vector<Vector2Int> cells{{3, 3}, {4, 3}, {5, 3}};
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        PlayToTheEnd(burst, slot, cells[static_cast<std::size_t>(slot)]);
        // The slots the burst did not aim at rest where they were.
        for (int other = slot + 1; other < 3; ++other)
            ExpectAtHome(other);
    }
    EXPECT_EQ(rig->Game().PlaceCount(), 3);
    // Three placements empty the offer: the next set is dealt and shown.
    ASSERT_TRUE(rig->FramesUntil([this] { return OfferFull() && rig->IsWaitingForPlayer(); }));
    rig->Pass(0.5);
    for (int slot = 0; slot < 3; ++slot)
        ExpectAtHome(slot);
}

TEST_P(FastDragTest, ABurstWhileANewOfferIsStillGrowingInEndsTheSameWay) {
    const Burst& burst = GetParam();
    for (int slot = 0; slot < 3; ++slot)
        rig->Drop(slot, {slot, 0});
    // From the frame the next offer is dealt in: slot 0 is growing in, slot 2 still hidden.
    ASSERT_TRUE(rig->FramesUntil([this] { return OfferFull(); }));
    const Vector2Int first{3, 5};
    const Vector2Int last{5, 5};
    Play(burst.events, 0, first);
    const Slot& hidden = SlotAt(2);
    ASSERT_FALSE(hidden.Empty());
    EXPECT_TRUE(!hidden.GroupView()->Root()->ActiveInHierarchy() ||
                hidden.GetGameObject().FindChild("BlockContainer")->Transform().LocalScale().x <
                    1.0F);
    // Close behind the first: a drop while the first placement still settles goes back.
    Play(burst.events, 2, last);
    Settle();
    for (const auto& [slot, cell] : {std::pair{0, first}, std::pair{2, last}}) {
        SCOPED_TRACE(slot);
        if (!SlotAt(slot).Empty()) {
            ExpectAtHome(slot);
            rig->Drop(slot, cell);
            Settle();
        }
        EXPECT_TRUE(SlotAt(slot).Empty());
        EXPECT_NE(screen->Board()->GetBlockByPos(cell.x, cell.y), nullptr);
    }
    EXPECT_EQ(rig->Game().PlaceCount(), 5);
    ExpectAtHome(1);
    rig->Drop(1, {4, 5});
    EXPECT_EQ(rig->Game().PlaceCount(), 6);
    ASSERT_TRUE(rig->FramesUntil([this] { return OfferFull() && rig->IsWaitingForPlayer(); }));
}

INSTANTIATE_TEST_SUITE_P(Bursts, FastDragTest, ::testing::ValuesIn(kBursts),
                         [](const ::testing::TestParamInfo<Burst>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace classic_test
