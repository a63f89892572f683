/*
 * Exercises one pool directly, with no component and no loading, and follows views from built to
 * used to free and back. Init takes the container and the template and builds the first view, so
 * it has to come before GetItem. A released view is switched off and returned under the container,
 * and the next GetItem prefers it to building a new one. The tests tell reuse from building by
 * counting builder calls, hook calls and the pool's own totals. Checks on the container's children
 * come after fixture.Frame(), which lets destroyed objects leave the scene.
 */
#include "app_shell/pool/GameItemPool.h"

#include "app_shell/pool/PoolTestViews.h"
#include "engine/scene/Scene.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using app_shell_test::HookCounter;
using app_shell_test::TestPiece;
using Velmora::scripts::FrameworkComponents::GameItemPool;
using Velmora::scripts::FrameworkComponents::GameItemPoolBehaviour;
using Velmora::scripts::FrameworkComponents::GameItemPoolError;

class GameItemPoolTest : public ::testing::Test {
  protected:
    GameItemPoolTest() {
        // The builder captures the fixture so it can count, so this template must not build views
        // after the test has ended.
        pieceTemplate = std::make_shared<const GameFramework::ViewTemplate>(
            "Assets/Velmora/Theme_4/Prefab/Block.prefab", [this](engine::GameObject& root) {
                ++built;
                root.AddComponent<TestPiece>();
            });
    }

    test_support::SceneFixture fixture;
    // The container is where free views are kept; the board stands for the place a user moves a
    // view to.
    engine::GameObject& container = fixture.scene.CreateObject("GameItemPoolComponent");
    engine::GameObject& board = fixture.scene.CreateObject("Board");
    std::shared_ptr<const GameFramework::ViewTemplate> pieceTemplate;
    int built = 0;
    // Declared last, so it is destroyed first, while the scene holding its views still exists.
    GameItemPool pool{"BlockPiece"};
};

TEST_F(GameItemPoolTest, GetTwiceGivesTwoViewsAndAReleasedOneComesBack) {
    pool.Init(container, pieceTemplate);
    // The first request takes the view built at Init and the second has to build one, which makes
    // built 2.
    TestPiece& a = pool.GetItem<TestPiece>();
    TestPiece& b = pool.GetItem<TestPiece>();
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a.acquired, 1);
    EXPECT_TRUE(a.GetComponent<GameItemPoolBehaviour>()->IsUsed());

    a.GetGameObject().SetParent(&board, false);
    pool.Release(a);
    // With b still in use, a is the one free view. Getting it again runs OnAcquire a second time
    // and leaves built and Count at 2.
    TestPiece& again = pool.GetItem<TestPiece>();
    EXPECT_EQ(&again, &a);
    EXPECT_EQ(again.acquired, 2);
    EXPECT_TRUE(again.GetComponent<GameItemPoolBehaviour>()->IsUsed());
    EXPECT_EQ(built, 2) << "no view is built while a free one waits";
    EXPECT_EQ(pool.Count(), 2u);
}

TEST_F(GameItemPoolTest, AReleasedViewIsInactiveUnderItsContainerAndReleasesOnce) {
    pool.Init(container, pieceTemplate);
    TestPiece& piece = pool.GetItem<TestPiece>();
    piece.GetGameObject().SetParent(&board, false);
    // Alpha is moved off its default so that the reset on release can be seen.
    piece.SetAlpha(0.3f);

    auto* behaviour = piece.GetComponent<GameItemPoolBehaviour>();
    // Three releases arrive by two routes, the behaviour and the pool. The first takes effect and
    // the others are ignored without an error, so released stays 1.
    behaviour->Release();
    behaviour->Release();
    pool.Release(piece);
    EXPECT_EQ(piece.released, 1);
    EXPECT_FLOAT_EQ(piece.alpha, 1.0f) << "the view's own reset ran";
    EXPECT_FALSE(behaviour->IsUsed());
    EXPECT_FALSE(piece.GetGameObject().ActiveSelf());
    EXPECT_EQ(piece.GetGameObject().Parent(), &container);
    EXPECT_EQ(behaviour->PoolContainer(), &container);
    EXPECT_EQ(pool.Count(), 1u) << "the view built at Init was the one handed out";
    EXPECT_EQ(pool.FreeCount(), 1u);
}

TEST_F(GameItemPoolTest, TheViewsOfTheRulesGoBackThroughTheirInterface) {
    pool.Init(container, pieceTemplate);
    // The caller holds nothing but the rules' interface, so Release has to find the pooled view
    // from that reference.
    Velmora::scripts::GameLogic::IUIBlockPiece& piece =
        pool.GetItem<Velmora::scripts::GameLogic::IUIBlockPiece>();
    pool.Release(piece);
    EXPECT_FALSE(piece.Active());
    EXPECT_EQ(&pool.GetItem<Velmora::scripts::GameLogic::IUIBlockPiece>(), &piece);
}

