/*
 * Loads what the first screen needs: the data tables, the main atlas and the item pools. Each
 * table and the atlas has an entry in loadedFlag_, false when requested and true when done; event
 * handlers and the atlas callback raise them. Update moves the bar and waits for every entry, then
 * for the theme's assets, and only then starts the pools, whose views depend on those. A failed
 * table or pool template opens a panel with Retry, which enters this step again, or Quit.
 */
#include "app_shell/procedure/ProcedurePreload.h"

#include "app_shell/account/AccountComponent.h"
#include "app_shell/builtin/SpriteAtlasCacheLoader.h"
#include "app_shell/datatable/GameDataTables.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/pool/GameItemPoolComponent.h"
#include "app_shell/procedure/ProcedureGameMain.h"
#include "app_shell/procedure/StartupTexts.h"
#include "app_shell/theme/ThemeComponent.h"
#include "app_shell/utility/AssetPathUtils.h"
#include "engine/core/Log.h"
#include "framework/base/BaseComponent.h"
#include "framework/datatable/DataTableEvents.h"
#include "framework/resource/AssetPath.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/update/ResourceUpdateManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace Velmora::scripts::Procedure {

std::string ProcedurePreload::GetDataTableAssetName(std::string_view name) {
    return AssetPathUtils::GetDataTableAsset(name);
}

void ProcedurePreload::Enter(GameFramework::ProcedureManager&) {
    // Emptied for a retry, which must wait for its own loads and start the pools' templates anew.
    loadedFlag_.clear();
    itemPoolLoadStarted_ = false;
    LoadDataTables();
    LoadMainAtlas();
    if (GameEntry::ThemeManager != nullptr) GameEntry::ThemeManager->LoadThemeIdSaved();
    Context().View.ShowStatus(StartupTexts::Loading);
    Context().View.SetProgress(0.5f);
}

void ProcedurePreload::LoadDataTables() {
    auto* tables = GameEntry::DataTable;
    auto* bus = GameEntry::Event;
    if (tables == nullptr || bus == nullptr) {
        engine::Log::Warning("ProcedurePreload - No data tables in this build; skipped.");
        // No entries have been added to loadedFlag_, so Update does not wait for tables in such a
        // build.
        return;
    }
    tokens_[0] = bus->Subscribe<GameFramework::LoadDataTableSuccessEventArgs>(
        this, "OnLoadDataTableSuccess",
        [this](const void*, const GameFramework::LoadDataTableSuccessEventArgs& args) {
            // The bus reports every table load; only those sent with this object as user data may
            // touch the flags.
            if (!IsMine(args.UserDataValue)) return;
            loadedFlag_.insert_or_assign(args.DataTableAssetName, true);
        });
    tokens_[1] = bus->Subscribe<GameFramework::LoadDataTableFailureEventArgs>(
        this, "OnLoadDataTableFailure",
        [this](const void*, const GameFramework::LoadDataTableFailureEventArgs& args) {
            if (!IsMine(args.UserDataValue)) return;
            // True means that a second load is under way. The entry stays false meanwhile, and the
            // same handlers hear how that load ends.
            if (FallBackToShipped(args.DataTableAssetName, args.ErrorMessage)) return;
            // Without its table the game cannot run: the player is told and may retry.
            if (!Context().View.IsProblemShown())
                OnPreloadFailed(args.DataTableAssetName, args.ErrorMessage);
        });
    for (const char* name : kDataTableNames) {
        const auto assetName = GetDataTableAssetName(name);
        // Set to false before the load starts, so a success reported inside the call is not
        // overwritten.
        loadedFlag_.insert_or_assign(assetName, false);
        if (!DataTables::LoadGameDataTable(*tables, name, {}, GameFramework::UserData(this))) {
            // A table no row type reads would leave start-up waiting for ever.
            OnPreloadFailed(assetName, "no row type reads this table");
            // The remaining tables are not requested. This one's entry stays false, so Update
            // cannot move on until the player retries or quits.
            return;
        }
    }
}

