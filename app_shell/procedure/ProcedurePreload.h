#pragma once

#include "app_shell/procedure/StartupProcedure.h"
#include "framework/base/UserData.h"
#include "framework/events/EventBus.h"

#include <array>
#include <map>
#include <memory>
#include <string>

namespace zq_game_library::ZQ::SpriteAtlas {
class SpriteAtlasCacheInfo;
}

namespace Velmora::scripts::Procedure {

// Loads what the first screen needs: the seven data tables, the main sprite atlas, then the
// item pools' templates. The bar follows the atlas load; the step ends when everything is in
// and the pools report their preload finished. A table that cannot be loaded shows a problem
// with a retry instead of leaving the loading screen waiting.
class ProcedurePreload final : public StartupProcedure {
  public:
    using StartupProcedure::StartupProcedure;

    // The tables, in load order.
    static constexpr std::array<const char*, 7> kDataTableNames = {
        "Form",           "Theme", "Treasure",           "AdventureSummary",
        "AdventureLevel", "Audio", "BlockGenerateConfig"};
    static constexpr const char* kMainAtlasName = "SpriteAtlas_4_Main";

    // "Assets/Velmora/DataTables/" + name + ".txt".
    static std::string GetDataTableAssetName(std::string_view name);

    // Asset name to loaded, one entry per table and one for the atlas.
    const std::map<std::string, bool, std::less<>>& LoadedFlag() const { return loadedFlag_; }

  protected:
    void Enter(GameFramework::ProcedureManager& owner) override;
    void Update(GameFramework::ProcedureManager& owner) override;
    void Leave(GameFramework::ProcedureManager& owner, bool isShutdown) override;

  private:
    void LoadDataTables();
    void LoadMainAtlas();
    // True once the item pools are ready, or when this build has none.
    bool ItemPoolsReady();
    void OnPreloadFailed(const std::string& assetName, const std::string& error);
    // A downloaded table that did not load is set aside and the shipped one loaded instead;
    // false when there was no downloaded copy to blame.
    bool FallBackToShipped(const std::string& assetName, const std::string& error);
    bool IsMine(const GameFramework::UserData& userData) const;
    void SendTimedEvent(std::string_view firstName, std::string_view everyName);
    float AtlasProgress() const;

    std::map<std::string, bool, std::less<>> loadedFlag_;
    bool itemPoolLoadStarted_ = false;
    std::shared_ptr<zq_game_library::ZQ::SpriteAtlas::SpriteAtlasCacheInfo> atlasInfo_;
    std::array<GameFramework::SubscriptionToken, 3> tokens_{};
};

}  // namespace Velmora::scripts::Procedure
