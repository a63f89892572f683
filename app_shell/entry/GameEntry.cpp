/*
 * Fills GameEntry's component pointers from a registry and starts the components that have a start
 * call. Init handles the framework's own components and the runtime localization first, then the
 * game's components in a fixed order. A component that is absent or throws does not stop the rest.
 * Reset clears the pointers and the memory of reported names, so that Init can serve a new run.
 */
#include "app_shell/entry/GameEntry.h"

#include "engine/core/Log.h"

#include <exception>
#include <set>

namespace Velmora::scripts {

namespace {

// Names already reported as absent, so a restart of the procedure machine does not repeat them.
std::set<std::string, std::less<>>& ReportedMissing() {
    // Created on first use and kept for the life of the process, so it outlasts repeated Init
    // calls until Reset empties it.
    static std::set<std::string, std::less<>> reported;
    return reported;
}

}  // namespace

std::vector<std::string> GameEntry::Init(const GameFramework::ComponentRegistry& registry) {
    InitBuiltinComponents(registry);
    // Only the game's components appear in the returned list; a failed runtime localization start
    // is logged but not returned.
    return InitCustomComponents(registry);
}

void GameEntry::InitBuiltinComponents(const GameFramework::ComponentRegistry& registry) {
    Base = registry.Find<GameFramework::BaseComponent>("Base");
    DataTable = registry.Find<GameFramework::DataTableManager>("DataTable");
    Download = registry.Find<GameFramework::DownloadManager>("Download");
    Entity = registry.Find<GameFramework::EntityManager>("Entity");
    Event = registry.Find<GameFramework::EventBus>("Event");
    Localization = registry.Find<GameFramework::LocalizationDictionary>("Localization");
    ObjectPool = registry.Find<GameFramework::ObjectPoolManager>("ObjectPool");
    Procedure = registry.Find<GameFramework::ProcedureManager>("Procedure");
    Resource = registry.Find<GameFramework::ResourceManager>("Resource");
    Setting = registry.Find<GameFramework::SettingsStore>("Setting");
    Sound = registry.Find<GameFramework::SoundManager>("Sound");
    UI = registry.Find<GameFramework::UIManager>("UI");
    WebRequest = registry.Find<GameFramework::WebRequestManager>("WebRequest");
    RuntimeLocalization =
        registry.Find<REDivu::GFExtend::RuntimeLocalizationComponent>(kRuntimeLocalization);
    // Started here, not at construction: the key-value store holding the player's language
    // is opened once the application is built.
    if (const auto* start = registry.InitOf(kRuntimeLocalization); RuntimeLocalization && start) {
        // An exception stops here, so the game's components are still looked up and started after
        // a localization failure.
        try {
            (*start)();
        } catch (const std::exception& e) {
            engine::Log::Error("GameEntry - {0} Init failed: {1}", kRuntimeLocalization, e.what());
        }
    }
}

std::vector<std::string> GameEntry::InitCustomComponents(
    const GameFramework::ComponentRegistry& registry) {
    // All the pointers are set before the first start call below, so a component that reaches for
    // another through GameEntry while starting finds it already looked up, though perhaps not yet
    // started.
    UIManager = registry.Find<FrameworkComponents::UIManagerComponent>(kUIManager);
    Builtin = registry.Find<FrameworkComponents::BuiltinDataComponent>(kBuiltin);
    ThemeManager = registry.Find<FrameworkComponents::ThemeComponent>(kThemeManager);
    GameItemPool = registry.Find<FrameworkComponents::GameItemPoolComponent>(kGameItemPool);
    Adventure = registry.Find<FrameworkComponents::AdventureComponent>(kAdventure);
    Ad = registry.Find<FrameworkComponents::AdComponent>(kAd);
    Account = registry.Find<FrameworkComponents::AccountComponent>(kAccount);
    EntityManager = registry.Find<FrameworkComponents::EntityManagerComponent>(kEntityManager);
    SoundManager = registry.Find<FrameworkComponents::SoundManagerComponent>(kSoundManager);
    Zq = registry.Find<FrameworkComponents::ZQComponent>(kZq);

    // The loading screen is made on first use and the theme is loaded by the launch step, so
    // the built-in data and theme components have no start-up call here.
    static constexpr const char* kStartOrder[] = {
        kAccount, kUIManager, kGameItemPool, kAdventure, kAd, kEntityManager, kSoundManager, kZq};
    // Collects names in start order: if kAd is absent and kZq throws, the result is kAd, then kZq.
    std::vector<std::string> notStarted;
    for (const char* name : kStartOrder) {
        const auto* init = registry.InitOf(name);
        // A component registered without a start call is treated like an absent one, so anything
        // in kStartOrder needs both.
        if (!registry.Has(name) || init == nullptr) {
            // insert reports true only for a name not seen before, so a second Init logs nothing
            // for it but still returns it in the list.
            if (ReportedMissing().insert(name).second)
                engine::Log::Warning("GameEntry - {0} is not part of this build; skipped.", name);
            notStarted.emplace_back(name);
            continue;
        }
        try {
            (*init)();
        } catch (const std::exception& e) {
            // Unlike an absence, a failed start is logged on each Init. The component's pointer
            // stays set, so a non-null pointer does not prove that it started.
            engine::Log::Error("GameEntry - {0} Init failed: {1}", name, e.what());
            notStarted.emplace_back(name);
        }
    }
    return notStarted;
}

void GameEntry::Reset() {
    // A new run (a test, the next application) reports its missing components afresh.
    ReportedMissing().clear();
    // Only the pointers are dropped; no component is stopped or destroyed here. A pointer added to
    // either lookup above needs its line here too, or it would still point at the previous run's
    // component.
    Base = nullptr;
    DataTable = nullptr;
    Download = nullptr;
    Entity = nullptr;
    Event = nullptr;
    Localization = nullptr;
    ObjectPool = nullptr;
    Procedure = nullptr;
    Resource = nullptr;
    Setting = nullptr;
    Sound = nullptr;
    UI = nullptr;
    WebRequest = nullptr;
    RuntimeLocalization = nullptr;
    UIManager = nullptr;
    Builtin = nullptr;
    ThemeManager = nullptr;
    GameItemPool = nullptr;
    Adventure = nullptr;
    Ad = nullptr;
    Account = nullptr;
    EntityManager = nullptr;
    SoundManager = nullptr;
    Zq = nullptr;
}

}  // namespace Velmora::scripts
