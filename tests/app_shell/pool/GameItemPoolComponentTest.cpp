/*
 * Checks how the pool component moves from unready to ready or failed, using a real resource
 * manager whose load answers wait in a queue until the test runs it. The usual order is Init,
 * which readies the pools whose templates were set by hand, then LoadTemplate, which asks for the
 * prefabs in the theme row, then queue.RunPending(), which delivers the answers. A wait on all
 * pools ends normally or with a GameItemPoolError whose text is compared word for word. Further
 * tests cover views handed out through the rules' interface, preload progress, answers that come
 * after the component is gone, and the registry entry.
 */
#include "app_shell/pool/GameItemPoolComponent.h"

#include "app_shell/entry/GameEntry.h"
#include "app_shell/pool/PoolTestViews.h"
#include "engine/async/Task.h"
#include "engine/core/MainThreadQueue.h"
#include "framework/resource/ResourceManager.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using app_shell_test::HookCounter;
using app_shell_test::TestPiece;
using app_shell_test::TestTreasure;
using Velmora::scripts::FrameworkComponents::GameItemPoolComponent;
using Velmora::scripts::FrameworkComponents::GameItemPoolError;
using Velmora::scripts::FrameworkComponents::IThemePrefabSource;
using Velmora::scripts::FrameworkComponents::ThemePrefabs;

// These paths are both the keys the builders are registered under and the values in the theme row,
// so the two uses must stay identical for a load to find its builder.
constexpr const char* kCell = "Assets/Velmora/Theme_4/Prefab/GameCellUnder.prefab";
constexpr const char* kBlock = "Assets/Velmora/Theme_4/Prefab/Block.prefab";
constexpr const char* kPop = "Assets/Velmora/Theme_4/Prefab/PopScore.prefab";

struct FixedTheme : IThemePrefabSource {
    std::optional<ThemePrefabs> CurrentThemePrefabs() const override { return row; }
    // The order of the slots matters: the second one feeds the BlockPiece pool, so a wrong prefab
    // there fails that pool's check for a piece view.
    std::optional<ThemePrefabs> row = ThemePrefabs{kCell, kBlock, kPop};
};

// A type of its own lets a test ask the cell pool for exactly this view; the counting is all
// inherited.
class HookCell final : public HookCounter {};

// Makes a template without the resource manager, for the two pools that are not loaded from the
// theme. The builder puts one T on each root it is given.
template <class T>
std::shared_ptr<const GameFramework::ViewTemplate> TemplateOf(const char* name) {
    return std::make_shared<const GameFramework::ViewTemplate>(
        name, [](engine::GameObject& root) { root.AddComponent<T>(); });
}

class GameItemPoolComponentTest : public ::testing::Test {
  protected:
    // The members are already built when this body runs, so the two templates can be set on pools.
    // They must be in place before Init, which is where a missing one is noticed.
    GameItemPoolComponentTest() {
        resources.RegisterViewTemplate(kCell,
                                       [](engine::GameObject& r) { r.AddComponent<HookCell>(); });
        resources.RegisterViewTemplate(kBlock,
                                       [](engine::GameObject& r) { r.AddComponent<TestPiece>(); });
        resources.RegisterViewTemplate(
            kPop, [](engine::GameObject& r) { r.AddComponent<HookCounter>(); });
        pools.BlockTreasureTemplate = TemplateOf<TestTreasure>("BlockTreasure");
        pools.TreasureCollectEffectTemplate = TemplateOf<HookCounter>("TreasureCollectEffect");
    }

    // Starts a wait on the pools; the outcome is read after the loads ran.
    void WatchAllInited() { waiting = pools.AllPoolsInited(); }
    // Reads the wait stored by WatchAllInited without blocking. Just GameItemPoolError becomes
    // text; an exception of another type escapes and fails the test.
    std::string Outcome() {
        if (!waiting.IsCompleted()) return "waiting";
        try {
            waiting.GetResult();
            return "ready";
        } catch (const GameItemPoolError& e) {
            return std::string("failed: ") + e.what();
        }
    }

    // The order of these members is needed: the container comes from the fixture's scene, the
    // resource manager uses the queue, and pools uses the container, the resources and the theme.
    // Destruction runs backwards, so pools goes before what it refers to.
    test_support::SceneFixture fixture;
    engine::MainThreadQueue queue;
    GameFramework::ResourceManager resources{queue, {}, nullptr, nullptr};
    engine::GameObject& container = fixture.scene.CreateObject("GameItemPool");
    FixedTheme theme;
    GameItemPoolComponent pools{container, Velmora::scripts::Asset::LoadThrough(resources), theme};
    engine::Task<void> waiting;
};

