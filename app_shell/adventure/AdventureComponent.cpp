/*
 * Prepares one resource package in the background, fetches its files by tag, loads covers,
 * pictures and level files from it, looks up adventure rows and keeps the player's current
 * challenge in the settings store. Work that spans frames runs as coroutines; those nobody awaits
 * are held in routines_ by Keep and answer, if at all, through callbacks. Init must come before
 * package work, since package_ is null until PreparePackage makes it, and InitAdventure before
 * summary lookups, which find nothing without its table. PreparePackage sets manifestReady_, the
 * flag that the waiting routines poll once a frame.
 */
#include "app_shell/adventure/AdventureComponent.h"

#include "app_shell/adventure/AdventurePackageHost.h"
#include "app_shell/analytics/IAnalyticsEventSink.h"
#include "app_shell/datatable/DRAdventureLevel.h"
#include "app_shell/datatable/DRAdventureSummary.h"
#include "app_shell/utility/IDateTimeClock.h"
#include "engine/async/Delay.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Stopwatch.h"
#include "engine/render/Sprite.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/package/ResourcePackage.h"
#include "framework/settings/SettingsStore.h"
#include "game_rules/GameConstant.h"
#include "game_rules/records/JsonConvertHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace Velmora::scripts::FrameworkComponents {

namespace {

constexpr int kParallel = 3;
constexpr int kRetries = 3;

GameFramework::DownloaderOptions DownloadOptions() {
    return {kParallel, kRetries, AdventureComponent::kRequestTimeout};
}

std::string Outcome(bool success) {
    return success ? "success" : "failure";
}

// The parameters of a "download" event of one adventure's files.
std::vector<std::pair<std::string, std::string>> FilesEvent(std::string type, bool success,
                                                            int adventureId, std::uint64_t size,
                                                            std::int64_t milliseconds) {
    // The time goes under "value", the key the events of PreparePackage use too, and numbers
    // become text because a parameter is a pair of strings.
    return {{"type", std::move(type)},
            {"success", Outcome(success)},
            {"adventure_id", std::to_string(adventureId)},
            {"size", std::to_string(size)},
            {"value", std::to_string(milliseconds)}};
}

// The order matters: callers take the first tag to ask whether the manifest has this adventure at
// all. "LevelConfig" is the same for every id, so in front it could answer yes for an adventure
// that is not there. Id 7 gives "Adventure_7", "LevelConfig".
std::vector<std::string> AdventureTags(int adventureId) {
    return {"Adventure_" + std::to_string(adventureId), "LevelConfig"};
}

}  // namespace

AdventureComponent::AdventureComponent(Services services) : services_(std::move(services)) {
    // Without a Base no hook is set, and settings are saved on pause only if someone calls
    // OnApplicationPause.
    if (services_.Base != nullptr)
        pauseHook_ = services_.Base->AddPauseHook([this] { OnApplicationPause(true); });
}

// Defined here because the header only declares ResourcePackage, and unique_ptr needs the whole
// type to delete it. Members go in reverse order of declaration, so the kept routines are
// destroyed before the groups_ and package_ they use; keep routines_ declared after both.
AdventureComponent::~AdventureComponent() = default;

// Owns a routine until it ends. Finished routines are swept out only when the next one arrives, so
// an exception thrown after a wait is logged at that later call, not when it happens.
void AdventureComponent::Keep(engine::Task<void> routine) {
    // A routine that ended by an exception must not end unheard.
    const auto settle = [](engine::Task<void>& task) {
        try {
            task.GetResult();
        } catch (const std::exception& e) {
            engine::Log::Error("AdventureComponent - {0}", e.what());
        }
    };
    // Each finished task is settled once, just before it is erased; erasing it first would lose
    // its exception.
    std::erase_if(routines_, [&settle](engine::Task<void>& task) {
        if (!task.IsCompleted()) return false;
        settle(task);
        return true;
    });
    // A routine that ended without waiting is settled at once and never stored.
    if (routine.IsCompleted()) {
        settle(routine);
        return;
    }
    routines_.push_back(std::move(routine));
}

