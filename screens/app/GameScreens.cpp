/*
 * Wires the screens into an application: it looks up framework services by name, builds one
 * runtime object for the ad, analytics and entity components, then hands factories, templates and
 * forms to the managers. Both public entry points end in the same function, one with default
 * options and one through a callable that carries its own. Little is built at that moment, since
 * most of what is registered are callbacks that run later and refer back to the runtime object,
 * the pools or the host. Theme sprites are loaded in the same late way, by a listener that reacts
 * when a theme has loaded.
 */
#include "screens/app/GameScreens.h"

#include "ad_sdk/glue/AdComponent.h"
#include "ad_sdk/glue/HousePictures.h"
#include "ad_sdk/glue/ZQComponent.h"
#include "app_shell/account/AccountComponent.h"
#include "app_shell/application/Application.h"
#include "app_shell/application/GameRulesContext.h"
#include "app_shell/builtin/AssetLoader.h"
#include "app_shell/entity/EntityManagerComponent.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/pool/GameItemPoolComponent.h"
#include "app_shell/sound/SoundManagerComponent.h"
#include "app_shell/theme/ThemeComponent.h"
#include "app_shell/ui/UIManagerComponent.h"
#include "engine/core/Log.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/EngineHost.h"
#include "engine/platform/UrlOpener.h"
#include "framework/entity/EntityManager.h"
#include "framework/events/EventBus.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/ViewTemplate.h"
#include "framework/ui/UIManager.h"
#include "screens/adventure/AdventureForms.h"
#include "screens/adventure/AdventureGoalViews.h"
#include "screens/adventure/TreasureCollectEffect.h"
#include "screens/classic/ClassicForms.h"
#include "screens/common/GameAnalytics.h"
#include "screens/common/PlatformAsks.h"
#include "screens/common/ThemeSprites.h"
#include "screens/debug/UIDebugPanel.h"
#include "screens/editor/UILevelEditor.h"
#include "screens/effects/BlockClearLineSerial.h"
#include "screens/effects/BlockLineClear2.h"
#include "screens/effects/BoardBlockLineClearEffect.h"
#include "screens/effects/EffectSound.h"
#include "screens/effects/EffectTemplates.h"
#include "screens/effects/UIComboText.h"
#include "screens/effects/UIGamePopScore.h"
#include "screens/game/GameViewPool.h"
#include "screens/game/ViewTemplates.h"
#include "screens/home/HomeForms.h"
#include "screens/popup/UIToast.h"

#include <fmt/format.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>

