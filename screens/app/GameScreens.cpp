#include "screens/app/GameScreens.h"

#include "ad_sdk/glue/AdComponent.h"
#include "app_shell/application/Application.h"
#include "app_shell/application/GameRulesContext.h"
#include "app_shell/entity/EntityManagerComponent.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/pool/GameItemPoolComponent.h"
#include "app_shell/sound/SoundManagerComponent.h"
#include "app_shell/theme/ThemeComponent.h"
#include "app_shell/ui/UIManagerComponent.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/EngineHost.h"
#include "engine/platform/UrlOpener.h"
#include "framework/entity/EntityManager.h"
#include "framework/events/EventBus.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/ViewTemplate.h"
#include "framework/ui/UIManager.h"
#include "screens/classic/ClassicForms.h"
#include "screens/common/GameAnalytics.h"
#include "screens/common/PlatformAsks.h"
#include "screens/common/ThemeSprites.h"
#include "screens/effects/BlockClearLineSerial.h"
#include "screens/effects/BoardBlockLineClearEffect.h"
#include "screens/effects/EffectSound.h"
#include "screens/effects/EffectTemplates.h"
#include "screens/effects/UIComboText.h"
#include "screens/effects/UIGamePopScore.h"
#include "screens/game/GameViewPool.h"
#include "screens/game/ViewTemplates.h"
#include "screens/popup/RewardedVideoView.h"
#include "screens/popup/UIToast.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace Velmora::scripts::UI {