void AdventureComponent::SendDownloadEvent(
    std::vector<std::pair<std::string, std::string>> params) {
    services_.Analytics.OnEvent("download", params);
}

void AdventureComponent::Init() {
    // The flag is set before the routine starts and is never reset, so a second call cannot
    // replace package_ under running routines. A failed preparation is therefore not tried again
    // in this run.
    if (initStarted_) return;
    initStarted_ = true;
    Keep(PreparePackage());
}

// Three steps in a fixed order: initialize the package, ask for the version, update the manifest
// to that version. Each sends its own event before its result is tested, so failures are reported
// as well as successes.
engine::Task<void> AdventureComponent::PreparePackage() {
    GameFramework::PackageServices packageServices{services_.Http, services_.Event,
                                                   services_.Loop.Queue(), services_.Renderer};
    package_ = std::make_unique<GameFramework::ResourcePackage>(kPackageName, packageServices,
                                                                services_.CacheFolder);
    engine::SteadyStopwatch stopwatch;
    stopwatch.Restart();
    GameFramework::PackageOperation init;
    // Named, not temporaries in the awaited call: g++ 12 destroys such temporaries twice.
    if (services_.EditorSimulate) {
        GameFramework::EditorSimulateModeParameters simulate{services_.SimulateFolder};
        auto initializing = package_->InitializeAsync(std::move(simulate));
        init = co_await std::move(initializing);
    } else {
        GameFramework::HostPlayModeParameters host =
            AdventureHostParameters(services_.StreamingAssets);
        auto initializing = package_->InitializeAsync(std::move(host));
        init = co_await std::move(initializing);
    }
    SendDownloadEvent({{"type", "init_adventure_package"},
                       {"success", Outcome(init.Succeeded)},
                       {"value", std::to_string(stopwatch.ElapsedMilliseconds())}});
    if (!init.Succeeded) {
        engine::Log::Error("资源包初始化失败：{0}", init.Error);
        co_return;
    }
    engine::Log::Info("资源包初始化成功！");

    // Restarted for each step, so an event carries the time of its own step and not the sum so
    // far.
    stopwatch.Restart();
    const auto version = co_await package_->RequestPackageVersionAsync(true, kRequestTimeout);
    SendDownloadEvent({{"type", "update_adventure_version"},
                       {"success", Outcome(version.Succeeded)},
                       {"value", std::to_string(stopwatch.ElapsedMilliseconds())}});
    if (!version.Succeeded) {
        // Offline: what the cache kept from earlier runs still plays.
        engine::Log::Warning(
            "AdventureComponent - No package version from the server ({0}); "
            "going on with version '{1}'.",
            version.Error, package_->GetPackageVersion());
        manifestReady_ = true;
        co_return;
    }
    stopwatch.Restart();
    const auto manifest = co_await package_->UpdatePackageManifestAsync(version.PackageVersion,
                                                                        true, kRequestTimeout);
    SendDownloadEvent({{"type", "update_adventure_manifest"},
                       {"success", Outcome(manifest.Succeeded)},
                       {"value", std::to_string(stopwatch.ElapsedMilliseconds())}});
    // Unlike a failed version request, a failure here leaves manifestReady_ false. Later waits
    // then run to their timeout, and the ready checks and LoadAdventureCover answer with false or
    // null for the rest of the run.
    if (manifest.Succeeded) {
        manifestReady_ = true;
    } else {
        engine::Log::Error("AdventureComponent - The manifest was not updated: {0}",
                           manifest.Error);
    }
}

// Returns in the same way for ready and for timed out, so callers must test manifestReady_
// afterwards. Unscaled time keeps the wait moving when game time is slowed or stopped. The timeout
// can be overrun by a frame: with 3.0 and frames of 0.5 s, the sixth frame reaches 3.0, which
// still passes the test, and the seventh ends the wait at 3.5.
engine::Task<void> AdventureComponent::WaitPackageManifestUpdateCompleted(double timeout) {
    double waited = 0;
    while (!manifestReady_ && waited <= timeout) {
        co_await engine::NextFrame();
        waited += services_.Loop.GetTime().UnscaledDeltaTime();
    }
}

