/*
 * Checks the block groups on offer and the slot that holds one: where pieces and item markers sit,
 * how a group refreshes, scales and greys, and when it may be dragged. Shapes are written as rows
 * of text, with '#' for a filled cell, '.' for an empty one and a digit for a filled cell that
 * carries that item. Pieces come from the fixture's pool, so its in-use counts tell whether they
 * were given back. A slot takes ownership of the group put into it, and movements advance only as
 * a test steps the frames.
 */
#include "engine/scene/CanvasGroup.h"
#include "screens/game/BlockGroup.h"
#include "screens/game/BlockTreasure.h"
#include "screens/game/Shapes.h"
#include "screens/game/UIBlockGroupSlot.h"
#include "screens/game/UIBlockPiece.h"
#include "screens/game/ViewFixture.h"

#include <vector>

namespace screens_test {
namespace {

using UI::BlockGroup;
using UI::UIBlockGroupSlot;
using UI::UIBlockPiece;

class GroupView : public ViewFixture, public ::testing::Test {
  protected:
    // The caller owns the returned group, already filled from data; destroying it gives its pieces
    // and markers back to the pool.
    std::unique_ptr<BlockGroup> MakeGroup(std::shared_ptr<GameLogic::BlockGroupData<>> data) {
        auto group = UI::BuildBlockGroup(canvasObject.CreateChild("BlockGroup"), pool);
        group->SetBlockGroupData(std::move(data));
        return group;
    }
    static UIBlockPiece& PieceOf(const BlockGroup& group, std::size_t i) {
        return UIBlockPiece::From(*group.Blocks()[i]);
    }
};

TEST_F(GroupView, PiecesSitAtThePitchOfTheBoardWithTheAnchorOnShapeCellZero) {
    struct Case {
        std::shared_ptr<GameLogic::BlockGroupData<>> data;
        std::vector<Vector2Int> locs;     // creation order: columns from the left, top-down
        std::vector<engine::Vector2> at;  // local positions in the container
        engine::Vector2 leftTop;
    };
    // Pieces are 113 wide and sit 117 apart. The first lies (n - 1) * 113 / 2 from the centre:
    // three columns start at -113 and go on to 4 and 121, two rows start at 56.5 and go down to
    // -60.5.
    const std::vector<Case> cases{
        {Group({"#"}), {{0, 0}}, {{0, 0}}, {0, 0}},
        {Group({"###", "###"}),
         {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}},
         {{-113, 56.5F}, {-113, -60.5F}, {4, 56.5F}, {4, -60.5F}, {121, 56.5F}, {121, -60.5F}},
         {-113, 56.5F}},
        // Shape cell (0, 0) is empty: the anchor is still its centre.
        {Group({".#", "##"}),
         {{0, 1}, {1, 0}, {1, 1}},
         {{-56.5F, -60.5F}, {60.5F, 56.5F}, {60.5F, -60.5F}},
         {-56.5F, 56.5F}},
    };
    for (const Case& c : cases) {
        auto group = MakeGroup(c.data);
        // Has to stop the test on a mismatch, since the loop below indexes the pieces by the
        // expected count.
        ASSERT_EQ(group->BlockCount(), static_cast<int>(c.locs.size()));
        for (std::size_t i = 0; i < c.locs.size(); ++i) {
            const UIBlockPiece& piece = PieceOf(*group, i);
            EXPECT_EQ(piece.Loc(), c.locs[i]) << i;
            EXPECT_EQ(piece.Transform().LocalPosition().XY(), c.at[i]) << i;
            EXPECT_EQ(piece.Transform().Size(), (engine::Vector2{113, 113}));
            EXPECT_TRUE(piece.ShadowActive());
            EXPECT_TRUE(piece.Active());
        }
        EXPECT_EQ(group->LeftTopLocalPosition().XY(), c.leftTop);
    }
}

TEST_F(GroupView, TheDropAnchorIsTheWorldCentreOfShapeCellZeroAtFullSize) {
    auto group = MakeGroup(Group({"##", "#."}));
    // Full size and a position away from the origin make the anchor depend on both scale and
    // offset. Cell (0, 0) is filled here, so piece 0 marks the spot the anchor must hit.
    group->SetScale(true);
    group->SetLocalPosition(37, -91);
    const GameLogic::Vector2 anchor = group->LeftTopPosition();
    const engine::Vector2 piece = PieceOf(*group, 0).Transform().Position().XY();
    EXPECT_FLOAT_EQ(anchor.x, piece.x);
    EXPECT_FLOAT_EQ(anchor.y, piece.y);
}

TEST_F(GroupView, MarkersSitOnExactlyThePiecesWhoseCellsCarryAnItem) {
    // Locations are column first: the 3 stands in column 1 of row 0, so at (1, 0), and the 5 in
    // column 0 of row 2, so at (0, 2).
    auto group = MakeGroup(Group({"#3", "##", "5#"}));
    int markers = 0;
    for (std::size_t i = 0; i < group->Blocks().size(); ++i) {
        const UIBlockPiece& piece = PieceOf(*group, i);
        const Vector2Int loc = piece.Loc();
        const int expected = loc == Vector2Int{1, 0} ? 3 : loc == Vector2Int{0, 2} ? 5 : 0;
        if (expected == 0) {
            EXPECT_EQ(piece.Treasure(), nullptr) << loc.x << "," << loc.y;
            continue;
        }
        ASSERT_NE(piece.Treasure(), nullptr) << loc.x << "," << loc.y;
        EXPECT_EQ(piece.Treasure()->ItemId(), expected);
        ++markers;
    }
    EXPECT_EQ(markers, 2);
    // Dropping the offer gives pieces and markers back.
    group.reset();
    EXPECT_EQ(pool.PiecesInUse(), 0U);
    EXPECT_EQ(pool.TreasuresInUse(), 0U);
}

TEST_F(GroupView, EachRefreshRedrawsFromThePoolAndForgetsPiecesItGaveBack) {
    auto group = MakeGroup(Group({"##"}));
    ASSERT_NE(group->FirstBlock(), nullptr);
    // The new shape has three filled cells. Three pieces in use, not five, show that the two old
    // ones went back to the pool.
    group->SetBlockGroupData(Group({".#", "##"}));
    EXPECT_EQ(pool.PiecesInUse(), 3U);
    ASSERT_NE(group->FirstBlock(), nullptr);
    // Creation goes column by column and the top cell of column 0 is empty, so the first piece is
    // the one below it.
    EXPECT_EQ(group->FirstBlock()->Loc(), (Vector2Int{0, 1}));
    group->ClearBlocks(true);
    EXPECT_EQ(group->FirstBlock(), nullptr);
    EXPECT_EQ(pool.PiecesInUse(), 0U);
}

TEST_F(GroupView, SymmetryAndTheQuarterTurn) {
    using GameLogic::BoolGrid;
    const BoolGrid l = MapFromRows({"#.", "#.", "##"}).Grid();
    // The turn is counterclockwise: the right column, "..#" read from the top, becomes the upper
    // row and the left column, "###", the lower one. Width and height swap from 2 by 3 to 3 by 2.
    const BoolGrid turned = BlockGroup::MatrixTransfer(l);
    ASSERT_EQ(turned.Width(), 3);
    ASSERT_EQ(turned.Height(), 2);
    EXPECT_TRUE(BlockGroup::Compare(turned, MapFromRows({"..#", "###"}).Grid()));
    EXPECT_FALSE(BlockGroup::Compare(l, turned));

    struct Case {
        std::shared_ptr<GameLogic::BlockGroupData<>> data;
        bool symmetric;
    };
    // The symmetric shapes are those that look the same after a quarter turn. The two-cell bar
    // would stand upright, so it does not count, although its halves mirror each other.
    for (const Case& c : {Case{Group({"#"}), true}, Case{Group({"##", "##"}), true},
                          Case{Group({"##", "#."}), false}, Case{Group({"##"}), false}}) {
        EXPECT_EQ(MakeGroup(c.data)->IsSymmetry(), c.symmetric);
    }
}

TEST_F(GroupView, ADisabledGroupIsGreyAndTheRevealGrowsItToTheRestingScale) {
    auto group = MakeGroup(Group({"#"}));
    group->SetDisable(true);
    EXPECT_FLOAT_EQ(group->Root()->GetComponent<engine::CanvasGroup>()->Alpha(), 0.5F);
    group->SetDisable(false);
    EXPECT_FLOAT_EQ(group->Root()->GetComponent<engine::CanvasGroup>()->Alpha(), 1.0F);

    group->Show();
    EXPECT_FLOAT_EQ(group->Container()->Transform().LocalScale().x, 0.0F);
    // 15 steps of 16 ms make 240 ms, enough for the reveal to finish; it ends at the resting
    // scale, not at full size.
    frames.Steps(15, std::chrono::milliseconds(16));
    EXPECT_FLOAT_EQ(group->Container()->Transform().LocalScale().x, BlockGroup::RestScale);
}

class SlotView : public GroupView {
  protected:
    UIBlockGroupSlot& slot = UI::BuildBlockGroupSlot(canvasObject.CreateChild("Slot"));
};

TEST_F(SlotView, AGroupPutIntoAHiddenSlotStaysInactiveUntilShown) {
    slot.SetBlock(MakeGroup(Group({"#"})));
    // Refers to the group the slot holds now. The next SetBlock replaces that group, so later
    // checks fetch the view again.
    BlockGroup& group = *slot.GroupView();
    EXPECT_FALSE(slot.BlockVisible());
    EXPECT_FALSE(group.Root()->ActiveSelf());
    slot.ShowBlock();
    EXPECT_TRUE(group.Root()->ActiveSelf());
    EXPECT_TRUE(slot.IsDragable());

    // A slot already showing shows the next group at once.
    slot.SetBlock(MakeGroup(Group({"##"})));
    EXPECT_TRUE(slot.GroupView()->Root()->ActiveSelf());
    slot.SetBlockGroupDisable(true);
    EXPECT_FALSE(slot.IsDragable());

    // A null group empties the slot: it counts as not visible, and the old group's pieces return
    // to the pool.
    slot.SetBlock(nullptr);
    EXPECT_FALSE(slot.BlockVisible());
    EXPECT_FALSE(slot.IsDragable());
    EXPECT_EQ(pool.PiecesInUse(), 0U);
}

TEST_F(SlotView, ARefusedGroupEasesBackToTheSlotAndCannotBeTakenMeanwhile) {
    slot.SetBlock(MakeGroup(Group({"##"})));
    slot.ShowBlock();
    BlockGroup& group = *slot.GroupView();
    // Selecting lifts the group: full scale and no shadows. The move after it plays the part of a
    // drag.
    slot.SetSelected(true);
    EXPECT_FLOAT_EQ(group.Container()->Transform().LocalScale().x, 1.0F);
    EXPECT_FALSE(PieceOf(group, 0).ShadowActive());
    group.SetLocalPosition(240, 500);

    slot.SetSelected(false);
    EXPECT_TRUE(slot.IsBusy());
    EXPECT_FALSE(slot.IsDragable());
    frames.Steps(5, std::chrono::milliseconds(16));  // 80 ms of 150
    EXPECT_TRUE(slot.IsBusy());
    // Now at 160 ms, past the 150 ms of the return. Position, scale and shadows must all be back
    // at rest, and only then can the group be dragged again.
    frames.Steps(5, std::chrono::milliseconds(16));
    EXPECT_FALSE(slot.IsBusy());
    EXPECT_TRUE(slot.IsDragable());
    EXPECT_EQ(group.Root()->Transform().LocalPosition(), engine::Vector3::Zero());
    EXPECT_FLOAT_EQ(group.Container()->Transform().LocalScale().x, BlockGroup::RestScale);
    EXPECT_TRUE(PieceOf(group, 0).ShadowActive());
}

TEST_F(SlotView, ClearingASlotMidReturnFreesItAndGivesThePiecesBack) {
    slot.SetBlock(MakeGroup(Group({"##"})));
    slot.ShowBlock();
    slot.SetSelected(true);
    slot.SetSelected(false);
    ASSERT_TRUE(slot.IsBusy());
    // The group goes away while its return is still running, so the busy state has to be lifted
    // here; the movement will not reach its end to do it.
    slot.ClearBlock(true);
    EXPECT_FALSE(slot.IsBusy());
    EXPECT_TRUE(slot.Empty());
    EXPECT_EQ(pool.PiecesInUse(), 0U);
    // 192 ms, longer than the whole return, so a movement still alive would show up as a busy
    // slot.
    frames.Steps(12, std::chrono::milliseconds(16));
    EXPECT_FALSE(slot.IsBusy());
}

}  // namespace
}  // namespace screens_test
