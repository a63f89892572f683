#include "app_shell/application/Application.h"

#include "ad_sdk/config/AdConfig.h"
#include "app_shell/account/AccountClassicPlayerData.h"
#include "app_shell/account/AccountComponent.h"
#include "app_shell/account/AccountSettingsCheck.h"
#include "app_shell/adventure/AdventureComponent.h"
#include "app_shell/analytics/SdkAnalytics.h"
#include "app_shell/application/GameRulesContext.h"
#include "app_shell/application/SdkRuntime.h"
#include "app_shell/application/TableBlockGeneratorFactory.h"
#include "app_shell/builtin/AssetLoader.h"
#include "app_shell/builtin/BuiltinDataComponent.h"
#include "app_shell/builtin/SpriteAtlasCacheLoader.h"
#include "app_shell/builtin/UILaunchLoading.h"
#include "app_shell/constant/AppConstant.h"
#include "app_shell/datatable/TableSources.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/framework_ext/AwaitableExtensions.h"
#include "app_shell/localization/RuntimeLocalizationComponent.h"
#include "app_shell/pool/GameItemPoolComponent.h"
#include "app_shell/pool/IThemePrefabSource.h"
#include "app_shell/procedure/LaunchView.h"
#include "app_shell/procedure/ProcedureGameMain.h"
#include "app_shell/procedure/ProcedureLaunch.h"
#include "app_shell/procedure/StartupProcedures.h"
#include "app_shell/sound/AudioData.h"
#include "app_shell/sound/SoundManagerComponent.h"
#include "app_shell/theme/ThemeBackdrop.h"
#include "app_shell/theme/ThemeComponent.h"
#include "app_shell/ui/IUIFormTable.h"
#include "app_shell/ui/UIManagerComponent.h"
#include "app_shell/utility/SystemDateTimeClock.h"
#include "engine/core/IUpdatable.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Stopwatch.h"
#include "engine/net/HttpClient.h"
#include "engine/net/WebUrl.h"
#include "engine/platform/EngineHost.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/ProcessStart.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "framework/base/BaseComponent.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/download/DownloadManager.h"
#include "framework/entity/EntityManager.h"
#include "framework/events/EventBus.h"
#include "framework/localization/LocalizationDictionary.h"
#include "framework/objectpool/ObjectPoolManager.h"
#include "framework/procedure/ProcedureManager.h"
#include "framework/resource/AssetPath.h"
#include "framework/resource/PicturePrefetch.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/update/PackagedVersionList.h"
#include "framework/resource/update/ResourceUpdateManager.h"
#include "framework/settings/SettingsStore.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "framework/web/WebRequestManager.h"

#include <chrono>
#include <thread>