// The list must not be empty, and its first tag must be the adventure's own, since that one is
// looked up in the manifest.
bool AdventureComponent::HasNothingToDownload(const std::vector<std::string>& tags) {
    if (!package_ || !package_->InitializeSucceeded()) return false;
    // A manifest without the adventure (a first start offline) has nothing to download, but
    // nothing to play either.
    if (!package_->HasFilesWithTags({tags.front()})) return false;
    // This downloader is made only for its count and never begun.
    return package_->CreateResourceDownloader(tags, DownloadOptions())->TotalDownloadCount() == 0;
}

void AdventureComponent::CheckResourceReady(int adventureId, std::function<void(bool)> callback) {
    Keep(CheckResourceReadyRoutine(adventureId, std::move(callback)));
}

// Only asks and downloads nothing. The callback gets false when the manifest is still not ready
// after the wait. The parameters are values because the routine goes on after the caller has
// returned.
engine::Task<void> AdventureComponent::CheckResourceReadyRoutine(
    int adventureId, std::function<void(bool)> callback) {
    co_await WaitPackageManifestUpdateCompleted(kManifestWaitSeconds);
    const bool ready = manifestReady_ && HasNothingToDownload(AdventureTags(adventureId));
    if (callback) callback(ready);
}

void AdventureComponent::StartDownloadResource(int adventureId,
                                               std::function<void(int, bool)> callback,
                                               std::function<void(float)> updateDownloadProgress) {
    Keep(StartDownloadRoutine(adventureId, std::move(callback), std::move(updateDownloadProgress)));
}

engine::Task<void> AdventureComponent::StartDownloadRoutine(int adventureId,
                                                            std::function<void(int, bool)> callback,
                                                            std::function<void(float)> progress) {
    // Does not wait for the manifest. Before the package is initialized the callback gets false at
    // once, and no group entry is made.
    if (!package_ || !package_->InitializeSucceeded()) {
        if (callback) callback(adventureId, false);
        co_return;
    }
    auto downloader =
        package_->CreateResourceDownloader(AdventureTags(adventureId), DownloadOptions());
    // A count of zero is not enough, as an adventure missing from the manifest has zero files too.
    // That case falls through to the download below and ends there as a failure. This short way
    // out sends no event.
    if (downloader->TotalDownloadCount() == 0 &&
        package_->HasFilesWithTags({AdventureTags(adventureId).front()})) {
        groups_[adventureId] = {GetAdventureResourceGroupName(adventureId), 1.0f, true};
        if (callback) callback(adventureId, true);
        co_return;
    }
    auto& group = groups_[adventureId];
    // Overwrites what an earlier try left, so a repeated download shows 0 again.
    group = {GetAdventureResourceGroupName(adventureId), 0.0f, false};
    auto* raw = downloader.get();
    // One failed file cancels the rest, since the adventure is of use only when complete. The raw
    // pointer holds because this handler is stored in the downloader it points to.
    downloader->OnDownloadError = [raw](const GameFramework::DownloadError&) {
        raw->CancelDownload();
    };
    downloader->OnDownloadProgress = [this, adventureId,
                                      progress](const GameFramework::DownloadProgress& now) {
        // Nothing to fetch counts as complete and avoids a division by zero. Otherwise 3 of 12
        // bytes give 0.25.
        const float share = now.TotalDownloadBytes == 0
                                ? 1.0f
                                : static_cast<float>(now.CurrentDownloadBytes) /
                                      static_cast<float>(now.TotalDownloadBytes);
        // Looked up by id each time: DeleteAdventureResource may clear groups_ during the
        // download, which would leave a kept reference dangling.
        groups_[adventureId].Progress = share;
        if (progress) progress(share);
    };
    engine::SteadyStopwatch stopwatch;
    stopwatch.Restart();
    // Begun only after both handlers are set, so that no early error or progress goes unheard.
    downloader->BeginDownload();
    // An adventure the manifest does not have (offline first start) cannot succeed.
    const bool downloaded = co_await downloader->WaitAsync();
    const bool success =
        downloaded && package_->HasFilesWithTags({AdventureTags(adventureId).front()});
    // After a failure Progress keeps its last share, say 0.25, so Done is what tells success.
    groups_[adventureId].Done = success;
    SendDownloadEvent(FilesEvent("adventure", success, adventureId,
                                 downloader->TotalDownloadBytes(),
                                 stopwatch.ElapsedMilliseconds()));
    if (callback) callback(adventureId, success);
}

