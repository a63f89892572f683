// A mid-game board drawn by the software renderer and compared with
// tests/data/screens/board_picture.png. After a deliberate change to the views' look, run with
// UPDATE_GOLDEN_PICTURES=1 to write the new picture, and look at it before committing it.
#include "engine/core/Random.h"
#include "engine/platform/SdlDisplay.h"
#include "engine/platform/Stage.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "screens/common/ThemeSprites.h"
#include "screens/game/BlockGroup.h"
#include "screens/game/BlockTreasure.h"
#include "screens/game/GameBoard.h"
#include "screens/game/Shapes.h"
#include "screens/game/TestViewPool.h"
#include "screens/game/UIBlockGroupSlot.h"
#include "screens/game/UIBlockPiece.h"
#include "screens/game/ViewTemplates.h"
#include "support/GoldenPicture.h"
#include "support/ManualFrameLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace screens_test {
namespace {

using GameLogic::Vector2Int;

const std::filesystem::path kGolden =
    std::filesystem::path(GAME_TESTS_DIR) / "data" / "screens" / "board_picture.png";

TEST(BoardPicture, AMidGameBoardWithGhostsHighlightsAndTheOfferDrawsAsStored) {
    engine::DisplayOptions options;
    options.size = {540, 960};  // half the reference canvas
    // Drawing in software keeps the pixels independent of the graphics card and its driver, which
    // a stored picture needs.
    options.softwareRenderer = true;
    engine::SdlDisplay display(options);
    // Time moves only where the clock is advanced below, so the picture is taken at the same point
    // of each animation on every run.
    test_support::ManualFrameLoop frames;
    engine::Stage stage(display, frames.loop);
    engine::tween::TweenManager tweens(frames.loop);
    // Draws from the shared generator must repeat from run to run, so it is seeded before any view
    // is built.
    engine::Random::Shared().Seed(42);
    const auto dir = std::filesystem::path(GAME_GENERATED_DATA_DIR) / "Theme_4" / "SpriteAtlas";
    // Installed before the first view is built. The atlases are loaded through this display's
    // renderer, so they have to be cleared again while the display still exists.
    UI::ThemeSprites::Install(
        engine::SpriteAtlas::Load(display.Renderer(), dir / "SpriteAtlas_4_Main.json"),
        engine::SpriteAtlas::Load(display.Renderer(), dir / "SpriteAtlas_4_UI.json"));

    engine::Scene& scene = stage.GetScene();
    engine::GameObject& poolObject = scene.CreateObject("ItemPools");
    poolObject.SetActive(false);
    TestViewPool pool(poolObject);
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    engine::GameObject& background = canvas.CreateChild("Background");
    background.Transform().Stretch();
    background.AddComponent<engine::Image>().SetColor(engine::Color::FromRgba8(28, 24, 52));

    engine::GameObject& boardObject = canvas.CreateChild("GameBoard");
    // Canvas units, not pixels: at half the reference size 260 units move the board by 130 pixels.
    boardObject.Transform().SetAnchoredPosition({0, 260});
    UI::GameBoard& board = UI::BuildGameBoard(boardObject, pool);
    engine::Task<void> init = board.Init({8, 8});
    // Init needs frames to finish. The limit of ten turns a stuck init into a failed assertion
    // instead of an endless loop.
    for (int i = 0; i < 10 && !init.IsCompleted(); ++i) {
        frames.clock.Advance(std::chrono::milliseconds(16));
        stage.Frame();
    }
    ASSERT_TRUE(init.IsCompleted());
    init.GetResult();

    // Rows 6 and 7 nearly full, a few pieces higher up, one carrying a coin.
    const auto placed =
        MapFromRows({"", "", "..##", "..#.....", "#.......", "##....#.", "####.###", "#######."});
    // The counter runs on from column to column, x outside and y inside, so the order of the loops
    // is part of the picture. Column 0 has pieces on rows 4 to 7, which take counts 0 to 3 before
    // the remainder by StyleCount; column 1 goes on with 4.
    int style = 0;
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            if (!placed.HasSet(Vector2Int(x, y))) continue;
            UI::UIBlockPiece& piece = UI::UIBlockPiece::Take(pool);
            piece.SetStyle(style++ % UI::UIBlockPiece::StyleCount);
            piece.Show();
            board.SetBlock(piece, {x, y});
            // The third row of the map sets this cell. If the map changes so that (2, 2) is empty,
            // the coin drops out of the picture without any error here.
            if (x == 2 && y == 2) {
                GameLogic::IBlockTreasure& coin = pool.GetBlockTreasure();
                coin.SetTreasure(2);
                piece.AttachItem(coin);
            }
        }
    }
    // A vertical pair dragged over column 7: its ghosts, and the row it would complete lit.
    engine::GameObject& slotsRow = canvas.CreateChild("Slots");
    slotsRow.Transform().SetAnchoredPosition({0, -600});
    std::vector<UI::UIBlockGroupSlot*> slots;
    // The order matters further down: index 1 is shown disabled and index 2 is the vertical pair
    // whose ghosts are drawn.
    const std::vector<std::shared_ptr<GameLogic::BlockGroupData<>>> offer{
        Group({"##", "#."}), Group({"###"}), Group({"#", "#"})};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& slotObject = slotsRow.CreateChild(fmt::format("Slot{0}", i));
        // Gives x = -330, 0 and 330, a row centred on its parent.
        slotObject.Transform().SetAnchoredPosition({static_cast<float>(i - 1) * 330.0F, 0});
        UI::UIBlockGroupSlot& slot = UI::BuildBlockGroupSlot(slotObject);
        auto group = UI::BuildBlockGroup(scene.CreateObject("BlockGroup", &slotObject), pool);
        group->SetBlockGroupIndex(i);
        group->SetBlockGroupData(offer[static_cast<std::size_t>(i)]);
        // The slot takes the group over, so from here on the view is reached through GroupView().
        slot.SetBlock(std::move(group));
        slot.ShowBlock();
        slots.push_back(&slot);
    }
    // Puts the disabled look into the picture beside two enabled groups.
    slots[1]->SetBlockGroupDisable(true);
    const std::vector<Vector2Int> ghosts{{7, 6}, {7, 7}};
    board.ShowSetupBlockPreview(*slots[2]->GroupView(), ghosts);
    std::vector<Vector2Int> row;
    for (int x = 0; x < 7; ++x)
        row.push_back({x, 7});
    // The list holds columns 0 to 6 of row 7, since column 7 is where the pair's lower ghost
    // stands. With None no colour is lent and the highlight overlay shows.
    board.ShowFullRowAndColumnPreview(row, Constant::BlockColor::None);
    // The offer has grown in.
    for (int i = 0; i < 16; ++i) {
        // Sixteen steps of 16 ms make 256 ms. Another count could catch a running animation
        // elsewhere and change the picture.
        frames.clock.Advance(std::chrono::milliseconds(16));
        stage.Frame();
    }

    auto picture = display.Renderer().ReadPixels();
    ASSERT_TRUE(picture.has_value());
    // The sprites are installed statically and would outlive the local display, so they go once
    // the pixels have been read and before the display is destroyed.
    UI::ThemeSprites::Clear();
    test_support::ExpectMatchesGolden(*picture, kGolden, "board_picture_actual.png");
}

}  // namespace
}  // namespace screens_test