// Replaces a downloaded table that did not load by the one shipped with the game. Returns true
// only when the new load was started; on false the caller shows the problem. It applies to
// updatable resources under the game's asset prefix only.
bool ProcedurePreload::FallBackToShipped(const std::string& assetName, const std::string& error) {
    auto* updates = Context().Updates;
    auto* resources = GameEntry::Resource;
    auto* tables = GameEntry::DataTable;
    if (updates == nullptr || resources == nullptr || tables == nullptr ||
        resources->Mode() != GameFramework::ResourceMode::Updatable ||
        !assetName.starts_with(GameFramework::GameAssetPrefix))
        return false;
    // The event carries the full asset name but the loader wants the short table name, so each
    // known name is expanded and compared; a table outside the list is not handled.
    const auto* name =
        std::find_if(std::begin(kDataTableNames), std::end(kDataTableNames),
                     [&](const char* table) { return GetDataTableAssetName(table) == assetName; });
    if (name == std::end(kDataTableNames)) return false;
    // Only a downloaded copy is set aside; without one the shipped table itself is broken.
    if (!updates->SetAsideResource(assetName.substr(GameFramework::GameAssetPrefix.size())))
        return false;
    engine::Log::Error(
        "ProcedurePreload - Downloaded {0} did not load ({1}); the shipped one is used.", assetName,
        error);
    // Drops the text kept from the failed copy, so that the load below reads the file again.
    resources->UnloadAsset(assetName, GameFramework::AssetType::Text);
    // Sent with the same user data, or IsMine would turn the answer away and the entry would stay
    // false.
    return DataTables::LoadGameDataTable(*tables, *name, {}, GameFramework::UserData(this));
}

bool ProcedurePreload::IsMine(const GameFramework::UserData& userData) const {
    const auto* sender = std::any_cast<ProcedurePreload*>(&userData);
    return sender != nullptr && *sender == this;
}

void ProcedurePreload::LoadMainAtlas() {
    atlasInfo_.reset();
    auto* atlases = Context().Atlases;
    if (atlases == nullptr) {
        engine::Log::Warning(
            "ProcedurePreload - No atlas cache in this build; the atlas {0} is "
            "not preloaded.",
            kMainAtlasName);
        return;
    }
    // Must come before Load: set afterwards, it would undo a callback that had already run, and
    // Update would wait for ever.
    loadedFlag_.insert_or_assign(kMainAtlasName, false);
    // The answer may come inside this call (an atlas cached by an earlier launch).
    atlasInfo_ = atlases->Load(
        kMainAtlasName, Guarded([this](const std::shared_ptr<engine::SpriteAtlas>& atlas) {
            if (!atlas)
                engine::Log::Error(
                    "ProcedurePreload - The atlas {0} failed to load; screens "
                    "show without its sprites.",
                    kMainAtlasName);
            // Raised for a failed atlas as well, since start-up goes on without its sprites; only
            // tables and pools stop it.
            loadedFlag_.insert_or_assign(kMainAtlasName, true);
            SendTimedEvent("preload_main_atlas_first", "preload_main_atlas");
        }));
    if (!atlasInfo_) {
        engine::Log::Error("ProcedurePreload - The atlas {0} has no asset path.", kMainAtlasName);
        // Nothing was started for this atlas, so the entry is closed here to keep Update from
        // waiting on it.
        loadedFlag_.insert_or_assign(kMainAtlasName, true);
    }
}

// Asked by each Update that gets past the flags and the theme. The first call starts the template
// load, later ones only look at its state. Pools that cannot be used count as ready, so they do
// not hold up start-up.
bool ProcedurePreload::ItemPoolsReady() {
    auto* pools = GameEntry::GameItemPool;
    // An unset ItemPoolViewsAvailable counts as yes; only a function that returns false rules the
    // views out.
    const bool usable = pools != nullptr &&
                        (!Context().ItemPoolViewsAvailable || Context().ItemPoolViewsAvailable());
    if (!usable) {
        if (!itemPoolLoadStarted_)
            engine::Log::Warning(
                "ProcedurePreload - No item pools or no views for them in this "
                "build; skipped.");
        // Here the flag only remembers that the warning has been logged.
        itemPoolLoadStarted_ = true;
        return true;
    }
    if (!itemPoolLoadStarted_) {
        itemPoolLoadStarted_ = true;
        pools->LoadTemplate();
    }
    // A template error keeps the step from finishing. Update comes back here while the panel is
    // open, so the panel is raised only when none is shown.
    if (!pools->TemplateErrors().empty()) {
        if (!Context().View.IsProblemShown())
            OnPreloadFailed("item pools", pools->TemplateErrors().front());
        return false;
    }
    return pools->IsAllPoolInited() && pools->IsPreloadFinished();
}