// Has a side effect: an answer of false also starts fetching the files in the background. Callers
// learn the outcome by asking again.
bool AdventureComponent::IsResourceReady(int adventureId) {
    // Only the adventure's own tag counts here, without the "LevelConfig" that CheckResourceReady
    // also asks for.
    const std::vector<std::string> tags = {"Adventure_" + std::to_string(adventureId)};
    if (manifestReady_ && HasNothingToDownload(tags)) return true;
    Keep(IsResourceReadyRoutine(adventureId));
    return false;
}

// Reports to nobody: no callback, no event, no group entry, and the result of the wait is dropped.
engine::Task<void> AdventureComponent::IsResourceReadyRoutine(int adventureId) {
    if (!package_ || !package_->InitializeSucceeded()) co_return;
    auto downloader = package_->CreateResourceDownloader(
        {"Adventure_" + std::to_string(adventureId)}, DownloadOptions());
    downloader->BeginDownload();
    co_await downloader->WaitAsync();
}

// An unknown id throws here, straight to the caller. Thrown inside the routine, it would only
// reach the log through Keep.
void AdventureComponent::LoadAdventureCover(
    int adventureId, std::function<void(std::shared_ptr<engine::Sprite>)> callback) {
    if (GetAdventureSummary(adventureId) == nullptr)
        throw std::out_of_range(
            fmt::format("Can not find adventure summary with id:{0}", adventureId));
    Keep(LoadCoverRoutine(adventureId, std::move(callback)));
}

engine::Task<void> AdventureComponent::LoadCoverRoutine(
    int adventureId, std::function<void(std::shared_ptr<engine::Sprite>)> callback) {
    co_await WaitPackageManifestUpdateCompleted(kManifestWaitSeconds);
    // Looked up again after the wait, so that no row pointer is carried across frames.
    const auto* summary = GetAdventureSummary(adventureId);
    if (!manifestReady_ || !package_ || summary == nullptr) {
        if (callback) callback(nullptr);
        co_return;
    }
    // Copied before the download suspends the routine, so the row is not needed afterwards.
    const std::string coverPath = summary->CoverAssetPath();
    auto downloader = package_->CreateResourceDownloader(
        {"Adventure_Cover_" + std::to_string(adventureId)}, DownloadOptions());
    // A cover already in the cache goes straight to loading and sends no event.
    if (downloader->TotalDownloadCount() > 0) {
        engine::SteadyStopwatch stopwatch;
        stopwatch.Restart();
        downloader->BeginDownload();
        const bool success = co_await downloader->WaitAsync();
        SendDownloadEvent(FilesEvent("adventure_cover", success, adventureId,
                                     downloader->TotalDownloadBytes(),
                                     stopwatch.ElapsedMilliseconds()));
        if (!success) {
            if (callback) callback(nullptr);
            co_return;
        }
    }
    auto sprite = co_await package_->LoadSpriteAsync(coverPath);
    if (callback) callback(std::move(sprite));
}

// Neither waits for the manifest nor downloads. It uses an address built from the id,
// "adventure_cover_3" for 3, and not the path in the table, so it works without InitAdventure.
// Before Init it gives null. The caller owns the task, as it does not pass through Keep.
engine::Task<std::shared_ptr<engine::Sprite>> AdventureComponent::LoadAdventureCoverAsync(
    int adventureId) {
    if (!package_) co_return nullptr;
    std::string address = "adventure_cover_" + std::to_string(adventureId);
    auto loading = package_->LoadSpriteAsync(std::move(address));
    co_return co_await std::move(loading);
}

