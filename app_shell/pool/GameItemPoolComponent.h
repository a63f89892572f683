#pragma once

#include "app_shell/builtin/AssetLoadHelper.h"
#include "app_shell/builtin/AssetLoader.h"
#include "app_shell/pool/GameItemPool.h"
#include "app_shell/pool/IThemePrefabSource.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "game_rules/ports/IGameItemPool.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::scripts::FrameworkComponents {

// The five view pools of a game: pieces, board cells, treasure markers, score pops and
// treasure flight effects. The treasure templates are given by the scene set-up before Init;
// the other three come from the current theme through LoadTemplate. Start-up waits for
// AllPoolsInited, which fails instead of waiting for ever when a template cannot be had.
//
// Main thread only.
class GameItemPoolComponent final : public GameLogic::IGameItemPool {
  public:
    static constexpr std::size_t kCapacity = 100;
    // The asset PreloadAssets warms.
    static constexpr const char* kPreloadAssetName =
        "Assets/Quorrin2023/Prefabs_Drosk_redisign/UIGameClassicMode_binded.prefab";

    // container is this component's own object: every view is made and waits under it. All
    // three are borrowed and must outlive the component.
    GameItemPoolComponent(engine::GameObject& container, Asset::LoadAssetFunction load,
                          const IThemePrefabSource& theme);
    GameItemPoolComponent(const GameItemPoolComponent&) = delete;
    GameItemPoolComponent& operator=(const GameItemPoolComponent&) = delete;

    // Set by the scene set-up, before Init.
    std::shared_ptr<const GameFramework::ViewTemplate> BlockTreasureTemplate;
    std::shared_ptr<const GameFramework::ViewTemplate> TreasureCollectEffectTemplate;

    GameItemPool BlockPiecePool{"BlockPiece", kCapacity};
    GameItemPool BlockCellPool{"BlockCell", kCapacity};
    GameItemPool BlockTreasurePool{"BlockTreasure", kCapacity};
    GameItemPool UIGamePopScorePool{"UIGamePopScore", kCapacity};
    // Unnamed: it takes its view's name at Init.
    GameItemPool TreasureCollectEffectPool{{}, kCapacity};

    // Readies the treasure and treasure-effect pools with the scene's templates. A missing or
    // broken one is logged and counted as a template failure.
    void Init();
    // Starts the loads of the theme's three templates; each pool is readied when its own load
    // succeeds. No current theme row, a failed load or a template without its view are
    // template failures. Only the first call loads.
    void LoadTemplate();

    // Destroys the free views of every pool: views are drawn in the theme current when they
    // were built, and a restart into another theme must not hand out the old ones.
    void ReleaseAllUnused();

    // Piece, cell, treasure, treasure effect and score pop all have their template.
    bool IsAllPoolInited() const;
    // Why pools could not be readied, in the order it happened; empty while all goes well.
    const std::vector<std::string>& TemplateErrors() const { return templateErrors_; }
    // Completes when every pool is readied; fails with GameItemPoolError at the first template
    // failure (also one that happened before the call).
    engine::Task<void> AllPoolsInited();

    bool IsPreloadFinished() const { return preload_.IsAllLoaded(); }
    float GetPreloadProgress() const { return preload_.GetPreloadProgress(); }
    void PreloadAssets() { PreloadAsset(kPreloadAssetName); }
    std::shared_ptr<const Asset::AssetLoadInfo> PreloadAsset(std::string assetName) {
        return preload_.PreloadAsset(std::move(assetName), 0);
    }

    // A board cell view: complete when returned, failed when the cell pool cannot give one.
    template <class T>
    engine::Task<T*> GetGameBoardCell() {
        engine::TaskCompletionSource<T*> source;
        try {
            source.TrySetResult(&BlockCellPool.GetItem<T>());
        } catch (...) {
            source.TrySetException(std::current_exception());
        }
        return source.GetTask();
    }

    // The rules' pool port.
    GameLogic::IUIBlockPiece& GetItemBlock() override;
    void Release(GameLogic::IUIBlockPiece& piece) override;
    GameLogic::IBlockTreasure& GetBlockTreasure() override;

  private:
    enum class ThemeSlot { Piece, Cell, PopScore };

    void InitPool(GameItemPool& pool, std::shared_ptr<const GameFramework::ViewTemplate> item,
                  std::string_view typeName, const GameItemPool::ViewCheck& check);
    void OnThemeTemplateLoaded(ThemeSlot slot, const GameFramework::Asset& asset);
    void Fail(std::string error);
    void CheckAllInited();

    engine::GameObject& container_;
    Asset::LoadAssetFunction load_;
    const IThemePrefabSource& theme_;
    Asset::AssetLoadHelper preload_;
    bool templatesRequested_ = false;
    std::vector<std::string> templateErrors_;
    std::vector<engine::TaskCompletionSource<void>> waiting_;
    // Load answers check it: they may arrive after the component is gone.
    std::shared_ptr<GameItemPoolComponent*> self_ = std::make_shared<GameItemPoolComponent*>(this);
};

}  // namespace Velmora::scripts::FrameworkComponents