float ProcedurePreload::AtlasProgress() const {
    if (atlasInfo_) return atlasInfo_->LoadProgress();
    const auto found = loadedFlag_.find(kMainAtlasName);
    // No entry means that no atlas was requested, which counts as full; otherwise the bar would
    // stay at one half.
    if (found == loadedFlag_.end()) return 1.0f;
    return found->second ? 1.0f : 0.0f;
}

// Used for tables and item pools alike; name and error are joined as "name: error" to fill the
// message.
void ProcedurePreload::OnPreloadFailed(const std::string& assetName, const std::string& error) {
    OfferChoices(fmt::format(fmt::runtime(StartupTexts::TableFailed), assetName + ": " + error),
                 {{std::string(StartupTexts::Retry),
                   [](GameFramework::ProcedureManager& owner) {
                       // The tables are read from their files again, not from what was kept.
                       if (GameEntry::Resource != nullptr)
                           for (const char* name : kDataTableNames)
                               GameEntry::Resource->UnloadAsset(GetDataTableAssetName(name),
                                                                GameFramework::AssetType::Text);
                       // Entering again runs Leave first, which drops the subscriptions, then
                       // Enter, which requests everything anew.
                       owner.ChangeState<ProcedurePreload>();
                   }},
                  {std::string(StartupTexts::Quit), [](GameFramework::ProcedureManager&) {
                       if (GameEntry::Base != nullptr) GameEntry::Base->Quit();
                   }}});
}

void ProcedurePreload::Update(GameFramework::ProcedureManager& owner) {
    // The preload owns the upper half of the bar: an atlas at 0.4 gives 0.5 + 0.5 * 0.4 = 0.7. The
    // clamp keeps the value between 0.5 and 1.
    Context().View.SetProgress(0.5f + 0.5f * std::clamp(AtlasProgress(), 0.0f, 1.0f));
    for (const auto& [name, loaded] : loadedFlag_)
        if (!loaded) return;
    // The pools' views and the first screen are drawn from the theme's sprites: after a
    // restart into another theme, the old theme's would still be at hand.
    if (GameEntry::ThemeManager != nullptr && !GameEntry::ThemeManager->ThemeAssetsReady()) return;
    // Asked last because the call itself starts the pools' templates, which must not happen before
    // the theme's assets are ready.
    if (!ItemPoolsReady()) return;
    Context().View.SetProgress(1.0f);
    owner.ChangeState<ProcedureGameMain>();
}

void ProcedurePreload::Leave(GameFramework::ProcedureManager&, bool isShutdown) {
    // The handlers capture this object and a retry subscribes again, so the old subscriptions have
    // to go first.
    UnsubscribeAll(tokens_);
    if (!isShutdown) SendTimedEvent("preload_completed_first", "preload_completed");
}

// Sends one timing under two names. It is read once, so both events carry the same value; without
// player data only the second goes out.
void ProcedurePreload::SendTimedEvent(std::string_view firstName, std::string_view everyName) {
    const auto value = std::to_string(MillisecondsSinceStart());
    // The first-time event goes out once per installation, counted in the player's data.
    if (auto* account = GameEntry::Account) {
        if (account->GetInt(firstName, 0) == 0) {
            // The count goes from 0 to 1 here, so the next call finds 1 and sends only the event
            // for every start.
            account->AddInt(firstName, 1);
            SendEvent(Context(), firstName, {{"value", value}});
        }
    }
    SendEvent(Context(), everyName, {{"value", value}});
}

}  // namespace Velmora::scripts::Procedure
