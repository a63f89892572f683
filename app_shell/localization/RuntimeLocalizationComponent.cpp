/*
 * Chooses the current language at start-up and reads dictionary assets into the framework's
 * dictionary. A read goes from ReadData to the resource manager, which answers through one of two
 * callbacks; these lead to OnRead or Fail, and both end by firing an event on the bus. The
 * request's user data travels along the whole way, and it alone tells OnRead whether to replace
 * the texts and switch the language or just to add entries. The callbacks share a liveness flag
 * with the component, so an answer that arrives after its destruction is dropped.
 */
#include "app_shell/localization/RuntimeLocalizationComponent.h"

#include "app_shell/localization/LocalizationEvents.h"
#include "engine/core/Log.h"

#include <any>

namespace REDivu::GFExtend {

RuntimeLocalizationComponent::RuntimeLocalizationComponent(
    GameFramework::LocalizationDictionary& dictionary, GameFramework::ResourceManager* resources,
    GameFramework::EventBus* event, engine::KeyValueStore& store,
    SystemLanguageSource systemLanguage, Settings settings)
    : dictionary_(dictionary),
      resources_(resources),
      event_(event),
      store_(store),
      systemLanguage_(std::move(systemLanguage)),
      settings_(settings) {}

// Callbacks hold only a weak reference to this flag. Clearing it here also stops an answer that
// comes while the members are being torn down, when the flag's owner may still be lockable.
RuntimeLocalizationComponent::~RuntimeLocalizationComponent() {
    *alive_ = false;
}

// Sets the language only and reads nothing, so the caller still has to request that language's
// dictionary. With an empty store, GetInt yields -1, CustomLanguage turns that into Unspecified,
// and the system's language is taken.
void RuntimeLocalizationComponent::Start() {
    if (resources_ == nullptr || event_ == nullptr) {
        engine::Log::Error(
            "RuntimeLocalizationComponent - no resource manager or event bus; no dictionary "
            "will be read.");
        return;
    }
    if (resources_->Mode() == GameFramework::ResourceMode::Editor && settings_.EditorLanguage) {
        language_ = *settings_.EditorLanguage;
    } else if (const Language custom = CustomLanguage(); custom != Language::Unspecified) {
        language_ = custom;
    } else {
        language_ = SystemLanguage();
    }
}

Language RuntimeLocalizationComponent::SystemLanguage() const {
    // Calling an empty std::function throws, so a missing source is answered with Unspecified
    // instead.
    return systemLanguage_ ? systemLanguage_() : Language::Unspecified;
}

Language RuntimeLocalizationComponent::CustomLanguage() const {
    return LanguageFromInt(store_.GetInt(kLanguageKey, -1)).value_or(Language::Unspecified);
}

// Writes the store only; language_ stays as it is until SetLanguage or the next Start.
void RuntimeLocalizationComponent::SetCustomLanguage(Language language) {
    store_.SetInt(kLanguageKey, static_cast<int>(language));
    store_.Save();
}

// The language is not switched here. It rides along as user data, and OnRead applies it once the
// text has proved readable.
void RuntimeLocalizationComponent::SetLanguage(Language language, std::string dictionaryAssetPath) {
    ReadData(std::move(dictionaryAssetPath), LoadDictData{language, true});
}

void RuntimeLocalizationComponent::ReadData(std::string dictionaryAssetName,
                                            GameFramework::UserData userData) {
    // Only logged: no failure event is fired, since the bus itself may be what is absent.
    if (resources_ == nullptr || event_ == nullptr) {
        engine::Log::Error("RuntimeLocalizationComponent - can not read '{0}': not started.",
                           dictionaryAssetName);
        return;
    }
    GameFramework::LoadAssetCallbacks callbacks;
    // `this` is captured raw and is used only after the weak flag has been locked and found true.
    callbacks.Success = [this, alive = std::weak_ptr<bool>(alive_)](
                            const std::string& name, const GameFramework::Asset& asset,
                            double duration, const GameFramework::UserData& data) {
        if (auto owner = alive.lock(); owner && *owner) OnRead(name, asset, duration, data);
    };
    callbacks.Failure = [this, alive = std::weak_ptr<bool>(alive_)](
                            const std::string& name, const std::string& message,
                            const GameFramework::UserData& data) {
        if (auto owner = alive.lock(); owner && *owner) Fail(name, message, data);
    };
    resources_->LoadAsset(std::move(dictionaryAssetName), GameFramework::AssetType::Text,
                          std::move(callbacks), std::move(userData));
}

bool RuntimeLocalizationComponent::ParseData(std::string_view dictionaryText) {
    return dictionary_.ParseData(dictionaryText);
}

void RuntimeLocalizationComponent::OnRead(const std::string& assetName,
                                          const GameFramework::Asset& asset, double duration,
                                          const GameFramework::UserData& userData) {
    // get_if gives null when the asset holds another kind, and the shared pointer inside can be
    // null too, so both are tested before the text is used.
    const auto* text = std::get_if<std::shared_ptr<const GameFramework::TextAsset>>(&asset);
    if (text == nullptr || *text == nullptr) {
        Fail(assetName, "the asset is not a text", userData);
        return;
    }
    // Checked on its own first, so a damaged dictionary leaves the texts there untouched.
    GameFramework::LocalizationDictionary check;
    if (!check.ParseData((*text)->Text)) {
        Fail(assetName, "the text is not a dictionary", userData);
        return;
    }
    // The pointer form of any_cast returns null on a different type instead of throwing, so user
    // data of a plain ReadData caller simply means "add the entries".
    const auto* load = std::any_cast<LoadDictData>(&userData);
    if (load != nullptr && load->saveCustomLanguage) {
        dictionary_.RemoveAllRawStrings();
        language_ = load->lang;
        SetCustomLanguage(load->lang);
    }
    dictionary_.ParseData((*text)->Text);

    // Fired last, so a listener that asks for texts or the language in its handler already gets
    // the new ones.
    auto args = event_->Acquire<LoadDictionarySuccessEventArgs>();
    args->DictionaryAssetName = assetName;
    args->Duration = duration;
    args->UserData = userData;
    event_->Fire(this, std::move(args));
}

void RuntimeLocalizationComponent::Fail(const std::string& assetName, std::string message,
                                        const GameFramework::UserData& userData) {
    engine::Log::Warning("RuntimeLocalizationComponent - dictionary '{0}' not read: {1}", assetName,
                         message);
    auto args = event_->Acquire<LoadDictionaryFailureEventArgs>();
    args->DictionaryAssetName = assetName;
    args->ErrorMessage = std::move(message);
    // Handed back as it came, which lets a listener match the failure to its own request.
    args->UserData = userData;
    event_->Fire(this, std::move(args));
}

}  // namespace REDivu::GFExtend
