/*
 * Builds the app's item pools over the real cell, piece and treasure templates and checks, through
 * UI::GameViewPool, that a released view is the one handed out next. The fixture constructor
 * registers a template for each theme path, hands the two treasure templates straight to the
 * component, and then runs Init, LoadTemplate and the queue, in that order, before a test body
 * starts.
 */
#include "screens/game/GameViewPool.h"

#include "app_shell/pool/GameItemPoolComponent.h"
#include "engine/async/Task.h"
#include "engine/core/MainThreadQueue.h"
#include "framework/resource/ResourceManager.h"
#include "screens/game/BlockTreasure.h"
#include "screens/game/GameBoardCell.h"
#include "screens/game/UIBlockPiece.h"
#include "screens/game/ViewTemplates.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Velmora::scripts;

constexpr const char* kCell = "Assets/Velmora/Theme_4/Prefab/GameCellUnder.prefab";
constexpr const char* kBlock = "Assets/Velmora/Theme_4/Prefab/Block.prefab";
constexpr const char* kPop = "Assets/Velmora/Theme_4/Prefab/PopScore.prefab";

// Names the same three paths that the fixture registers with the resource manager and never
// returns an empty optional, so each path the theme gives has a template behind it.
struct FixedTheme : FrameworkComponents::IThemePrefabSource {
    std::optional<FrameworkComponents::ThemePrefabs> CurrentThemePrefabs() const override {
        return FrameworkComponents::ThemePrefabs{kCell, kBlock, kPop};
    }
};

// The game's pools holding the real views, seen through the board's pool interface.
class GameViewPoolTest : public ::testing::Test {
  protected:
    GameViewPoolTest() {
        resources.RegisterViewTemplate(kCell, [](engine::GameObject& r) { UI::BuildBoardCell(r); });
        resources.RegisterViewTemplate(kBlock,
                                       [](engine::GameObject& r) { UI::BuildBlockPiece(r); });
        // The builder does nothing because the test takes no score view, but the path is
        // registered since the theme names it.
        resources.RegisterViewTemplate(kPop, [](engine::GameObject&) {});
        pools.BlockTreasureTemplate = std::make_shared<const GameFramework::ViewTemplate>(
            "BlockTreasure", [](engine::GameObject& r) { UI::BuildBlockTreasure(r); });
        // Adventure's collection effect is not part of this check.
        pools.TreasureCollectEffectTemplate = std::make_shared<const GameFramework::ViewTemplate>(
            "TreasureCollectEffect", [](engine::GameObject&) {});
        pools.Init();
        pools.LoadTemplate();
        // The resource manager was built on this queue, and nothing else in this fixture's code
        // runs it. Loads that finish through it need this call before IsAllPoolInited is asked.
        queue.RunPending();
    }

    // Gives null while the task is still pending, so the test stops at its null check instead of
    // waiting.
    UI::GameBoardCell* TakeCell() {
        auto task = views.GetGameBoardCell();
        return task.IsCompleted() ? task.GetResult() : nullptr;
    }

    test_support::SceneFixture fixture;
    engine::MainThreadQueue queue;
    GameFramework::ResourceManager resources{queue, {}, nullptr, nullptr};
    engine::GameObject& container = fixture.scene.CreateObject("GameItemPool");
    FixedTheme theme;
    // Must stay below container, resources and theme: its initializer uses all three, and members
    // are destroyed in reverse order, so the pools go before the objects they were built from.
    FrameworkComponents::GameItemPoolComponent pools{container, Asset::LoadThrough(resources),
                                                     theme};
    UI::GameViewPool views{pools};
};

TEST_F(GameViewPoolTest, CellsPiecesAndMarkersComeBackToTheirOwnPools) {
    ASSERT_TRUE(pools.IsAllPoolInited())
        << (pools.TemplateErrors().empty() ? "" : pools.TemplateErrors().front());
    UI::GameBoardCell* cell = TakeCell();
    ASSERT_NE(cell, nullptr);
    views.Release(*cell);
    EXPECT_EQ(TakeCell(), cell) << "a released cell is handed out again";

    GameLogic::IUIBlockPiece& piece = views.GetItemBlock();
    views.Release(piece);
    EXPECT_EQ(&views.GetItemBlock(), &piece);

    GameLogic::IBlockTreasure& marker = views.GetBlockTreasure();
    views.Release(marker);
    EXPECT_EQ(&views.GetBlockTreasure(), &marker);
}

}  // namespace
