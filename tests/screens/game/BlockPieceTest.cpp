/*
 * Checks a single block piece and the item marker it can carry, both taken from the fixture's
 * pool. The tests follow a piece from its first show, which settles its style, through colour,
 * preview, highlight, marker and fades, to its release. Release resets the looks and frees the
 * marker but keeps the style, so what one user did to a piece does not show up for the next.
 */
#include "screens/game/BlockTreasure.h"
#include "screens/game/UIBlockPiece.h"
#include "screens/game/ViewFixture.h"

#include <set>

namespace screens_test {
namespace {

using Constant::BlockColor;
using UI::BlockTreasure;
using UI::UIBlockPiece;

class PieceView : public ViewFixture, public ::testing::Test {
  protected:
    UIBlockPiece& Piece() { return UIBlockPiece::Take(pool); }
    BlockTreasure& Marker(int id) {
        // The cast to a reference throws if the pool hands out some other kind of object, so a
        // wrong type fails the test at once.
        auto& marker = dynamic_cast<BlockTreasure&>(pool.GetBlockTreasure());
        marker.SetTreasure(id);
        return marker;
    }
};

TEST_F(PieceView, AFreshPieceDrawsOneStyleOnItsFirstShowAndKeepsIt) {
    std::set<int> styles;
    for (int i = 0; i < 24; ++i) {
        // Taken without being released, so each round gets a new piece; a reused one would arrive
        // with its style already set, not with -1.
        UIBlockPiece& piece = Piece();
        EXPECT_EQ(piece.StyleId(), -1);
        piece.Show();
        const int style = piece.StyleId();
        ASSERT_GE(style, 0);
        ASSERT_LT(style, UIBlockPiece::StyleCount);
        piece.Show();
        EXPECT_EQ(piece.StyleId(), style);
        styles.insert(style);
    }
    // Seeded, but a draw stuck on one value would show no variety at all.
    EXPECT_GT(styles.size(), 1U);
}

TEST_F(PieceView, AReleasedPieceComesBackCleanButKeepsItsStyle) {
    UIBlockPiece& piece = Piece();
    // A fixed style, so that the check after the release compares with a known value and not with
    // a random draw.
    piece.SetStyle(2);
    piece.Show();
    piece.SetColor(BlockColor::Orange);
    piece.SetPreview();
    piece.SetHighLightOn(BlockColor::None);
    BlockTreasure& marker = Marker(3);
    piece.AttachItem(marker);
    ASSERT_EQ(pool.TreasuresInUse(), 1U);

    // Releasing the piece also returns the marker attached to it, which loses its item id on the
    // way.
    pool.Release(piece);
    EXPECT_FALSE(piece.IsUsed());
    EXPECT_FALSE(piece.Active());
    EXPECT_EQ(piece.Color(), BlockColor::None);
    EXPECT_FLOAT_EQ(piece.Alpha(), 1.0F);
    EXPECT_TRUE(piece.ShadowActive());
    EXPECT_FALSE(piece.GhostShown());
    EXPECT_FALSE(piece.HighLightShown());
    EXPECT_FALSE(piece.Face()->Enabled());
    EXPECT_EQ(piece.Treasure(), nullptr);
    EXPECT_EQ(pool.TreasuresInUse(), 0U);
    EXPECT_EQ(marker.ItemId(), 0);
    EXPECT_EQ(piece.StyleId(), 2);

    // The next taker gets this very piece, as it was left.
    EXPECT_EQ(&Piece(), &piece);
}

TEST_F(PieceView, ASecondMarkerLeavesTheFirstInPlace) {
    UIBlockPiece& piece = Piece();
    BlockTreasure& first = Marker(1);
    BlockTreasure& second = Marker(2);
    piece.AttachItem(first);
    // The second marker is ignored: it neither replaces the first nor becomes a child of the
    // piece.
    piece.AttachItem(second);
    EXPECT_EQ(piece.Treasure(), &first);
    EXPECT_EQ(first.GetGameObject().Parent(), &piece.GetGameObject());
    EXPECT_EQ(first.CachedTransform().LocalPosition(), engine::Vector3::Zero());
    EXPECT_TRUE(first.GetGameObject().ActiveSelf());
    EXPECT_EQ(first.TreasureImage()->GetSprite()->name, "treasure_1_attach");
    EXPECT_NE(second.GetGameObject().Parent(), &piece.GetGameObject());
}

TEST_F(PieceView, AMarkerForAnItemWithoutAPictureShowsNone) {
    BlockTreasure& marker = Marker(99);
    EXPECT_EQ(marker.ItemId(), 99);
    EXPECT_FALSE(marker.TreasureImage()->GetSprite());
}

TEST_F(PieceView, InitSizesThePieceAndASizeOfZeroMeansTheBoardEdge) {
    struct Case {
        float size;
        float expected;
    };
    // Zero and negative sizes both fall back to 113. Each piece is released at the end of its
    // round, so Init must overwrite the size left by the round before.
    for (const Case c : {Case{0.0F, 113.0F}, Case{-5.0F, 113.0F}, Case{50.0F, 50.0F}}) {
        UIBlockPiece& piece = Piece();
        piece.Init({2, 1}, c.size);
        EXPECT_EQ(piece.Transform().Size(), (engine::Vector2{c.expected, c.expected})) << c.size;
        EXPECT_EQ(piece.Loc(), (Vector2Int{2, 1}));
        pool.Release(piece);
    }
}

TEST_F(PieceView, HighlightOnShowsTheOverlayWhateverTheFlagAndOffHidesIt) {
    UIBlockPiece& piece = Piece();
    // Passes false on purpose: the overlay comes on with the call, whatever the flag says.
    piece.SetHighLightOn(false);
    EXPECT_TRUE(piece.HighLightShown());
    piece.SetHighLightOff();
    EXPECT_FALSE(piece.HighLightShown());
    piece.SetHighLightOn(true);
    EXPECT_TRUE(piece.HighLightShown());
}

TEST_F(PieceView, FadesRunAfterTheirDelayAndShowThePieceWhenTheyStart) {
    UIBlockPiece& piece = Piece();
    // Starts transparent and inactive, so that both changes checked below must come from the fade.
    piece.SetAlpha(0.0F);
    piece.SetActive(false);
    // A fade of 0.1 s after a delay of 0.05 s. The piece becomes active only when the delay is
    // over, so a single frame of 16 ms leaves it hidden.
    engine::Task<void> show = piece.FadeShow(0.1, 0.05);
    Frame();  // 16 ms: still waiting
    EXPECT_FALSE(piece.Active());
    Finish(show);
    EXPECT_TRUE(piece.Active());
    EXPECT_FLOAT_EQ(piece.Alpha(), 1.0F);
    engine::Task<void> hide = piece.FadeHide(0.1, 0.0);
    Finish(hide);
    EXPECT_FLOAT_EQ(piece.Alpha(), 0.0F);
}

}  // namespace
}  // namespace screens_test