namespace Velmora::scripts::AppShell {

namespace {

engine::GameObject& MakeRoot(engine::Scene& scene, std::string name, int sortingOrder) {
    engine::GameObject& root = scene.CreateObject(std::move(name));
    root.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    root.AddComponent<engine::CanvasScaler>();
    return root;
}

// A picture of the build's art, else of the shipped data; empty when neither has it.
std::filesystem::path GeneratedPicture(const ApplicationOptions& options, std::string_view asset) {
    for (const auto& folder : {options.GeneratedDataFolder, options.ShippedDataFolder}) {
        if (folder.empty()) continue;
        if (auto path = GameFramework::MapAssetPath(asset, folder); path && exists(*path))
            return *path;
    }
    return {};
}

engine::EngineOptions EngineOptionsOf(const ApplicationOptions& options) {
    engine::EngineOptions engineOptions;
    engineOptions.display.headless = options.Headless;
    engineOptions.display.softwareRenderer = options.SoftwareRenderer;
    // The window opens on the loading screen's backdrop, before any start-up work.
    engineOptions.display.icon = GeneratedPicture(options, "Assets/Velmora/Icon/app_icon.png");
    engineOptions.display.firstFramePicture =
        GeneratedPicture(options, FrameworkComponents::UILaunchLoading::kBackgroundAsset);
    engineOptions.display.backdrop = FrameworkComponents::UILaunchLoading::kBackdropColor;
    return engineOptions;
}

std::filesystem::path PackagedVersionListPath(const ApplicationOptions& options) {
    const auto name = std::filesystem::path(std::string(GameFramework::LocalVersionListName)) +=
        ".gz";
    if (!options.GeneratedDataFolder.empty()) return options.GeneratedDataFolder / name;
    return options.ShippedDataFolder / name;
}

constexpr int kResourceRetries = 3;

// A window's start-up decodes the pictures the last one asked for from its first moment;
// headless runs, which decode on the main thread, and the serial road go without.
std::unique_ptr<GameFramework::PicturePrefetch> PrefetchOf(const ApplicationOptions& options) {
    if (options.Headless || options.SerialStartUp) return nullptr;
    return std::make_unique<GameFramework::PicturePrefetch>(
        options.DataFolder / std::string(Application::kStartupPicturesFileName),
        GameFramework::ResourceFolders{options.ShippedDataFolder, options.GeneratedDataFolder,
                                       options.DataFolder / "Resources"});
}

// The longest an idle window sleeps: code that checks something once a frame still sees it
// within this.
constexpr engine::Duration kIdleWakeCap = std::chrono::milliseconds(100);

engine::HttpOptions UpdateOptionsOf(const ApplicationOptions& options) {
    engine::HttpOptions http;
    http.stallTimeout = options.DownloadStallLimit;
    return http;
}

}  // namespace

std::string ChooseServerAddress(const std::optional<std::string>& requested,
                                std::string_view stored) {
    if (requested) {
        if (engine::IsWebUrl(*requested)) return *requested;
        engine::Log::Error("Application - Server address '{0}' refused: not an http(s) address.",
                           *requested);
    }
    if (engine::IsWebUrl(stored)) return std::string(stored);
    if (!stored.empty())
        engine::Log::Error("Application - Stored server address '{0}' refused.", stored);
    return std::string(Application::kDefaultServerAddress);
}

// Everything the application owns, in the order each needs the one before; members go the
// other way round.
struct Application::Services final : engine::IUpdatable {
    explicit Services(const ApplicationOptions& options)
        : Options(options),
          Prefetch(PrefetchOf(options)),
          Host(EngineOptionsOf(options), options.Clock),
          Http(Host.Loop().Queue()),
          Setting(options.DataFolder / std::string(kSettingsFileName),
                  FrameworkComponents::CheckAccountSettings),
          Base(&Host.Loop(), &Setting),
          Sdk(Base, Http, options.ShippedDataFolder, options.DataFolder, !options.Headless,
              // Built after the SDK's runtime, asked only once the SDK has started.
              [this](std::string_view name) { Analytics.OnEvent(name, {}); }),
          Resource(*Host.Loop().Queue(),
                   {options.ShippedDataFolder, options.GeneratedDataFolder,
                    options.DataFolder / "Resources"},
                   &Host.Display().Renderer(), &Host.Audio()),
          Updates(Http, Event, *Host.Loop().Queue(), options.DataFolder / "Resources",
                  PackagedVersionListPath(options), kResourceRetries, UpdateOptionsOf(options)),
          WebRequest(Http, Event),
          Download(Http, Event, *Host.Loop().Queue(), options.DataFolder / "Downloads"),
          UIRoot(MakeRoot(Host.GetScene(), "UI Root", 0)),
          EntityRoot(MakeRoot(Host.GetScene(), "Entity Root", 1000)),
          UI(Host.GetScene(), Event, *Host.Loop().Queue(), UIRoot),
          Entity(Host.GetScene(), Event, *Host.Loop().Queue(), EntityRoot),
          Sound(Resource, Host.Audio(), Event),
          Account(Setting, Event, Clock, Analytics),
          ClassicPlayer(Account),
          RandomSource(engine::Random::Shared()),
          GeneratorFactory([this] { return GenerateConfigRows(); }, ClassicPlayer,
                           BlockGenerate::IUtcClock::System(), RandomSource, GenerationStopwatch),
          LoadAsset(Asset::LoadThrough(Resource)),
          LoadingRoot(MakeRoot(Host.GetScene(), "Launch Loading Root", 20000)),
          PoolRoot(Host.GetScene().CreateObject("Game Item Pools")),
          Atlases(
              [](const std::string& name) {
                  return FrameworkComponents::UIManagerComponent::GetSpriteAtlasAssetPathDelegate(
                      name);
              },
              LoadAsset),
          Builtin(LoadingRoot),
          View(Host.GetScene()),
          ServerAddress(
              ChooseServerAddress(options.ServerAddress, Setting.GetString(kServerAddressKey))),
          Context{Registry,
                  View,
                  Analytics,
                  VersionStopwatch,
                  &Updates,
                  ServerAddress,
                  std::chrono::milliseconds(15'000),
                  [] { return engine::ReadNetworkReachability(); },
                  [this] { return Host.Loop().GetTime().UnscaledTimeSinceStart(); },
                  &Atlases,
                  [this] { return ItemPoolViewsAvailable(); }} {
        // Every address the game builds (version file, adventure packages) starts here.
        Constant::AppConstant::SetContentServerAddress(ServerAddress);
        Resource.SetMode(options.ResourceMode);
        // A window keeps its loading screen moving while the large pictures decode.
        Resource.SetDecodePicturesOffThread(!options.Headless && !options.SerialStartUp);
        Resource.SetPrefetch(Prefetch.get());
        if (!options.SerialStartUp) KeepFirstFramePicture();
        Base.SetEditorResourceMode(options.EditorResourceMode);
        // A window's saves (after every move) go to disk on a worker: an fsync on a busy disk
        // took up to a quarter of a second of a frame. Headless runs keep writing at once.
        if (!options.Headless) Setting.WriteInBackground();
        if (!Setting.Has(kServerAddressKey))
            Setting.SetString(kServerAddressKey, std::string(kDefaultServerAddress));
        // First in its phase: the bus and the procedures run before the game's components.
        Registration = Host.Loop().Register(*this, engine::UpdatePhase::Update);
        MakeGameComponents();
        if (options.AlwaysDraw) Host.GetStage().SetSkipUnchangedFrames(false);
        // Out of sight, the app may be killed without a word: the pause saves the settings.
        Host.GetStage().SetPauseHandler([this](bool paused) { Base.OnApplicationPause(paused); });
    }

    // The window opened on the loading screen's picture: the loading screen shows that texture
    // instead of reading the file again, unless a downloaded copy stands in its place.
    void KeepFirstFramePicture() {
        auto picture = Host.Display().FirstFramePicture();
        const std::string_view asset = FrameworkComponents::UILaunchLoading::kBackgroundAsset;
        const auto path = Resource.ResolveAssetPath(asset);
        if (!picture || !path || *path != GeneratedPicture(Options, asset)) return;
        Resource.Keep(std::string(asset), GameFramework::AssetType::Texture, std::move(picture));
    }

    // The services' part of a frame, before tweens, animators and particles.
    void OnUpdate(const engine::Time& time) override {
        const double delta = time.DeltaTime();
        const double real = time.UnscaledDeltaTime();
        Event.Update();
        UI.Update(delta, real);
        Entity.Update(delta, real);
        ObjectPool.Update(delta);
        if (Procedures) Procedures->Update(delta, real);
        Sdk.Update(time);
    }

    std::span<const BlockGenerate::DRBlockGenerateConfig> GenerateConfigRows() const {
        const auto table = DataTable.GetDataTable<BlockGenerate::DRBlockGenerateConfig>();
        return table ? table->GetAllDataRows()
                     : std::span<const BlockGenerate::DRBlockGenerateConfig>{};
    }

    void MakeGameComponents() {
        // The theme picker's restart runs start-up again, between frames.
        ThemeManager.SetRestartHandler([this] { Base.Restart(); });
        ThemeManager.SetBackgroundImage(
            FrameworkComponents::CreateThemeBackdrop(Host.GetScene(), LoadAsset));
        Builtin.LoadingUITemplate = std::make_shared<const GameFramework::ViewTemplate>(
            "Assets/Velmora/Builtin/UILaunchLoading.prefab",
            FrameworkComponents::UILaunchLoading::Builder(LoadAsset));
        UIManager = std::make_unique<FrameworkComponents::UIManagerComponent>(
            Host.Loop(), UI, Event, FormRows, ThemeId);
        UIManager->BindBackKey(Host.Events());
        // A player folder that cannot be written loses every change; the player hears of it
        // once per run, as soon as a toast can be shown.
        Setting.SetSaveFailedHandler([this] {
            if (toldSettingsNotSaved_ || !UIManager || !UIManager->CanShowToast()) return;
            toldSettingsNotSaved_ = true;
            UIManager->ShowToast("Settings not saved", 2.0f);
        });
        SoundManager = std::make_unique<FrameworkComponents::SoundManagerComponent>(
            FrameworkComponents::SoundManagerComponent::Services{
                Sound, Resource, Host.Audio(), Event, Account, AudioRows, ThemeId});
        GameItemPool = std::make_unique<FrameworkComponents::GameItemPoolComponent>(
            PoolRoot, LoadAsset, ThemePrefabs);
        Adventure = std::make_unique<FrameworkComponents::AdventureComponent>(
            FrameworkComponents::AdventureComponent::Services{
                Setting, DataTable, Event, Http, Host.Loop(), &Host.Display().Renderer(), Analytics,
                Clock, Options.DataFolder / "Packages" / "Adventure", Options.ShippedDataFolder,
                Base.EditorResourceMode() || Options.AdventureFolder.has_value(),
                Options.AdventureFolder.value_or(Options.GeneratedDataFolder / "AdventurePack"),
                &Base});
        GameContext.emplace(GameLogic::GameContext{
            Event, Event.Pool(), *SoundManager, Account, *GameItemPool, GeneratorFactory, {}, {}});
        // The rules read remote numbers (the Adventure unlock count) through the SDK.
        GameContext->RemoteDoubleValue = &ZQ::AdConfig::DoubleValue;
        GameRulesContext::Install(&*GameContext);
    }

    // The pools are made of the theme's views, which the screens register.
    bool ItemPoolViewsAvailable() const {
        const auto prefabs = ThemePrefabs.CurrentThemePrefabs();
        return prefabs && Resource.HasViewTemplate(prefabs->GameCellUnderPrefab) &&
               Resource.HasViewTemplate(prefabs->BlockPrefab) &&
               Resource.HasViewTemplate(prefabs->PopScorePrefab);
    }

    void RegisterAll() {
        Registry.Add("Base", Base);
        Registry.Add("DataTable", DataTable);
        Registry.Add("Download", Download);
        Registry.Add("Entity", Entity);
        Registry.Add("Event", Event);
        Registry.Add("Localization", Localization);
        Registry.Add("ObjectPool", ObjectPool);
        Registry.Add("Resource", Resource);
        Registry.Add("Setting", Setting);
        Registry.Add("Sound", Sound);
        Registry.Add("UI", UI);
        Registry.Add("WebRequest", WebRequest);
        // The screens send their events (tutorial, rating) here.
        Registry.Add<Analytics::IAnalyticsEventSink>("Analytics", Analytics);
        Registry.Add(GameEntry::kAccount, Account, [this] { Account.Init(); });
        Registry.Add(GameEntry::kBuiltin, Builtin);
        Registry.Add(GameEntry::kThemeManager, ThemeManager);
        Registry.Add(GameEntry::kRuntimeLocalization, RuntimeLocalization,
                     [this] { RuntimeLocalization.Start(); });
        FrameworkComponents::UIManagerComponent::Register(Registry, *UIManager);
        SoundManager->Register(Registry);
        Registry.Add(GameEntry::kAdventure, *Adventure, [this] { Adventure->Init(); });
        Registry.Add(GameEntry::kGameItemPool, *GameItemPool, [this] {
            // The pools made of views built in code (markers) are readied at launch, before
            // the tables; the theme's pools follow in the preload. Without the screens' views
            // there is nothing to pool, and the preload skips the pools.
            if (GameItemPool->BlockTreasureTemplate) GameItemPool->Init();
        });
    }

    ApplicationOptions Options;
    // Before the window: its decodes run while the window and its renderer are made.
    std::unique_ptr<GameFramework::PicturePrefetch> Prefetch;
    engine::EngineHost Host;
    engine::HttpClient Http;
    GameFramework::EventBus Event;
    GameFramework::SettingsStore Setting;
    GameFramework::BaseComponent Base;
    SdkRuntime Sdk;
    GameFramework::ResourceManager Resource;
    GameFramework::ResourceUpdateManager Updates;
    GameFramework::WebRequestManager WebRequest;
    GameFramework::DownloadManager Download;
    engine::GameObject& UIRoot;
    engine::GameObject& EntityRoot;
    GameFramework::UIManager UI;
    GameFramework::EntityManager Entity;
    GameFramework::SoundManager Sound;
    GameFramework::LocalizationDictionary Localization;
    GameFramework::ObjectPoolManager ObjectPool;
    Utility::SystemDateTimeClock Clock;
    Analytics::SdkAnalytics Analytics;
    FrameworkComponents::AccountComponent Account;
    FrameworkComponents::AccountClassicPlayerData ClassicPlayer;
    BlockGenerate::EngineRandomSource RandomSource;
    engine::SteadyStopwatch GenerationStopwatch;
    engine::SteadyStopwatch VersionStopwatch;
    TableBlockGeneratorFactory GeneratorFactory;
    Asset::LoadAssetFunction LoadAsset;
    engine::GameObject& LoadingRoot;
    engine::GameObject& PoolRoot;
    GameFramework::DataTableManager DataTable{Resource, Event};
    FrameworkComponents::ThemeComponent ThemeManager{Setting, DataTable, Resource};
    REDivu::GFExtend::RuntimeLocalizationComponent RuntimeLocalization{Localization, &Resource,
                                                                       &Event};
    std::function<int()> ThemeId = [this] { return ThemeManager.ThemeId(); };
    DataTables::FormTableSource FormRows{DataTable};
    DataTables::AudioTableSource AudioRows{DataTable};
    DataTables::ThemePrefabSource ThemePrefabs{ThemeManager};
    zq_game_library::ZQ::SpriteAtlas::SpriteAtlasCacheLoader Atlases;
    FrameworkComponents::BuiltinDataComponent Builtin;
    std::unique_ptr<FrameworkComponents::UIManagerComponent> UIManager;
    bool toldSettingsNotSaved_ = false;
    std::unique_ptr<FrameworkComponents::SoundManagerComponent> SoundManager;
    std::unique_ptr<FrameworkComponents::GameItemPoolComponent> GameItemPool;
    std::unique_ptr<FrameworkComponents::AdventureComponent> Adventure;
    std::optional<GameLogic::GameContext> GameContext;
    Procedure::LaunchView View;
    GameFramework::ComponentRegistry Registry;
    std::string ServerAddress;
    Procedure::StartupContext Context;
    std::unique_ptr<GameFramework::ProcedureManager> Procedures;
    engine::UpdateRegistration Registration;
};

Application::Application(ApplicationOptions options) {
    std::error_code error;
    std::filesystem::create_directories(options.DataFolder / "Resources", error);
    if (error)
        engine::Log::Error("Application - Player folder {0} cannot be made: {1}",
                           options.DataFolder.string(), error.message());
    if (options.Seed) engine::Random::Shared().Seed(*options.Seed);
    if (options.Clock == nullptr && options.FixedStep) {
        fixedStep_ = options.FixedStep;
        options.Clock = &fixedClock_;
    }
    services_ = std::make_unique<Services>(options);
    services_->RegisterAll();
    if (options.InstallComponents) options.InstallComponents(*this);
    engine::Log::Info("Application - Content server {0}, player data in {1}",
                      services_->ServerAddress, options.DataFolder.string());
    StartProcedures();
}

Application::~Application() {
    if (!services_) return;
    services_->Registration.Reset();
    services_->Host.GetStage().SetPauseHandler({});
    if (services_->Procedures) services_->Procedures->Shutdown();
    REDivu::GFExtend::AwaitableExtensions::UnsubscribeEvent();
    GameRulesContext::Install(nullptr);
    GameEntry::Reset();
    // No toast on the way out: the screens are going.
    services_->Setting.SetSaveFailedHandler({});
    if (!services_->Setting.Save() || !services_->Setting.Flush())
        engine::Log::Error("Application - Settings not saved on exit.");
    // Components of the layers above go before the services they were made with.
    owned_.clear();
    services_.reset();
}

void Application::StartProcedures() {
    services_->Procedures = std::make_unique<GameFramework::ProcedureManager>();
    services_->Registry.Add("Procedure", *services_->Procedures);
    Procedure::StartStartup(*services_->Procedures, services_->Context);
}

void Application::Restart() {
    engine::Log::Info("Application - Restarting from the launch step.");
    services_->Base.ClearRestartRequest();
    services_->Procedures->Shutdown();
    services_->UI.CloseAllLoadingUIForms();
    services_->UI.CloseAllLoadedUIForms();
    // A restart is how a new theme comes in: kept screens would still wear the old one.
    services_->UI.ReleaseClosedUIForms();
    services_->Entity.ReleaseHiddenEntities();
    if (services_->GameItemPool) services_->GameItemPool->ReleaseAllUnused();
    services_->WebRequest.RemoveAllWebRequests();
    StartProcedures();
}

bool Application::Frame() {
    if (fixedStep_) fixedClock_.Advance(*fixedStep_);
    const bool windowOpen = services_->Host.Frame();
    if (!startup_ && services_->Procedures &&
        services_->Procedures->IsCurrent<Procedure::ProcedureGameMain>())
        NoteStartupEnd();
    if (!windowOpen) services_->Base.Quit();
    if (services_->Base.QuitRequested()) return false;
    if (services_->Base.RestartRequested()) Restart();
    return true;
}

void Application::NoteStartupEnd() {
    const engine::FrameTimes& times = services_->Host.GetFrameTimes();
    StartupFigures figures;
    figures.SinceApplication = std::chrono::duration_cast<engine::Duration>(
        std::chrono::steady_clock::now() - constructed_);
    figures.SinceProcess = engine::TimeSinceProcessStart();
    figures.Frames = times.Count();
    if (const auto longest = times.LongestOf(times.Count())) {
        figures.LongestFrameIndex = longest->index;
        figures.LongestFrame = longest->work;
    }
    const auto ms = [](engine::Duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    };
    if (services_->Prefetch) services_->Prefetch->Finish();
    engine::Log::Info(
        "Application - Start-up done {0:.0f} ms after the process started ({1:.0f} ms after the "
        "application), in {2} frames; the longest, frame {3}, took {4:.1f} ms.",
        figures.SinceProcess ? ms(*figures.SinceProcess) : -1.0, ms(figures.SinceApplication),
        figures.Frames, figures.LongestFrameIndex + 1, ms(figures.LongestFrame));
    startup_ = figures;
}

int Application::Run(std::optional<int> frames, const std::function<bool()>& done) {
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    for (int frame = 0; !frames || frame < *frames; ++frame) {
        const bool startingUp = !startup_;
        const auto* step =
            services_->Procedures ? services_->Procedures->CurrentProcedure() : nullptr;
        if (!Frame()) break;
        if (done && done()) break;
        if (fixedStep_) {
            // Game time is stepped, but replies come in real time: a request in flight gets a
            // moment per frame, so a short headless run still hears its server.
            if (services_->Http.PendingCount() > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        // A window with nothing to show sleeps until something happens; a busy one paces
        // itself to the frame rate; a fixed-step run goes as fast as it can.
        if (services_->Host.GetStage().LastFrameIdle()) {
            services_->Host.WaitWhileIdle(kIdleWakeCap);
            next = Clock::now();
            continue;
        }
        // A start-up step that finished hands over to the next at once: the player waits for
        // the steps' work, not for the frame rate.
        if (startingUp && !services_->Options.SerialStartUp && services_->Procedures &&
            services_->Procedures->CurrentProcedure() != step) {
            next = Clock::now();
            continue;
        }
        next += std::chrono::nanoseconds(1'000'000'000 / services_->Base.FrameRate());
        const auto now = Clock::now();
        if (next > now) {
            std::this_thread::sleep_until(next);
        } else {
            next = now;
        }
    }
    services_->Base.Quit();
    return 0;
}

engine::EngineHost& Application::Host() {
    return services_->Host;
}
GameFramework::ComponentRegistry& Application::Registry() {
    return services_->Registry;
}
GameFramework::BaseComponent& Application::Base() {
    return services_->Base;
}
GameFramework::SettingsStore& Application::Setting() {
    return services_->Setting;
}
GameFramework::ProcedureManager& Application::Procedures() {
    return *services_->Procedures;
}
Procedure::LaunchView& Application::LaunchView() {
    return services_->View;
}
bool Application::AdsEnabled() const {
    return services_->Options.Ads;
}

const std::string& Application::ServerAddress() const {
    return services_->ServerAddress;
}
std::int64_t Application::FrameCount() const {
    return services_->Host.Loop().GetTime().FrameCount();
}

}  // namespace Velmora::scripts::AppShell