// Before the package is initialized the callback runs with null inside this very call, so callers
// must be ready for an answer before it returns.
void AdventureComponent::LoadAdventureImage(
    const std::string& assetPath, std::function<void(std::shared_ptr<engine::Sprite>)> callback) {
    if (!package_ || !package_->InitializeSucceeded()) {
        if (callback) callback(nullptr);
        return;
    }
    Keep(LoadImageRoutine(assetPath, std::move(callback)));
}

// The path is taken by value, since the caller's string may be gone when the routine resumes.
engine::Task<void> AdventureComponent::LoadImageRoutine(
    std::string assetPath, std::function<void(std::shared_ptr<engine::Sprite>)> callback) {
    auto sprite = co_await package_->LoadSpriteAsync(std::move(assetPath));
    if (callback) callback(std::move(sprite));
}

// As this is a coroutine, the exception for an unknown adventure travels in the task and appears
// when that is awaited, not at the call.
engine::Task<std::optional<GameLogic::AdventureGameLevelConfig>>
AdventureComponent::GetGameLevelConfig(AdventureLevelState state) {
    const auto* summary = GetAdventureSummary(state.adventureId);
    if (summary == nullptr)
        throw std::out_of_range(
            fmt::format("Can not find adventure summary with id:{0}", state.adventureId));
    const std::string path = summary->GetConfigAssetPath(state.levelId);
    if (!package_) co_return std::nullopt;
    const auto text = co_await package_->LoadTextAssetAsync(path);
    if (!text || text->empty()) co_return std::nullopt;
    // Only the parsing is guarded: a damaged level file is logged and becomes none, while an
    // unknown adventure still throws.
    try {
        co_return GameLogic::JsonConvertHelper::ToObject<GameLogic::AdventureGameLevelConfig>(
            *text);
    } catch (const std::exception& e) {
        engine::Log::Error("AdventureComponent - {0} does not read: {1}", path, e.what());
        co_return std::nullopt;
    }
}

void AdventureComponent::DeleteAdventureResource() {
    // Ends every pointer that GetAdventureResourceGroup gave out, so callers should ask again and
    // not keep one. manifestReady_ stays as it was.
    groups_.clear();
    if (package_) package_->ClearAllCacheFiles();
}

// Points into groups_, so progress shows through it as it changes. A std::map keeps it valid while
// other adventures are added.
const AdventureResourceGroup* AdventureComponent::GetAdventureResourceGroup(int adventureId) const {
    const auto found = groups_.find(adventureId);
    return found == groups_.end() ? nullptr : &found->second;
}

// Lower case, "adventure_4", unlike the package tag "Adventure_4"; the two are not
// interchangeable.
std::string AdventureComponent::GetAdventureResourceGroupName(int adventureId) {
    return "adventure_" + std::to_string(adventureId);
}

// The summary table is fetched once and held, whereas LevelTable asks the manager at each call.
// Until this has run, GetAdventureSummary gives null for every id, so LoadAdventureCover and
// GetGameLevelConfig throw.
void AdventureComponent::InitAdventure() {
    adventureTable_ = services_.DataTable.GetDataTable<DataTables::DRAdventureSummary>();
    if (!adventureTable_) engine::Log::Error("AdventureComponent - No AdventureSummary table.");
}

const DataTables::DRAdventureSummary* AdventureComponent::GetAdventureSummary(
    int adventureId) const {
    if (!adventureTable_) return nullptr;
    const auto rows = adventureTable_->GetAllDataRows();
    // Should two rows share an id, the first one counts.
    const auto found = std::find_if(rows.begin(), rows.end(), [adventureId](const auto& row) {
        return row.Id() == adventureId;
    });
    return found == rows.end() ? nullptr : &*found;
}

std::shared_ptr<const GameFramework::DataTable<DataTables::DRAdventureLevel>>
AdventureComponent::LevelTable() const {
    return services_.DataTable.GetDataTable<DataTables::DRAdventureLevel>();
}

