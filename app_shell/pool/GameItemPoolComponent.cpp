/*
 * Readies the game's view pools and tells waiting start-up code when they are all usable or that
 * one failed. Init uses the scene's templates, while LoadTemplate requests the theme's; both end
 * in InitPool, in whatever order the answers arrive. Each success checks whether the set is
 * complete and each failure goes through Fail, and these two settle the tasks given out by
 * AllPoolsInited. Recorded errors are never cleared, so after one failure each later wait fails as
 * well.
 */
#include "app_shell/pool/GameItemPoolComponent.h"

#include "engine/core/Log.h"
#include "game_rules/ports/IBlockTreasure.h"
#include "game_rules/ports/IUIBlockPiece.h"

#include <fmt/format.h>

#include <exception>

namespace Velmora::scripts::FrameworkComponents {

namespace {

// Serves as a pool's view check: run on the trial view, it turns a template without the needed
// interface into an Init failure rather than one at the first GetItem.
template <class T>
bool Has(const engine::GameObject& view) {
    return view.GetComponent<T>() != nullptr;
}

}  // namespace

GameItemPoolComponent::GameItemPoolComponent(engine::GameObject& container,
                                             Asset::LoadAssetFunction load,
                                             const IThemePrefabSource& theme)
    : container_(container), load_(std::move(load)), theme_(theme), preload_(load_) {}

void GameItemPoolComponent::Init() {
    InitPool(BlockTreasurePool, BlockTreasureTemplate, "BlockTreasure",
             Has<GameLogic::IBlockTreasure>);
    // The collection flight belongs to the Adventure screen; a build without it has no such
    // view, and Classic does not wait for one.
    if (TreasureCollectEffectTemplate)
        InitPool(TreasureCollectEffectPool, TreasureCollectEffectTemplate, "TreasureCollectEffect",
                 {});
}

void GameItemPoolComponent::LoadTemplate() {
    if (templatesRequested_) return;
    // Set before the theme is looked up, so a call that finds no theme row also uses up the one
    // attempt.
    templatesRequested_ = true;
    const std::optional<ThemePrefabs> prefabs = theme_.CurrentThemePrefabs();
    if (!prefabs) {
        Fail("GameItemPoolComponent - LoadTemplate failed. No current theme row");
        return;
    }
    // Each answer goes to the pool of its own request, so two columns naming one asset still
    // ready both pools.
    const std::pair<ThemeSlot, const std::string*> requests[] = {
        {ThemeSlot::Cell, &prefabs->GameCellUnderPrefab},
        {ThemeSlot::Piece, &prefabs->BlockPrefab},
        {ThemeSlot::PopScore, &prefabs->PopScorePrefab}};
    for (const auto& [slot, assetName] : requests) {
        GameFramework::LoadAssetCallbacks callbacks;
        // The callbacks hold only this weak handle, which expires with the component; a late
        // answer then does nothing.
        std::weak_ptr<GameItemPoolComponent*> self = self_;
        // The slot is copied into the callback, because the loop variable is gone by the time a
        // later answer arrives.
        callbacks.Success = [self, slot = slot](const std::string&,
                                                const GameFramework::Asset& asset, double,
                                                const GameFramework::UserData&) {
            if (auto alive = self.lock()) (*alive)->OnThemeTemplateLoaded(slot, asset);
        };
        callbacks.Failure = [self](const std::string& name, const std::string& error,
                                   const GameFramework::UserData&) {
            if (auto alive = self.lock())
                (*alive)->Fail(fmt::format(
                    "GameItemPoolComponent - Template '{0}' failed to load: {1}", name, error));
        };
        load_(*assetName, GameFramework::AssetType::ViewTemplate, std::move(callbacks), *prefabs);
    }
}

void GameItemPoolComponent::OnThemeTemplateLoaded(ThemeSlot slot,
                                                  const GameFramework::Asset& asset) {
    const auto* found = std::get_if<std::shared_ptr<const GameFramework::ViewTemplate>>(&asset);
    // An asset of another kind becomes a null template, which InitPool reports as a failure like a
    // missing one.
    std::shared_ptr<const GameFramework::ViewTemplate> item = found ? *found : nullptr;
    switch (slot) {
        case ThemeSlot::Piece:
            InitPool(BlockPiecePool, item, "UIBlockPiece", Has<GameLogic::IUIBlockPiece>);
            break;
        case ThemeSlot::Cell:
            // Cells and score pops are readied without a view check, so a template lacking the
            // requested component shows up only when GetItem throws.
            InitPool(BlockCellPool, item, "GameBoardCell", {});
            break;
        case ThemeSlot::PopScore:
            InitPool(UIGamePopScorePool, item, "UIGamePopScore", {});
            break;
    }
}

void GameItemPoolComponent::InitPool(GameItemPool& pool,
                                     std::shared_ptr<const GameFramework::ViewTemplate> item,
                                     std::string_view typeName,
                                     const GameItemPool::ViewCheck& check) {
    // A pool that is already ready keeps its template; the new one is dropped without an error.
    if (pool.Inited()) return;
    if (!item) {
        // The treasure effect pool has no name until its Init, so the type name stands in for it
        // in the message.
        Fail(fmt::format("GameItemPoolComponent - Pool '{0}' has no template",
                         pool.PoolName().empty() ? typeName : pool.PoolName()));
        return;
    }
    try {
        pool.Init(container_, std::move(item), typeName, check);
    } catch (const std::exception& e) {
        // A pool whose Init threw stays uninitialised, so the error is recorded and waiting tasks
        // fail now instead of hanging.
        Fail(e.what());
        return;
    }
    CheckAllInited();
}

void GameItemPoolComponent::ReleaseAllUnused() {
    // Pools not yet readied hold nothing and release nothing, so this may be called at any time.
    for (GameItemPool* pool : {&BlockPiecePool, &BlockCellPool, &BlockTreasurePool,
                               &TreasureCollectEffectPool, &UIGamePopScorePool})
        pool->ReleaseAllUnused();
}

bool GameItemPoolComponent::IsAllPoolInited() const {
    for (const GameItemPool* pool : {&BlockPiecePool, &BlockCellPool, &BlockTreasurePool,
                                     &TreasureCollectEffectPool, &UIGamePopScorePool}) {
        // Must match the condition in Init: without this template that pool is never readied, and
        // waiting for it would never end. Four ready pools are then enough; with the template, all
        // five are needed.
        if (pool == &TreasureCollectEffectPool && !TreasureCollectEffectTemplate) continue;
        if (!pool->Inited()) return false;
    }
    return true;
}

engine::Task<void> GameItemPoolComponent::AllPoolsInited() {
    engine::TaskCompletionSource<void> source;
    // Errors are tested first, so a failure is reported even if the pools have all become ready
    // since. A task is queued only while there is no error and some pool is still missing.
    if (!templateErrors_.empty())
        source.TrySetException(std::make_exception_ptr(GameItemPoolError(templateErrors_.front())));
    else if (IsAllPoolInited())
        source.TrySetResult();
    else
        waiting_.push_back(source);
    return source.GetTask();
}

void GameItemPoolComponent::Fail(std::string error) {
    engine::Log::Error("{0}", error);
    templateErrors_.push_back(std::move(error));
    // The list is moved out before any task is settled, so code that resumes and calls
    // AllPoolsInited again cannot change the vector being looped over. Tasks queue up only while
    // no error exists, so it is the first failure that empties the list; later ones are just
    // logged and recorded.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& source : waiting)
        source.TrySetException(std::make_exception_ptr(GameItemPoolError(templateErrors_.back())));
}

void GameItemPoolComponent::CheckAllInited() {
    // Called after each readied pool; only the one that completes the set gets past this line.
    if (!IsAllPoolInited()) return;
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& source : waiting)
        source.TrySetResult();
}

GameLogic::IUIBlockPiece& GameItemPoolComponent::GetItemBlock() {
    // Throws GameItemPoolError while the piece pool is not ready, so callers should have awaited
    // AllPoolsInited.
    return BlockPiecePool.GetItem<GameLogic::IUIBlockPiece>();
}

void GameItemPoolComponent::Release(GameLogic::IUIBlockPiece& piece) {
    // The interface is not itself a component; the pool finds the view's object by a dynamic cast
    // and throws if the piece is not one.
    BlockPiecePool.Release(piece);
}

GameLogic::IBlockTreasure& GameItemPoolComponent::GetBlockTreasure() {
    return BlockTreasurePool.GetItem<GameLogic::IBlockTreasure>();
}

}  // namespace Velmora::scripts::FrameworkComponents