namespace Velmora::scripts::UI {

namespace {

// The shipped Theme rows name their pooled views after their theme.
constexpr int kThemeCount = 4;

// Turns a missing component into a logic_error that names it, so the installer can work with
// references and needs no null checks. Where a component may be absent, the installer calls Find
// itself and passes on the pointer.
template <class T>
T& Require(GameFramework::ComponentRegistry& registry, const char* name) {
    if (T* found = registry.Find<T>(name)) return *found;
    throw std::logic_error(fmt::format("InstallGameScreens - the application has no {0}", name));
}

// Registers the views of all four themes up front, so a later change of theme needs no new
// registration. Theme 3, for example, gets "Assets/Velmora/Theme_3/Prefab/Block.prefab". The
// builders are the same for each theme; only the path differs.
void RegisterThemeViews(GameFramework::ResourceManager& resources) {
    for (int theme = 1; theme <= kThemeCount; ++theme) {
        const std::string folder = fmt::format("Assets/Velmora/Theme_{0}/Prefab/", theme);
        resources.RegisterViewTemplate(folder + "Block.prefab",
                                       [](engine::GameObject& root) { BuildBlockPiece(root); });
        resources.RegisterViewTemplate(folder + "GameCellUnder.prefab",
                                       [](engine::GameObject& root) { BuildBoardCell(root); });
        resources.RegisterViewTemplate(folder + "PopScore.prefab",
                                       [](engine::GameObject& root) { BuildUIGamePopScore(root); });
    }
}

// Both atlases of the theme; the views ask for sprites when they are built, long after.
// `loaded` runs once both loads have ended, whatever their outcome.
void LoadThemeSprites(GameFramework::ResourceManager& resources, int theme,
                      std::function<void()> loaded) {
    // Nothing of the theme before shows from here on, even when a load fails.
    ThemeSprites::Clear();
    // State shared by the two loads. The callbacks hold it through a shared_ptr because they may
    // run after this function has returned.
    struct Pending {
        std::array<std::shared_ptr<engine::SpriteAtlas>, 2> atlases;
        // Must equal the number of loads started below, or `loaded` would run too early or not at
        // all.
        int left = 2;
        std::function<void()> loaded;
    };
    auto pending = std::make_shared<Pending>();
    pending->loaded = std::move(loaded);
    // Called once per atlas, from its success or its failure callback: `left` goes from 2 to 1 and
    // then to 0, and only the second call runs `loaded`. An empty `loaded` is allowed.
    const auto ended = [pending] {
        if (--pending->left == 0 && pending->loaded) pending->loaded();
    };
    for (std::size_t part = 0; part < 2; ++part) {
        // For theme 2, part 0 gives "SpriteAtlas_2_Main" and part 1 gives "SpriteAtlas_2_UI".
        const std::string name =
            fmt::format("SpriteAtlas_{0}_{1}", theme, part == 0 ? "Main" : "UI");
        GameFramework::LoadAssetCallbacks callbacks;
        callbacks.Success = [pending, part, ended](const std::string&,
                                                   const GameFramework::Asset& asset, double,
                                                   const GameFramework::UserData&) {
            // An asset of another type leaves this part's atlas null, yet the load still counts as
            // ended.
            if (const auto* atlas = std::get_if<std::shared_ptr<engine::SpriteAtlas>>(&asset)) {
                pending->atlases[part] = *atlas;
                // Runs after each atlas that arrives, so the first call passes one null pointer
                // and the second passes both. The order of arrival does not matter, because `part`
                // fixes the place of each.
                ThemeSprites::Install(pending->atlases[0], pending->atlases[1]);
            }
            ended();
        };
        // A failed atlas must count down as well; otherwise whoever waits on `loaded` would wait
        // for ever. The other atlas is still installed if it arrives.
        callbacks.Failure = [ended](const std::string& asset, const std::string& error,
                                    const GameFramework::UserData&) {
            engine::Log::Error("InstallGameScreens - atlas {0} not loaded:{1}", asset, error);
            ended();
        };
        resources.LoadAsset(
            fmt::format("Assets/Velmora/Theme_{0}/SpriteAtlas/{1}.spriteatlas", theme, name),
            GameFramework::AssetType::SpriteAtlas, std::move(callbacks));
    }
}

// The screens' part of the running game, kept by the application for the whole run. It goes
// before the application's services; the open screens go first of all, while the pools and
// entities their games refer to still exist.
class GameScreensRuntime {
  public:
    // Members are initialised in the order they are declared, not in the order of this list, and
    // destroyed in reverse: the URL opener and view pool go first, the ad component last.
    GameScreensRuntime(GameFramework::UIManager& ui, GameFramework::EntityManager& entity,
                       GameFramework::EventBus& event,
                       FrameworkComponents::GameItemPoolComponent& pools,
                       FrameworkComponents::ZQComponent::Services analytics,
                       GameFramework::ResourceManager& resources, engine::IRenderer& renderer,
                       bool showAds)
        : ui_(ui),
          ad(&ui,
             FrameworkComponents::HousePicturesThrough(Asset::LoadThrough(resources), &renderer),
             showAds),
          zq(std::move(analytics)),
          entities(entity, event),
          viewPool(pools) {}
    // A destructor's body runs before its members are destroyed, so the forms close while the view
    // pool and components they may use are still alive. The global hooks are then emptied, as they
    // would otherwise outlive what they point to.
    ~GameScreensRuntime() {
        ui_.CloseAllLoadedUIForms();
        GameAnalytics::Install(nullptr);
        // The installed openUrl callback captures this object by reference, so it has to be
        // dropped before urlOpener is gone.
        PlatformAsks::Install({});
        // The atlases' textures belong to this run's renderer, which goes with it.
        ThemeSprites::Clear();
    }
    // The registry and several callbacks hold references to this one object, and a copy's
    // destructor would close the forms and clear the global hooks under it.
    GameScreensRuntime(const GameScreensRuntime&) = delete;
    GameScreensRuntime& operator=(const GameScreensRuntime&) = delete;

  private:
    // Kept for the destructor, which closes the forms through it.
    GameFramework::UIManager& ui_;

