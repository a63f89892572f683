#pragma once

#include "engine/core/IClock.h"
#include "engine/core/ManualClock.h"
#include "framework/base/ComponentRegistry.h"
#include "framework/resource/ResourceTypes.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class EngineHost;
}
namespace GameFramework {
class BaseComponent;
class ProcedureManager;
class SettingsStore;
}  // namespace GameFramework
namespace Velmora::scripts::Procedure {
class LaunchView;
}

namespace Velmora::scripts::AppShell {

class Application;

// The first start-up as it went, taken in the frame that reaches the last start-up procedure
// (the first screen is asked for in it).
struct StartupFigures {
    // From the start of the application's construction (window, services, procedures).
    engine::Duration SinceApplication{};
    // From the process's start, to the system's clock tick; none where it cannot say.
    std::optional<engine::Duration> SinceProcess;
    // Frames run until then, that one included, and the longest of them (0-based).
    std::size_t Frames = 0;
    std::size_t LongestFrameIndex = 0;
    engine::Duration LongestFrame{};
};

struct ApplicationOptions {
    // No window and no sound device: the null backends, for tests and --headless runs.
    bool Headless = false;
    // The same pixels everywhere (screenshots).
    bool SoftwareRenderer = false;
    // A window draws and presents every frame, also when nothing changed, and never sleeps
    // (the way to compare an idle window's cost against).
    bool AlwaysDraw = false;
    // Start-up as it went before its work was overlapped (to measure against): a window's
    // pictures decode on the main thread, the loading screen reads the window's first picture
    // again, and every start-up frame waits for the frame rate.
    bool SerialStartUp = false;
    // The player's folder: settings, downloaded resources, the analytics services' files.
    std::filesystem::path DataFolder;
    // The shipped data folder (data/) and what the build generated (art, sounds, the packaged
    // version list); the latter may be empty.
    std::filesystem::path ShippedDataFolder;
    std::filesystem::path GeneratedDataFolder;
    // Overrides the stored server address for this run (not stored).
    std::optional<std::string> ServerAddress;
    // Seeds the shared random source: the same blocks every run.
    std::optional<std::uint64_t> Seed;
    // A content download that receives nothing for this long fails as a time-out (tests shorten
    // it so a stalling server fails fast).
    std::chrono::seconds DownloadStallLimit{5};
    GameFramework::ResourceMode ResourceMode = GameFramework::ResourceMode::Updatable;
    bool EditorResourceMode = false;
    // The Adventure content is read in place from this package folder (as the content server
    // lays it out) instead of from the server: the level editor's folder.
    std::optional<std::filesystem::path> AdventureFolder;
    // The clock frames read; null is the steady clock (or the fixed step's own clock). Must
    // outlive the application.
    const engine::IClock* Clock = nullptr;
    // Every frame advances the game's time by this much, however long it took: headless runs
    // repeat exactly. Ignored when Clock is given.
    std::optional<engine::Duration> FixedStep;
    // The house ads load and show. Tests of other things switch them off: the ads' network
    // loads in real time and would cover a screen at an instant no test can foresee.
    bool Ads = true;
    // Adds the components of the layers above (ads, screens) once the services exist and
    // before start-up begins, so the first launch already finds them.
    std::function<void(Application&)> InstallComponents;
};

// The running game: the engine host, every framework service and every game component of
// this build, registered under the entry object's names, and the start-up procedures. Made
// in dependency order and torn down the other way; the settings are saved on the way out.
//
// One frame: the engine's input, then its loop: the main-thread queue, timers, then the
// services (event bus, UI forms, entities, object pools, procedures), then tweens, animators
// and particles; then drawing. A restart or quit asked during the frame is acted on after it.
class Application {
  public:
    static constexpr std::string_view kServerAddressKey = "ServerAddress";
    static constexpr std::string_view kDefaultServerAddress = "http://127.0.0.1:8765";
    static constexpr std::string_view kSettingsFileName = "settings.json";
    // The pictures a window's start-up decoded, in the player's folder: the next start-up
    // decodes them from its first moment.
    static constexpr std::string_view kStartupPicturesFileName = "startup_pictures.txt";

    // Throws std::runtime_error when a window cannot be opened.
    explicit Application(ApplicationOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // One frame; false once the app should end (window closed or quit asked).
    bool Frame();
    // Frames until the app ends, or `frames` of them when given, or until `done` (asked after
    // each frame) says so; paced to the frame rate in a window. Returns the process exit code.
    int Run(std::optional<int> frames = std::nullopt, const std::function<bool()>& done = {});

    engine::EngineHost& Host();
    GameFramework::ComponentRegistry& Registry();
    GameFramework::BaseComponent& Base();
    GameFramework::SettingsStore& Setting();
    GameFramework::ProcedureManager& Procedures();
    Procedure::LaunchView& LaunchView();
    // The content server this run talks to.
    const std::string& ServerAddress() const;
    bool AdsEnabled() const;
    std::int64_t FrameCount() const;
    // Empty until the first start-up reached its last procedure.
    const std::optional<StartupFigures>& Startup() const { return startup_; }

    // Keeps a component of a layer above this one (ads, screens) for the whole run and
    // registers it, so the entry object finds it at the next launch.
    template <class T>
    T& Own(std::string name, std::unique_ptr<T> component, std::function<void()> init = {}) {
        T& kept = *component;
        owned_.push_back(std::shared_ptr<void>(std::move(component)));
        Registry().Add(std::move(name), kept, std::move(init));
        return kept;
    }

  private:
    struct Services;
    void StartProcedures();
    void Restart();
    void NoteStartupEnd();

    engine::ManualClock fixedClock_;
    std::optional<engine::Duration> fixedStep_;
    std::chrono::steady_clock::time_point constructed_ = std::chrono::steady_clock::now();
    std::optional<StartupFigures> startup_;
    std::unique_ptr<Services> services_;
    // After the services: the components of the layers above go first.
    std::vector<std::shared_ptr<void>> owned_;
};

// "http(s)://..." kept as given; anything else (a typo, a file path) refused with a log line:
// then the stored value, else the default.
std::string ChooseServerAddress(const std::optional<std::string>& requested,
                                std::string_view stored);

}  // namespace Velmora::scripts::AppShell
