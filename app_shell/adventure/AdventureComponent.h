#pragma once

#include "app_shell/adventure/AdventureChallengeInfo.h"
#include "app_shell/datatable/DRAdventureLevel.h"
#include "app_shell/datatable/DRAdventureSummary.h"
#include "engine/async/Task.h"
#include "framework/base/BaseComponent.h"
#include "framework/datatable/DataTable.h"
#include "game_rules/records/AdventureGameLevelConfig.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class FrameLoop;
class HttpClient;
class IRenderer;
class MainThreadQueue;
struct Sprite;
}  // namespace engine
namespace GameFramework {
class DataTableManager;
class EventBus;
class ResourcePackage;
class SettingsStore;
struct DownloaderOptions;
}  // namespace GameFramework
namespace Velmora::scripts::Analytics {
class IAnalyticsEventSink;
}
namespace Velmora::scripts::Utility {
class IDateTimeClock;
}

namespace Velmora::scripts::FrameworkComponents {

// An adventure's download as the home screen shows it.
struct AdventureResourceGroup {
    std::string Name;
    float Progress = 0;  // 0 to 1 of the bytes to fetch
    bool Done = false;
};

// The Adventure content: the "Adventure" package fetched from the content server into the
// player's folder (prepared in the background from start-up on), its covers, level pictures
// and level files, the adventure tables, and the player's current challenge in the settings
// store. Everything runs on the main thread; its routines advance once a frame and are ended
// when the component goes.
class AdventureComponent {
  public:
    struct AdventureLevelState {
        int adventureId = 1;
        int levelId = 1;
        bool operator==(const AdventureLevelState&) const = default;
    };

    struct Services {
        GameFramework::SettingsStore& Setting;
        GameFramework::DataTableManager& DataTable;
        GameFramework::EventBus& Event;
        engine::HttpClient& Http;
        engine::FrameLoop& Loop;
        engine::IRenderer* Renderer = nullptr;
        Analytics::IAnalyticsEventSink& Analytics;
        const Utility::IDateTimeClock& Clock;
        // The package's cache: "<player folder>/Packages/Adventure".
        std::filesystem::path CacheFolder;
        // The engine's editor: files read from this pack folder instead of the server.
        // Where the app's own files are (the shipped data folder).
        std::filesystem::path StreamingAssets;
        bool EditorSimulate = false;
        std::filesystem::path SimulateFolder;
        GameFramework::BaseComponent* Base = nullptr;
    };

    static constexpr const char* kPackageName = "Adventure";
    static constexpr const char* kCurrentChallengeInfoKey = "CurrentChallengeInfo";
    static constexpr double kManifestWaitSeconds = 3.0;
    static constexpr std::chrono::milliseconds kRequestTimeout{60'000};

    explicit AdventureComponent(Services services);
    ~AdventureComponent();
    AdventureComponent(const AdventureComponent&) = delete;
    AdventureComponent& operator=(const AdventureComponent&) = delete;

    // Makes the package and starts preparing it in the background (once per run).
    void Init();
    GameFramework::ResourcePackage* AdventureResourcePackage() const { return package_.get(); }
    bool IsManifestReady() const { return manifestReady_; }
    // Frame by frame until the manifest is ready or `timeout` seconds have passed.
    engine::Task<void> WaitPackageManifestUpdateCompleted(double timeout);

    void CheckResourceReady(int adventureId, std::function<void(bool)> callback);
    void StartDownloadResource(int adventureId, std::function<void(int, bool)> callback,
                               std::function<void(float)> updateDownloadProgress);
    bool IsResourceReady(int adventureId);
    void LoadAdventureCover(int adventureId,
                            std::function<void(std::shared_ptr<engine::Sprite>)> callback);
    engine::Task<std::shared_ptr<engine::Sprite>> LoadAdventureCoverAsync(int adventureId);
    void LoadAdventureImage(const std::string& assetPath,
                            std::function<void(std::shared_ptr<engine::Sprite>)> callback);
    // None for a level file that is missing, not downloaded or does not read; throws
    // std::out_of_range for an adventure the table does not have.
    engine::Task<std::optional<GameLogic::AdventureGameLevelConfig>> GetGameLevelConfig(
        AdventureLevelState state);
    void DeleteAdventureResource();
    // The adventure's running or finished download of this run; null when none.
    const AdventureResourceGroup* GetAdventureResourceGroup(int adventureId) const;
    static std::string GetAdventureResourceGroupName(int adventureId);

    // Tables.
    void InitAdventure();
    const DataTables::DRAdventureSummary* GetAdventureSummary(int adventureId) const;
    // An id of 0 or less stands for CurrentAdventure's.
    std::vector<const DataTables::DRAdventureLevel*> GetAdventureLevels(int adventureId) const;
    AdventureLevelState GetAdventureLevelState() const { return {1, 1}; }
    AdventureLevelState GetNextLevelState(AdventureLevelState state) const {
        return {state.adventureId, state.levelId + 1};
    }
    const DataTables::DRAdventureSummary* CurrentAdventure() const;
    void SetCurrentAdventureRow(int adventureId) { currentAdventureId_ = adventureId; }

    // The challenge record.
    AdventureChallengeInfo GetCurrentAdventureChallengeInfo();
    void SaveCurrentAdventureChallengeInfo(const AdventureChallengeInfo& info);
    // Null or an already started record: nothing. Otherwise started now, ending in 168 hours,
    // and saved.
    void StartAdventureChallenge(AdventureChallengeInfo* info);
    void ClearCurrentAdventureChallengeInfo();
    std::optional<AdventureChallengeInfo> CreateNextAdventureChallengeInfo(
        const AdventureChallengeInfo& info) const;
    AdventureChallengeInfo SetCurrentAdventure(int adventureId);
    // The challenge clock's now (UTC); screens show times against it.
    std::chrono::sys_seconds UtcNow() const;

    // The settings store is saved whenever the app is paused.
    void OnApplicationPause(bool paused);

  private:
    engine::Task<void> PreparePackage();
    engine::Task<void> CheckResourceReadyRoutine(int adventureId,
                                                 std::function<void(bool)> callback);
    engine::Task<void> StartDownloadRoutine(int adventureId,
                                            std::function<void(int, bool)> callback,
                                            std::function<void(float)> progress);
    engine::Task<void> IsResourceReadyRoutine(int adventureId);
    engine::Task<void> LoadCoverRoutine(
        int adventureId, std::function<void(std::shared_ptr<engine::Sprite>)> callback);
    engine::Task<void> LoadImageRoutine(
        std::string assetPath, std::function<void(std::shared_ptr<engine::Sprite>)> callback);
    void Keep(engine::Task<void> routine);
    void SendDownloadEvent(std::vector<std::pair<std::string, std::string>> params);
    bool HasNothingToDownload(const std::vector<std::string>& tags);
    std::shared_ptr<const GameFramework::DataTable<DataTables::DRAdventureLevel>> LevelTable()
        const;

    Services services_;
    std::unique_ptr<GameFramework::ResourcePackage> package_;
    bool manifestReady_ = false;
    bool initStarted_ = false;
    std::shared_ptr<const GameFramework::DataTable<DataTables::DRAdventureSummary>> adventureTable_;
    std::optional<int> currentAdventureId_;
    std::map<int, AdventureResourceGroup> groups_;
    std::vector<engine::Task<void>> routines_;
    GameFramework::BaseComponent::Hook::Handle pauseHook_;
};

}  // namespace Velmora::scripts::FrameworkComponents