  public:
    // Public because the installer registers these components under their own names and passes the
    // view pool's address to the forms.
    FrameworkComponents::AdComponent ad;
    FrameworkComponents::ZQComponent zq;
    FrameworkComponents::EntityManagerComponent entities;
    GameViewPool viewPool;
    // The settings' links go to the desktop's browser (or mail program) through it.
    engine::UrlOpener urlOpener;
};

}  // namespace

namespace {
// Declared ahead so that the two public functions can call it; the definition follows in the same
// unnamed namespace.
void InstallScreens(AppShell::Application& app, GameScreenOptions options);
}  // namespace

void InstallGameScreens(AppShell::Application& app) {
    InstallScreens(app, GameScreenOptions{});
}

// Captures the options by value, so the callable stays valid after the caller's options are gone
// and can be run more than once.
std::function<void(AppShell::Application&)> GameScreensInstaller(GameScreenOptions options) {
    return [options](AppShell::Application& app) { InstallScreens(app, options); };
}

namespace {

// The runtime object has to come before the components, hooks and services that refer to it, and
// the forms come last because they take the finished services. Each component fetched with Require
// must already be in the registry, or the installation stops with an exception.
void InstallScreens(AppShell::Application& app, GameScreenOptions options) {
    GameFramework::ComponentRegistry& registry = app.Registry();
    auto& ui = Require<GameFramework::UIManager>(registry, "UI");
    auto& entity = Require<GameFramework::EntityManager>(registry, "Entity");
    auto& event = Require<GameFramework::EventBus>(registry, "Event");
    auto& resources = Require<GameFramework::ResourceManager>(registry, "Resource");
    auto& pools =
        Require<FrameworkComponents::GameItemPoolComponent>(registry, GameEntry::kGameItemPool);

    auto& account = Require<FrameworkComponents::AccountComponent>(registry, GameEntry::kAccount);
    engine::EngineHost& host = app.Host();
    // The last three entries are functions, so screen size, ad readiness and time are read when
    // asked for, not frozen here. The ad check tests GameEntry::Ad first and answers false while
    // it is null.
    FrameworkComponents::ZQComponent::Services analytics{
        event, account,
        [&host] {
            const auto size = host.Display().ScreenSize();
            // The casts cut off any fraction: a width of 1279.6 is given as 1279.
            return std::pair<int, int>{static_cast<int>(size.x), static_cast<int>(size.y)};
        },
        [] { return GameEntry::Ad != nullptr && GameEntry::Ad->IsRewardedVideoReady(); },
        [&host] { return host.Loop().GetTime().UnscaledTimeSinceStart(); }};
    // The application takes ownership and hands back a reference, which the callbacks below
    // capture. `analytics` has been moved from and must not be used after this.
    GameScreensRuntime& runtime =
        app.Own("GameScreens", std::make_unique<GameScreensRuntime>(
                                   ui, entity, event, pools, std::move(analytics), resources,
                                   host.Display().Renderer(), app.AdsEnabled()));
    // Init is passed as a callback, not called here, so the registry decides when it runs.
    registry.Add(GameEntry::kAd, runtime.ad, [&runtime] { runtime.ad.Init(); });
    registry.Add(GameEntry::kZq, runtime.zq, [&runtime] { runtime.zq.Init(); });
    // Find, not Require: a run without an analytics sink is allowed and installs a null pointer.
    GameAnalytics::Install(registry.Find<Analytics::IAnalyticsEventSink>("Analytics"));
    PlatformAsks::Install(
        {.openUrl =
             [&runtime](std::string_view url, bool allowMailto) {
                 // Only the result Opened counts as success; any other outcome is reported to the
                 // asking screen as false.
                 return runtime.urlOpener.Open(url, allowMailto) == engine::UrlOpenResult::Opened;
             },
         .copyText = [](std::string_view text) { return engine::SetClipboardText(text); }});
    registry.Add(GameEntry::kEntityManager, runtime.entities,
                 [&runtime] { runtime.entities.Init(); });
    // Entities are made by asset name: the factory builds the parts on the given root and returns
    // the logic object the entity manager works with.
    entity.RegisterEntityFactory(UIComboText::AssetName,
                                 [](engine::GameObject& root) -> GameFramework::EntityLogic& {
                                     return BuildUIComboText(root);
                                 });
    entity.RegisterEntityFactory(GameEffect::BlockClearLineSerial::ClearLineEffectAsset,
                                 [](engine::GameObject& root) -> GameFramework::EntityLogic& {
                                     return BuildBlockPieceClearEffect(root);
                                 });
    entity.RegisterEntityFactory(GameEffect::BlockLineClear2::CellClearEffectAsset,
                                 [](engine::GameObject& root) -> GameFramework::EntityLogic& {
                                     return BuildBlockPieceCellClearEffect(root);
                                 });
    // The jet is registered as a plain view template with the resource manager, not as an entity,
    // so its builder returns no logic object.
    resources.RegisterViewTemplate(GameEffect::BlockLineClear2::JetEffectAsset, BuildClearTrail);

    RegisterThemeViews(resources);
    // These two templates are set directly on the pool component. The treasure's path has no theme
    // number, so one template serves every theme.
    pools.BlockTreasureTemplate = std::make_shared<const GameFramework::ViewTemplate>(
        "Assets/Velmora/Prefab/BlockTreasure.prefab",
        [](engine::GameObject& root) { BuildBlockTreasure(root); });
    pools.TreasureCollectEffectTemplate = std::make_shared<const GameFramework::ViewTemplate>(
        TreasureCollectEffect::AssetName,
        [](engine::GameObject& root) { BuildTreasureCollectEffect(root); });
    // A missing sound manager does not stop the installation; the pointer is then null.
    EffectSound::Install(
        registry.Find<FrameworkComponents::SoundManagerComponent>(GameEntry::kSoundManager));
    // The sprites follow the theme each launch starts in (the stored one, or the first
    // launch's); a launch in the same theme keeps those it has. Start-up holds the first
    // screen until they are in.
    auto& theme = Require<FrameworkComponents::ThemeComponent>(registry, GameEntry::kThemeManager);
    // `loaded` lives inside the listener and starts at 0, which is no theme's number, so the first
    // theme always loads. Ids 2, 2, 3 give a load, nothing, and a load.
    theme.AddThemeLoadedListener([&resources, &theme, loaded = 0](int themeId) mutable {
        if (themeId == loaded) return;
        // Noted before the load starts, so a repeat of the same theme while its atlases are still
        // on their way starts no second load.
        loaded = themeId;
        // HoldThemeAssets is evaluated before LoadThemeSprites begins, so the hold is in place
        // before either load can end. The callable it returns is run when both have ended.
        LoadThemeSprites(resources, themeId, theme.HoldThemeAssets());
    });
    // Messages to the player ("The game could not be started.") fade in over the screens.
    Require<FrameworkComponents::UIManagerComponent>(registry, GameEntry::kUIManager)
        .SetToastTemplate(UIToast::Template());

    GameScreenServices services;
    // Points into the runtime object, which is why its destructor closes the forms before the pool
    // goes.
    services.ViewPool = &runtime.viewPool;
    services.LineClear = options.LineClear;
    // Looks the context up on each call, so one installed after this point is found. The lambda's
    // deduced return type makes the result a copy, not a reference to the current context.
    services.MakeGameContext = [] {
        GameLogic::GameContext* context = AppShell::GameRulesContext::Current();
        if (!context) throw std::logic_error("InstallGameScreens - no game context installed");
        return *context;
    };
    // Null tells the caller to go on without a pop. The return type is written out because the
    // lambda returns both a pointer and nullptr, which could not be deduced together.
    services.TakePopScore = [&pools]() -> UIGamePopScore* {
        try {
            UIGamePopScore& pop = pools.UIGamePopScorePool.GetItem<UIGamePopScore>();
            // Set on each take, so the view can go back to the pool it came from without knowing
            // that pool.
            pop.SetReleaseAction(
                [&pools](UIGamePopScore& view) { pools.UIGamePopScorePool.Release(view); });
            return &pop;
        } catch (const std::exception& e) {
            // The clear still scores; only its pop is missing.
            engine::Log::Warning("InstallGameScreens - no score pop:{0}", e.what());
            return nullptr;
        }
    };
    // Follows the same contract as TakePopScore: a pooled view that can release itself, or null
    // when the pool throws.
    services.TakeTreasureEffect = [&pools]() -> TreasureCollectEffect* {
        try {
            auto& icon = pools.TreasureCollectEffectPool.GetItem<TreasureCollectEffect>();
            icon.SetReleaseAction([&pools](TreasureCollectEffect& view) {
                pools.TreasureCollectEffectPool.Release(view);
            });
            return &icon;
        } catch (const std::exception& e) {
            // The treasure still counts; only its flight is missing.
            engine::Log::Warning("InstallGameScreens - no treasure flight icon:{0}", e.what());
            return nullptr;
        }
    };
    // Must stay ahead of the Classic call, which moves `services` away; in the other order these
    // forms would get emptied functions.
    RegisterAdventureForms(ui, services);
    RegisterClassicForms(ui, std::move(services));
    RegisterHomeForms(ui);
    // The panel opens whenever the debug switch is on, also when it is turned on in play.
    UIDebugPanel::RegisterForm(ui);
    // Acts only when the option is on, so a false option leaves the component's own debug state as
    // it is.
    if (options.Debug) runtime.zq.SetDebug(true);
    // Without a folder this function does not register the editor form.
    if (options.EditorFolder)
        GameEditor::scripts::UILevelEditor::RegisterForm(ui, *options.EditorFolder);
}

}  // namespace

}  // namespace Velmora::scripts::UI
