#pragma once

#include "framework/base/ComponentRegistry.h"

#include <string>
#include <vector>

namespace GameFramework {
class BaseComponent;
class DataTableManager;
class DownloadManager;
class EntityManager;
class EventBus;
class LocalizationDictionary;
class ObjectPoolManager;
class ProcedureManager;
class ResourceManager;
class SettingsStore;
class SoundManager;
class UIManager;
class WebRequestManager;
}  // namespace GameFramework

namespace REDivu::GFExtend {
class RuntimeLocalizationComponent;
}

namespace Velmora::scripts::FrameworkComponents {
class AccountComponent;
class AdComponent;
class AdventureComponent;
class BuiltinDataComponent;
class EntityManagerComponent;
class GameItemPoolComponent;
class SoundManagerComponent;
class ThemeComponent;
class UIManagerComponent;
class ZQComponent;
}  // namespace Velmora::scripts::FrameworkComponents

namespace Velmora::scripts {

// The one door through which the game reaches the framework's services and its own service
// components. Every member is borrowed from the application, which owns the components and
// registers them under the names below; Init fills the members from that registry once per
// start of the procedure machine, and they stay set for the rest of the run.
//
// The framework's configuration, data-node, debugger, file-system, state-machine, network and
// scene components have no members here: nothing in the game reaches them.
class GameEntry {
  public:
    // Framework services.
    static inline GameFramework::BaseComponent* Base = nullptr;
    static inline GameFramework::DataTableManager* DataTable = nullptr;
    static inline GameFramework::DownloadManager* Download = nullptr;
    static inline GameFramework::EntityManager* Entity = nullptr;
    static inline GameFramework::EventBus* Event = nullptr;
    static inline GameFramework::LocalizationDictionary* Localization = nullptr;
    static inline GameFramework::ObjectPoolManager* ObjectPool = nullptr;
    static inline GameFramework::ProcedureManager* Procedure = nullptr;
    static inline GameFramework::ResourceManager* Resource = nullptr;
    static inline GameFramework::SettingsStore* Setting = nullptr;
    static inline GameFramework::SoundManager* Sound = nullptr;
    static inline GameFramework::UIManager* UI = nullptr;
    static inline GameFramework::WebRequestManager* WebRequest = nullptr;
    // The language, the player's remembered choice and the dictionary reads, over Localization.
    static inline REDivu::GFExtend::RuntimeLocalizationComponent* RuntimeLocalization = nullptr;

    // Game components.
    static inline FrameworkComponents::UIManagerComponent* UIManager = nullptr;
    static inline FrameworkComponents::BuiltinDataComponent* Builtin = nullptr;
    static inline FrameworkComponents::ThemeComponent* ThemeManager = nullptr;
    static inline FrameworkComponents::GameItemPoolComponent* GameItemPool = nullptr;
    static inline FrameworkComponents::AdventureComponent* Adventure = nullptr;
    static inline FrameworkComponents::AdComponent* Ad = nullptr;
    static inline FrameworkComponents::AccountComponent* Account = nullptr;
    static inline FrameworkComponents::EntityManagerComponent* EntityManager = nullptr;
    static inline FrameworkComponents::SoundManagerComponent* SoundManager = nullptr;
    static inline FrameworkComponents::ZQComponent* Zq = nullptr;

    // The registry names, one per member, as the application registers them.
    static constexpr const char* kRuntimeLocalization = "RuntimeLocalizationComponent";
    static constexpr const char* kAccount = "AccountComponent";
    static constexpr const char* kUIManager = "UIManagerComponent";
    static constexpr const char* kBuiltin = "BuiltinDataComponent";
    static constexpr const char* kThemeManager = "ThemeComponent";
    static constexpr const char* kGameItemPool = "GameItemPoolComponent";
    static constexpr const char* kAdventure = "AdventureComponent";
    static constexpr const char* kAd = "AdComponent";
    static constexpr const char* kEntityManager = "EntityManagerComponent";
    static constexpr const char* kSoundManager = "SoundManagerComponent";
    static constexpr const char* kZq = "ZQComponent";

    // InitBuiltinComponents (which also starts the runtime localization, a framework-level
    // component the game's components may use), then InitCustomComponents. A game component that
    // the application does not have (one not built in this version) is reported once per run and
    // skipped; one whose start-up call throws is logged, and the others still start. Returns the
    // names of the components that did not start, in start-up order.
    static std::vector<std::string> Init(const GameFramework::ComponentRegistry& registry);
    static void InitBuiltinComponents(const GameFramework::ComponentRegistry& registry);
    static std::vector<std::string> InitCustomComponents(
        const GameFramework::ComponentRegistry& registry);

    // Empties every member and forgets which components were reported missing (tests, and the
    // application before it tears its components down).
    static void Reset();
};

}  // namespace Velmora::scripts