TEST_F(GameItemPoolComponentTest, PoolsAreNotAllInitedUntilTheThemeTemplatesLoad) {
    pools.Init();
    // These two pools have their templates already, so Init alone readies them. The themed pools
    // are still empty, which keeps the overall answer false.
    EXPECT_TRUE(pools.BlockTreasurePool.Inited());
    EXPECT_TRUE(pools.TreasureCollectEffectPool.Inited());
    EXPECT_EQ(pools.TreasureCollectEffectPool.PoolName(), "TreasureCollectEffect");
    EXPECT_FALSE(pools.IsAllPoolInited());

    pools.LoadTemplate();
    // Taken before the answers are delivered, so the same wait is seen first as waiting and then
    // as ready.
    WatchAllInited();
    EXPECT_FALSE(pools.IsAllPoolInited()) << "loads answer after the call";
    EXPECT_EQ(Outcome(), "waiting");
    queue.RunPending();
    EXPECT_TRUE(pools.IsAllPoolInited());
    EXPECT_EQ(Outcome(), "ready");
    EXPECT_TRUE(pools.TemplateErrors().empty());
    // No capacity is set in this fixture, so 100 is the component's own choice for all five pools.
    for (const auto* pool : {&pools.BlockPiecePool, &pools.BlockCellPool, &pools.BlockTreasurePool,
                             &pools.UIGamePopScorePool, &pools.TreasureCollectEffectPool})
        EXPECT_EQ(pool->Capacity(), 100u) << pool->PoolName();
    EXPECT_EQ(pools.BlockCellPool.PoolName(), "BlockCell");
    EXPECT_EQ(pools.UIGamePopScorePool.PoolName(), "UIGamePopScore");
}

