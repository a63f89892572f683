#pragma once

#include "app_shell/localization/Language.h"
#include "app_shell/localization/TolerantFormat.h"
#include "engine/io/KeyValueStore.h"
#include "framework/base/UserData.h"
#include "framework/events/EventBus.h"
#include "framework/localization/LocalizationDictionary.h"
#include "framework/resource/ResourceManager.h"

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace REDivu::GFExtend {

// What SetLanguage hands to its dictionary read.
struct LoadDictData {
    Language lang = Language::Unspecified;
    bool saveCustomLanguage = false;
};

// The game's localization: the language, the dictionary reads and the texts, over the
// framework's dictionary. A language the player chose is remembered under "Language" in the
// engine's key-value store, and only once its dictionary has been read. Dictionary reads are
// answered on the bus (LoadDictionarySuccessEventArgs / LoadDictionaryFailureEventArgs) after
// the call returned.
//
// Main thread only. Every service is borrowed and must outlive the component.
class RuntimeLocalizationComponent {
  public:
    static constexpr std::string_view kLanguageKey = "Language";

    struct Settings {
        // Used instead of the stored and system languages when resources run in editor mode.
        std::optional<Language> EditorLanguage;
    };
    using SystemLanguageSource = std::function<Language()>;

    // Without the resource manager or the bus it keeps its texts but reads no dictionary.
    RuntimeLocalizationComponent(
        GameFramework::LocalizationDictionary& dictionary,
        GameFramework::ResourceManager* resources, GameFramework::EventBus* event,
        engine::KeyValueStore& store = engine::KeyValueStore::Shared(),
        SystemLanguageSource systemLanguage = SystemLanguageFromEnvironment,
        Settings settings = {});
    ~RuntimeLocalizationComponent();
    RuntimeLocalizationComponent(const RuntimeLocalizationComponent&) = delete;
    RuntimeLocalizationComponent& operator=(const RuntimeLocalizationComponent&) = delete;

    // Picks the language: the editor's, else the stored one, else the system's.
    void Start();

    Language GetLanguage() const { return language_; }
    void SetLanguage(Language language) { language_ = language; }
    Language SystemLanguage() const;

    // The int under "Language"; missing, negative or unknown is Unspecified. Setting writes
    // and saves the store at once.
    Language CustomLanguage() const;
    void SetCustomLanguage(Language language);

    // Reads the language's dictionary. Only when the read succeeds are the old texts replaced,
    // the language switched and remembered; a failed read changes nothing.
    void SetLanguage(Language language, std::string dictionaryAssetPath);

    // Reads a dictionary asset into the dictionary (its entries added to those there).
    void ReadData(std::string dictionaryAssetName, GameFramework::UserData userData = {});
    // Adds a dictionary text's entries; false (nothing added) when it is no dictionary.
    bool ParseData(std::string_view dictionaryText);

    // The key's text, formatted tolerantly; the key itself when missing.
    std::string GetString(std::string_view key) const { return LocalizedString(dictionary_, key); }
    template <class... Args>
    std::string GetString(std::string_view key, const Args&... args) const {
        const std::vector<std::string> texts = {ToText(args)...};
        return LocalizedString(dictionary_, key, texts);
    }
    std::string GetStringWithArguments(std::string_view key,
                                       std::span<const std::string> args) const {
        return LocalizedString(dictionary_, key, args);
    }
    bool HasRawString(std::string_view key) const { return dictionary_.HasRawString(key); }
    std::string GetRawString(std::string_view key) const { return dictionary_.GetRawString(key); }
    bool RemoveRawString(std::string_view key) { return dictionary_.RemoveRawString(key); }
    void RemoveAllRawStrings() { dictionary_.RemoveAllRawStrings(); }
    std::size_t DictionaryCount() const { return dictionary_.DictionaryCount(); }

  private:
    template <class T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            return fmt::format("{}", value);
        }
    }
    void OnRead(const std::string& assetName, const GameFramework::Asset& asset, double duration,
                const GameFramework::UserData& userData);
    void Fail(const std::string& assetName, std::string message,
              const GameFramework::UserData& userData);

    GameFramework::LocalizationDictionary& dictionary_;
    GameFramework::ResourceManager* resources_;
    GameFramework::EventBus* event_;
    engine::KeyValueStore& store_;
    SystemLanguageSource systemLanguage_;
    Settings settings_;
    Language language_ = Language::Unspecified;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace REDivu::GFExtend