std::vector<const DataTables::DRAdventureLevel*> AdventureComponent::GetAdventureLevels(
    int adventureId) const {
    if (adventureId <= 0) {
        const auto* current = CurrentAdventure();
        // Empty when no current adventure was set, and also when the table has no row for it.
        if (current == nullptr) return {};
        adventureId = current->Id();
    }
    std::vector<const DataTables::DRAdventureLevel*> levels;
    // The table lives on in the manager for as long as the game has it loaded.
    if (const auto table = LevelTable()) {
        for (const auto& row : table->GetAllDataRows())
            if (row.AdventureId() == adventureId) levels.push_back(&row);
    }
    return levels;
}

// Follows SetCurrentAdventureRow only. SetCurrentAdventure, despite its name, writes the stored
// challenge and leaves this id alone.
const DataTables::DRAdventureSummary* AdventureComponent::CurrentAdventure() const {
    return currentAdventureId_ ? GetAdventureSummary(*currentAdventureId_) : nullptr;
}

// Reading can write: a record that is absent or does not read is replaced by a new one for
// adventure 1 and saved, so the next call finds the same CreateAt. The result is a copy, and
// changes to it last only if saved.
AdventureChallengeInfo AdventureComponent::GetCurrentAdventureChallengeInfo() {
    if (const auto value = services_.Setting.GetObject(kCurrentChallengeInfoKey)) {
        if (auto stored = AdventureChallengeInfo::FromJson(*value)) return *stored;
        engine::Log::Error("AdventureComponent - The stored {0} does not read; a new one starts.",
                           kCurrentChallengeInfoKey);
    }
    AdventureChallengeInfo info(1, services_.Clock.UtcNow());
    SaveCurrentAdventureChallengeInfo(info);
    return info;
}

void AdventureComponent::SaveCurrentAdventureChallengeInfo(const AdventureChallengeInfo& info) {
    services_.Setting.SetObject(kCurrentChallengeInfoKey, info.ToJson());
    services_.Setting.Save();
}

void AdventureComponent::StartAdventureChallenge(AdventureChallengeInfo* info) {
    // The test for Started keeps a second call from moving the end of a running challenge.
    if (info == nullptr || info->Started) return;
    // One clock reading serves both times, so they lie exactly the set span apart: a start at
    // 2026-12-22T19:00:00Z ends at 2026-12-29T19:00:00Z.
    const auto now = services_.Clock.UtcNow();
    info->Started = true;
    info->StartAt = now;
    info->ExpireAt = now + GameLogic::GameConstant::AdventureChallengeExpireTime;
    SaveCurrentAdventureChallengeInfo(*info);
}

// With the record gone, the next GetCurrentAdventureChallengeInfo begins again at adventure 1.
void AdventureComponent::ClearCurrentAdventureChallengeInfo() {
    services_.Setting.Remove(kCurrentChallengeInfoKey);
}

// The next adventure is strictly id + 1. With rows 1, 2 and 4, adventure 2 has no next one. The
// record is only built here; saving it is up to the caller.
std::optional<AdventureChallengeInfo> AdventureComponent::CreateNextAdventureChallengeInfo(
    const AdventureChallengeInfo& info) const {
    if (GetAdventureSummary(info.AdventureId + 1) == nullptr) return std::nullopt;
    return AdventureChallengeInfo(info.AdventureId + 1, services_.Clock.UtcNow());
}

std::chrono::sys_seconds AdventureComponent::UtcNow() const {
    return services_.Clock.UtcNow();
}

// Replaces whatever record is stored, even a started one, with one not yet started. The id is not
// checked against the table.
AdventureChallengeInfo AdventureComponent::SetCurrentAdventure(int adventureId) {
    AdventureChallengeInfo info(adventureId, services_.Clock.UtcNow());
    SaveCurrentAdventureChallengeInfo(info);
    return info;
}

void AdventureComponent::OnApplicationPause(bool paused) {
    // On resume the first test fails and nothing is saved.
    if (paused && !services_.Setting.Save())
        engine::Log::Error("AdventureComponent - Settings not saved on pause.");
}

}  // namespace Velmora::scripts::FrameworkComponents