TEST_F(GameItemPoolComponentTest, AFailedTemplateIsAnErrorNotAWait) {
    // One way for loading to fail: the theme row the component is given and the full message the
    // wait must end with.
    struct Case {
        const char* what;
        std::optional<ThemePrefabs> row;
        const char* error;
    };
    // The asset has no builder, or it loads but builds a plain HookCounter where a TestPiece is
    // needed, or there is no row to load from. In the second case kPop sits in the block slot, so
    // the load succeeds and it is the pool's Init that refuses the template.
    const Case cases[] = {
        {"missing asset", ThemePrefabs{kCell, "Assets/Velmora/Theme_4/Prefab/Nope.prefab", kPop},
         "GameItemPoolComponent - Template 'Assets/Velmora/Theme_4/Prefab/Nope.prefab' failed to "
         "load: Can not find view template 'Assets/Velmora/Theme_4/Prefab/Nope.prefab'; no "
         "builder is registered."},
        {"template without the piece view", ThemePrefabs{kCell, kPop, kPop},
         "GameItemPool 'BlockPiece' - Init failed. Template "
         "'Assets/Velmora/Theme_4/Prefab/PopScore.prefab' lacks the view"},
        {"no theme row", std::nullopt,
         "GameItemPoolComponent - LoadTemplate failed. No current theme row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixedTheme caseTheme;
        caseTheme.row = c.row;
        // A component for each case keeps one case's errors out of the next, while the container
        // and the registered builders are shared.
        GameItemPoolComponent component(container, Velmora::scripts::Asset::LoadThrough(resources),
                                        caseTheme);
        // With both hand-set templates present, the themed failure is the one left to report;
        // without the treasure template its own error would be reported as well.
        component.BlockTreasureTemplate = pools.BlockTreasureTemplate;
        component.TreasureCollectEffectTemplate = pools.TreasureCollectEffectTemplate;
        component.Init();
        // The wait starts before LoadTemplate, so the error has to reach a waiter that is already
        // pending.
        auto wait = component.AllPoolsInited();
        component.LoadTemplate();
        queue.RunPending();
        EXPECT_FALSE(component.IsAllPoolInited());
        ASSERT_TRUE(wait.IsCompleted());
        try {
            wait.GetResult();
            // Reached when GetResult did not throw. ADD_FAILURE records the fault without leaving
            // the loop, so the other cases still run.
            ADD_FAILURE() << "should fail";
        } catch (const GameItemPoolError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
        // Asked again later, the failure is still reported at once.
        EXPECT_TRUE(component.AllPoolsInited().IsCompleted());
    }
}

TEST_F(GameItemPoolComponentTest, TwoColumnsNamingOneAssetStillReadyBothPools) {
    // The score pop shares the cell's template: each answer goes to its own request.
    theme.row = ThemePrefabs{kCell, kBlock, kCell};
    pools.Init();
    pools.LoadTemplate();
    queue.RunPending();
    EXPECT_TRUE(pools.IsAllPoolInited());
}

TEST_F(GameItemPoolComponentTest, AMissingMarkerTemplateIsReportedAtInit) {
    pools.BlockTreasureTemplate.reset();
    pools.Init();
    pools.LoadTemplate();
    queue.RunPending();
    EXPECT_FALSE(pools.IsAllPoolInited());
    // Exactly one error also shows that the three themed pools loaded without adding their own.
    // The ASSERT stops the test before the index below could run past an empty list.
    ASSERT_EQ(pools.TemplateErrors().size(), 1u);
    EXPECT_EQ(pools.TemplateErrors()[0],
              "GameItemPoolComponent - Pool 'BlockTreasure' has no template");
}

// The collection flight comes with the Adventure screen: a build without it still starts.
TEST_F(GameItemPoolComponentTest, WithoutACollectionEffectThePoolsAreReadyWithoutThatPool) {
    pools.TreasureCollectEffectTemplate.reset();
    pools.Init();
    pools.LoadTemplate();
    queue.RunPending();
    EXPECT_TRUE(pools.IsAllPoolInited());
    EXPECT_TRUE(pools.TemplateErrors().empty());
    // The pool stays without a template and uninited, yet it neither holds back the overall answer
    // nor adds an error, unlike the treasure marker in the test before.
    EXPECT_FALSE(pools.TreasureCollectEffectPool.Inited());
}

TEST_F(GameItemPoolComponentTest, TheRulesPortAndTheCellWaitHandOutPooledViews) {
    pools.Init();
    pools.LoadTemplate();
    queue.RunPending();
    // The calls go through the interface the rules see, which the component itself implements.
    Velmora::scripts::GameLogic::IGameItemPool& port = pools;
    auto& piece = port.GetItemBlock();
    auto& treasure = port.GetBlockTreasure();
    piece.AttachItem(treasure);
    // Release runs the piece's OnRelease, which drops the treasure. The piece is then free, so the
    // next request returns the same object instead of building another.
    port.Release(piece);
    EXPECT_EQ(piece.Treasure(), nullptr);
    EXPECT_EQ(&port.GetItemBlock(), &piece);

    auto cell = pools.GetGameBoardCell<HookCell>();
    ASSERT_TRUE(cell.IsCompleted()) << "complete when returned";
    HookCell* view = cell.GetResult();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->acquired, 1);

    // The cell template carries no TestPiece. The call itself does not throw: the error is held in
    // the finished task and comes out at GetResult.
    auto wrong = pools.GetGameBoardCell<TestPiece>();
    ASSERT_TRUE(wrong.IsCompleted());
    EXPECT_THROW(wrong.GetResult(), GameItemPoolError);
}

TEST_F(GameItemPoolComponentTest, NothingPreloadedCountsAsFinished) {
    // With nothing asked for, the preload counts as finished although its progress is 0, so
    // progress alone does not tell whether work is left.
    EXPECT_TRUE(pools.IsPreloadFinished());
    EXPECT_FLOAT_EQ(pools.GetPreloadProgress(), 0.0f);
    pools.PreloadAssets();
    EXPECT_FALSE(pools.IsPreloadFinished());
    queue.RunPending();  // nobody registered that template
    // A failed load does not count as finished, even though its answer has been delivered.
    EXPECT_FALSE(pools.IsPreloadFinished());
    resources.RegisterViewTemplate("Assets/Velmora/Effects/Clear.prefab",
                                   [](engine::GameObject&) {});
    auto info = pools.PreloadAsset("Assets/Velmora/Effects/Clear.prefab");
    queue.RunPending();
    EXPECT_TRUE(info->IsLoaded());
    // One loaded asset beside the one that failed earlier gives 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(pools.GetPreloadProgress(), 0.5f);
}

TEST_F(GameItemPoolComponentTest, LateLoadAnswersAfterTheComponentIsGoneAreIgnored) {
    {
        // The inner braces destroy this component while its load answers are still in the queue.
        // Running them later must not reach into it.
        GameItemPoolComponent shortLived(container, Velmora::scripts::Asset::LoadThrough(resources),
                                         theme);
        shortLived.LoadTemplate();
    }
    EXPECT_NO_THROW(queue.RunPending());
}

TEST_F(GameItemPoolComponentTest, EntryReachesThePoolsUnderItsName) {
    GameFramework::ComponentRegistry registry;
    // The callback is run by InitCustomComponents, which is why the treasure pool is ready below
    // without a direct call to Init.
    registry.Add(Velmora::scripts::GameEntry::kGameItemPool, pools, [this] { pools.Init(); });
    Velmora::scripts::GameEntry::InitCustomComponents(registry);
    EXPECT_EQ(Velmora::scripts::GameEntry::GameItemPool, &pools);
    EXPECT_TRUE(pools.BlockTreasurePool.Inited());
    // The entry's pointer is static and refers to a member of this fixture, so it is reset before
    // the fixture goes.
    Velmora::scripts::GameEntry::Reset();
}

}  // namespace