TEST_F(GameItemPoolTest, MisuseFailsWithAClearMessage) {
    EXPECT_FALSE(pool.Inited());
    try {
        pool.GetItemObject();
        FAIL() << "no template";
    } catch (const GameItemPoolError& e) {
        EXPECT_STREQ(e.what(), "GameItemPool 'BlockPiece' - GetItem failed. No template");
    }
    // The failed GetItem above leaves the pool usable, so this Init succeeds; the second one is
    // refused.
    pool.Init(container, pieceTemplate);
    EXPECT_THROW(pool.Init(container, pieceTemplate), GameItemPoolError);
    // A view the pool did not make, and a view of another type.
    EXPECT_THROW(pool.Release(board), GameItemPoolError);
    // The pool's views carry no TestTreasure. The view picked for the request must be free again
    // when the error is thrown, or each wrong request would use one up.
    EXPECT_THROW(pool.GetItem<app_shell_test::TestTreasure>(), GameItemPoolError);
    EXPECT_EQ(pool.FreeCount(), pool.Count()) << "the unsuitable view went back";
}

TEST_F(GameItemPoolTest, ATemplateThatCannotMakeItsViewLeavesThePoolUninited) {
    GameItemPool checked{"BlockPiece"};
    auto lacksPiece = std::make_shared<const GameFramework::ViewTemplate>(
        "Assets/Velmora/Plain.prefab",
        [](engine::GameObject& root) { root.AddComponent<HookCounter>(); });
    // The last argument is a check run on a built view. HookCounter is not a TestPiece, so it
    // returns false and Init throws.
    EXPECT_THROW(checked.Init(container, lacksPiece, {},
                              [](const engine::GameObject& view) {
                                  return view.GetComponent<TestPiece>() != nullptr;
                              }),
                 GameItemPoolError);
    EXPECT_FALSE(checked.Inited());
    // This builder throws when its root object already exists, so the pool has a half-made view to
    // clear away.
    auto throwing = std::make_shared<const GameFramework::ViewTemplate>(
        "Assets/Velmora/Broken.prefab",
        [](engine::GameObject&) { throw std::runtime_error("no sprite"); });
    EXPECT_THROW(checked.Init(container, throwing), std::runtime_error);
    EXPECT_FALSE(checked.Inited());
    fixture.Frame();
    EXPECT_EQ(container.ChildCount(), 0u) << "nothing half made is left behind";
    // Failed attempts do not count as the one allowed Init, so the same pool can still be set up
    // with a good template.
    checked.Init(container, pieceTemplate);
    EXPECT_TRUE(checked.Inited());
}

TEST_F(GameItemPoolTest, AnUnnamedPoolTakesItsTypeName) {
    GameItemPool unnamed;
    // The third argument supplies the name when the constructor was given none.
    unnamed.Init(container, pieceTemplate, "TreasureCollectEffect");
    EXPECT_EQ(unnamed.PoolName(), "TreasureCollectEffect");
}

TEST_F(GameItemPoolTest, FreeViewsBeyondCapacityAreDestroyedAndOnesInUseNever) {
    GameItemPool small{"BlockCell", 2};
    small.Init(container, pieceTemplate);
    std::vector<TestPiece*> out;
    for (int i = 0; i < 4; ++i)
        out.push_back(&small.GetItem<TestPiece>());
    EXPECT_EQ(small.Count(), 4u) << "views beyond capacity are still handed out";
    // The loop below may destroy views, so this one is watched through a weak reference, which can
    // tell that its target is gone.
    engine::WeakRef<TestPiece> last = *out.back();
    for (TestPiece* piece : out)
        small.Release(*piece);
    // With capacity 2 and four views out, nothing is destroyed while they are in use. Once all
    // four are back, Count has dropped from 4 to 2, and the view released last is among those
    // kept.
    EXPECT_EQ(small.Count(), 2u);
    EXPECT_EQ(small.FreeCount(), 2u);
    fixture.Frame();
    EXPECT_EQ(container.ChildCount(), 2u);
    EXPECT_TRUE(last) << "the most recently used stay";
}

TEST_F(GameItemPoolTest, AViewDestroyedByTheSceneIsReplacedAndAGonePoolIsNoDanger) {
    pool.Init(container, pieceTemplate);
    TestPiece& piece = pool.GetItem<TestPiece>();
    pool.Release(piece);
    // Both free views go with their container's children.
    for (std::size_t i = container.ChildCount(); i-- > 0;)
        fixture.scene.Destroy(container.Child(i));
    // The frame completes the destruction. The scene did this without telling the pool, so the
    // next GetItem must notice that its free view is dead and build another: one at Init plus one
    // now makes built 2.
    fixture.Frame();
    TestPiece& fresh = pool.GetItem<TestPiece>();
    EXPECT_TRUE(fresh.IsAlive());
    EXPECT_NE(&fresh, &piece);
    EXPECT_EQ(built, 2);

    auto gone = std::make_unique<GameItemPool>("Temp");
    gone->Init(container, pieceTemplate);
    TestPiece& orphan = gone->GetItem<TestPiece>();
    // Under the board the view is no longer a child of the container, and it is still in use, yet
    // destroying the pool must take it along.
    orphan.GetGameObject().SetParent(&board, false);
    engine::WeakRef<TestPiece> orphanRef = orphan;
    gone.reset();
    EXPECT_FALSE(orphanRef) << "the pool's views go with it";
}

}  // namespace