namespace {

// The shipped Theme rows name their pooled views after their theme.
constexpr int kThemeCount = 4;

template <class T>
T& Require(GameFramework::ComponentRegistry& registry, const char* name) {
    if (T* found = registry.Find<T>(name)) return *found;
    throw std::logic_error(fmt::format("InstallGameScreens - the application has no {0}", name));
}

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
void LoadThemeSprites(GameFramework::ResourceManager& resources, int theme) {
    auto atlases = std::make_shared<std::array<std::shared_ptr<engine::SpriteAtlas>, 2>>();
    for (std::size_t part = 0; part < 2; ++part) {
        const std::string name =
            fmt::format("SpriteAtlas_{0}_{1}", theme, part == 0 ? "Main" : "UI");
        GameFramework::LoadAssetCallbacks callbacks;
        callbacks.Success = [atlases, part](const std::string&, const GameFramework::Asset& asset,
                                            double, const GameFramework::UserData&) {
            const auto* atlas = std::get_if<std::shared_ptr<engine::SpriteAtlas>>(&asset);
            if (!atlas) return;
            (*atlases)[part] = *atlas;
            ThemeSprites::Install((*atlases)[0], (*atlases)[1]);
        };
        callbacks.Failure = [](const std::string& asset, const std::string& error,
                               const GameFramework::UserData&) {
            engine::Log::Error("InstallGameScreens - atlas {0} not loaded:{1}", asset, error);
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
    GameScreensRuntime(GameFramework::UIManager& ui, GameFramework::EntityManager& entity,
                       GameFramework::EventBus& event,
                       FrameworkComponents::GameItemPoolComponent& pools)
        : ui_(ui), entities(entity, event), viewPool(pools) {}
    ~GameScreensRuntime() {
        ui_.CloseAllLoadedUIForms();
        GameAnalytics::Install(nullptr);
        PlatformAsks::Install({});
        // The atlases' textures belong to this run's renderer, which goes with it.
        ThemeSprites::Clear();
    }
    GameScreensRuntime(const GameScreensRuntime&) = delete;
    GameScreensRuntime& operator=(const GameScreensRuntime&) = delete;

  private:
    GameFramework::UIManager& ui_;

  public:
    FrameworkComponents::AdComponent ad;
    FrameworkComponents::EntityManagerComponent entities;
    GameViewPool viewPool;
    // Esc closes a playing stand-in video early.
    engine::BackKeyRegistration videoBackKey;
    // The settings' links go to the desktop's browser (or mail program) through it.
    engine::UrlOpener urlOpener;
};

}  // namespace

void InstallGameScreens(AppShell::Application& app) {
    GameFramework::ComponentRegistry& registry = app.Registry();
    auto& ui = Require<GameFramework::UIManager>(registry, "UI");
    auto& entity = Require<GameFramework::EntityManager>(registry, "Entity");
    auto& event = Require<GameFramework::EventBus>(registry, "Event");
    auto& resources = Require<GameFramework::ResourceManager>(registry, "Resource");
    auto& pools =
        Require<FrameworkComponents::GameItemPoolComponent>(registry, GameEntry::kGameItemPool);

    GameScreensRuntime& runtime =
        app.Own("GameScreens", std::make_unique<GameScreensRuntime>(ui, entity, event, pools));
    GameAnalytics::Install(registry.Find<Analytics::IAnalyticsEventSink>("Analytics"));
    PlatformAsks::Install(
        {.openUrl =
             [&runtime](std::string_view url, bool allowMailto) {
                 return runtime.urlOpener.Open(url, allowMailto) == engine::UrlOpenResult::Opened;
             },
         .copyText = [](std::string_view text) { return engine::SetClipboardText(text); }});
    registry.Add(GameEntry::kAd, runtime.ad, [&runtime] { runtime.ad.Init(); });
    runtime.ad.RewardedVideo().SetView(std::make_unique<RewardedVideoView>(app.Host().GetScene()));
    runtime.videoBackKey = app.Host().Events().OnBackKey([&runtime] {
        if (runtime.ad.RewardedVideo().IsShowing()) runtime.ad.RewardedVideo().CloseEarly();
    });
    registry.Add(GameEntry::kEntityManager, runtime.entities,
                 [&runtime] { runtime.entities.Init(); });
    entity.RegisterEntityFactory(UIComboText::AssetName,
                                 [](engine::GameObject& root) -> GameFramework::EntityLogic& {
                                     return BuildUIComboText(root);
                                 });
    entity.RegisterEntityFactory(GameEffect::BlockClearLineSerial::ClearLineEffectAsset,
                                 [](engine::GameObject& root) -> GameFramework::EntityLogic& {
                                     return BuildBlockPieceClearEffect(root);
                                 });

    RegisterThemeViews(resources);
    pools.BlockTreasureTemplate = std::make_shared<const GameFramework::ViewTemplate>(
        "Assets/Velmora/Prefab/BlockTreasure.prefab",
        [](engine::GameObject& root) { BuildBlockTreasure(root); });
    EffectSound::Install(
        registry.Find<FrameworkComponents::SoundManagerComponent>(GameEntry::kSoundManager));
    // The sprites follow the theme each launch starts in (the stored one, or the first
    // launch's); a launch in the same theme keeps those it has.
    Require<FrameworkComponents::ThemeComponent>(registry, GameEntry::kThemeManager)
        .AddThemeLoadedListener([&resources, loaded = 0](int themeId) mutable {
            if (themeId == loaded) return;
            loaded = themeId;
            LoadThemeSprites(resources, themeId);
        });
    // Messages to the player ("The game could not be started.") fade in over the screens.
    Require<FrameworkComponents::UIManagerComponent>(registry, GameEntry::kUIManager)
        .SetToastTemplate(UIToast::Template());

    GameScreenServices services;
    services.ViewPool = &runtime.viewPool;
    services.MakeGameContext = [] {
        GameLogic::GameContext* context = AppShell::GameRulesContext::Current();
        if (!context) throw std::logic_error("InstallGameScreens - no game context installed");
        return *context;
    };
    services.TakePopScore = [&pools]() -> UIGamePopScore* {
        try {
            UIGamePopScore& pop = pools.UIGamePopScorePool.GetItem<UIGamePopScore>();
            pop.SetReleaseAction(
                [&pools](UIGamePopScore& view) { pools.UIGamePopScorePool.Release(view); });
            return &pop;
        } catch (const std::exception& e) {
            // The clear still scores; only its pop is missing.
            engine::Log::Warning("InstallGameScreens - no score pop:{0}", e.what());
            return nullptr;
        }
    };
    RegisterClassicForms(ui, std::move(services));
}

}  // namespace Velmora::scripts::UI
