/*
 * Opens screens by kind and carries each open result back to whoever waits for it. A kind and the
 * current theme id give an asset name, the framework opens that asset under a serial id, and the
 * success or failure event with the same id runs the callbacks stored for it. The awaitable
 * versions are built on those same callbacks, so Init must have subscribed to the events before a
 * result can reach them. Back key presses are latched and handled in the frame update, and toasts
 * go straight to a template under their group.
 */
#include "app_shell/ui/UIManagerComponent.h"

#include "ad_sdk/ads/AdSdk.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/framework_ext/UGuiForm.h"
#include "app_shell/ui/UIGameFormData.h"
#include "app_shell/ui/UIGroupHelper.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/UIFormEvents.h"
#include "framework/ui/UIGroup.h"
#include "game_rules/records/GameStateSerializableData.h"

#include <exception>
#include <memory>

namespace Velmora::scripts::FrameworkComponents {

using GameFramework::UIFormLogic;

UIManagerComponent::UIManagerComponent(engine::FrameLoop& loop, GameFramework::UIManager& ui,
                                       GameFramework::EventBus& event, const IUIFormTable& forms,
                                       std::function<int()> currentThemeId)
    : ui_(ui),
      event_(event),
      forms_(forms),
      currentThemeId_(std::move(currentThemeId)),
      registration_(loop.Register(*this)) {}

UIManagerComponent::~UIManagerComponent() {
    // Without Init there is no subscription to remove. The handler names must match those used in
    // Init.
    if (!inited_) return;
    event_.Unsubscribe(GameFramework::OpenUIFormSuccessEventArgs::EventId(), this,
                       "OnOpenUIFormSuccess");
    event_.Unsubscribe(GameFramework::OpenUIFormFailureEventArgs::EventId(), this,
                       "OnOpenUIFormFailure");
}

void UIManagerComponent::Register(GameFramework::ComponentRegistry& registry,
                                  UIManagerComponent& component) {
    // Init is deferred to the registry's start-up, and the component is captured by reference, so
    // it must still exist then.
    registry.Add(GameEntry::kUIManager, component, [&component] { component.Init(); });
}

void UIManagerComponent::Init() {
    // A second run would subscribe again under the same names.
    if (inited_) return;
    inited_ = true;
    event_.Subscribe<GameFramework::OpenUIFormSuccessEventArgs>(
        this, "OnOpenUIFormSuccess",
        [this](const void*, const GameFramework::OpenUIFormSuccessEventArgs& e) {
            RunCallbacks(e.SerialId, e.UIForm(), std::nullopt);
        });
    event_.Subscribe<GameFramework::OpenUIFormFailureEventArgs>(
        this, "OnOpenUIFormFailure",
        [this](const void*, const GameFramework::OpenUIFormFailureEventArgs& e) {
            RunCallbacks(e.SerialId, nullptr, e.ErrorMessage);
        });
    // The depth follows the place in the list: "Default" 0, "Toast" 1, "AdBreak" 2. It also counts
    // up for a group that exists already, so the groups after it keep their numbers.
    int depth = 0;
    for (const char* name : {kDefaultGroup, kToastGroup, kAdBreakGroup}) {
        if (!ui_.HasUIGroup(name)) ui_.AddUIGroup(name, depth);
        ++depth;
        engine::GameObject& object = ui_.GetUIGroup(name)->GroupObject();
        if (object.GetComponent<FrameWorkHelper::UIGroupHelper>() == nullptr)
            object.AddComponent<FrameWorkHelper::UIGroupHelper>();
    }
}

void UIManagerComponent::BindBackKey(engine::EventSystem& input) {
    // Latched and handled once in the frame's update, however many back events came in.
    backKey_ = input.OnBackKey([this] { backKeyDown_ = true; });
}

void UIManagerComponent::OnUpdate(const engine::Time& /*time*/) {
    if (!backKeyDown_) return;
    // Cleared before the handling, so a back event raised while a form closes is kept for the next
    // update.
    backKeyDown_ = false;
    OnBackKey();
}

int UIManagerComponent::OpenUIForm(Constant::UIFormType formType,
                                   REDivu::GFExtend::UGuiFormDataPtr data) {
    const int themeId = currentThemeId_ ? currentThemeId_() : 0;
    const std::optional<std::string> asset = forms_.FindAssetPath(themeId, formType);
    if (!asset) return kNoFormRow;
    // A repeated request for the same asset ends here or on the next check, and its data is
    // dropped: the form keeps the data of the first request.
    if (ui_.IsLoadingUIForm(*asset)) return kFormLoading;
    if (ui_.HasUIForm(*asset)) return kFormOpen;
    const int serialId =
        ui_.OpenUIForm(*asset, kDefaultGroup, 0, false, GameFramework::UserData(std::move(data)));
    // Lets OpenAny join this load later, when all it knows is the asset name. RunCallbacks removes
    // the entry when the result comes.
    loadingSerials_.insert_or_assign(*asset, serialId);
    return serialId;
}

// Sorts the result codes of OpenUIForm into three ways: nothing to wait for, a form that is
// already there, or a serial id to wait on. The typed OpenUIForm then casts what comes back.
engine::Task<UIFormLogic*> UIManagerComponent::OpenAny(Constant::UIFormType formType,
                                                       REDivu::GFExtend::UGuiFormDataPtr data) {
    const int result = OpenUIForm(formType, std::move(data));
    if (result == kNoFormRow) co_return nullptr;
    if (result == kFormOpen || result == kFormLoading) {
        // The code does not say which asset it was about, so the name is looked up again; no
        // co_await lies between the two lookups.
        const int themeId = currentThemeId_ ? currentThemeId_() : 0;
        const std::optional<std::string> asset = forms_.FindAssetPath(themeId, formType);
        if (result == kFormOpen) co_return ui_.GetUIForm(*asset);
        // A load started elsewhere has no entry here, and an entry whose id is no longer loading
        // may never get a result. Both return null instead of waiting for it.
        auto loading = loadingSerials_.find(*asset);
        if (loading == loadingSerials_.end() || !ui_.IsLoadingUIForm(loading->second))
            co_return nullptr;
        UIFormLogic* form = co_await AwaitOpen(loading->second);
        co_return form;
    }
    // Past the negative codes, the result is the serial id of the load just started.
    UIFormLogic* form = co_await AwaitOpen(result);
    co_return form;
}

// Turns the callback for one serial id into a task. An error is thrown out of the co_await below
// and travels on through OpenAny to the caller of the typed OpenUIForm or WaitFormCreate.
engine::Task<UIFormLogic*> UIManagerComponent::AwaitOpen(int serialId) {
    engine::TaskCompletionSource<UIFormLogic*> source;
    AddOpenCallback(serialId, [source](UIFormLogic* form, std::optional<std::string> error) {
        // The captured source is const inside this lambda, so a copy is made to complete the task.
        auto completion = source;
        if (error) {
            completion.TrySetException(std::make_exception_ptr(OpenUIFormFailedError(*error)));
        } else {
            completion.TrySetResult(form);
        }
    });
    UIFormLogic* form = co_await source.GetTask();
    co_return form;
}

void UIManagerComponent::AddOpenCallback(int serialId, OpenCallback callback) {
    createCallbacks_[serialId].push_back(std::move(callback));
}

void UIManagerComponent::RunCallbacks(int serialId, UIFormLogic* form,
                                      const std::optional<std::string>& error) {
    // Done before the early return, so an open that nobody waits for also clears its entry. The
    // map is keyed by asset, hence the search by value.
    std::erase_if(loadingSerials_,
                  [serialId](const auto& entry) { return entry.second == serialId; });
    auto found = createCallbacks_.find(serialId);
    if (found == createCallbacks_.end()) return;
    // Taken out first: each callback runs once, and one added while these run waits for a
    // later result under the same id.
    std::vector<OpenCallback> callbacks = std::move(found->second);
    createCallbacks_.erase(found);
    for (const OpenCallback& callback : callbacks) {
        if (!callback) continue;
        // A callback that throws must not keep the later ones from hearing the result.
        try {
            callback(form, error);
        } catch (const std::exception& e) {
            engine::Log::Error("UIManagerComponent - open callback of form {0} failed: {1}",
                               serialId, e.what());
        }
    }
}

bool UIManagerComponent::CanOpenUIForm(Constant::UIFormType formType) const {
    const int themeId = currentThemeId_ ? currentThemeId_() : 0;
    const std::optional<std::string> asset = forms_.FindAssetPath(themeId, formType);
    // Asks only whether a factory is known for the asset, so the check itself starts no load.
    return asset && ui_.HasUIFormFactory(*asset);
}

void UIManagerComponent::GotoHome() {
    // A form still loading would arrive over the home screen; it is dropped on arrival.
    ui_.CloseAllLoadingUIForms();
    // Closing comes before opening, because OpenUIForm turns down a form that is still loading or
    // open.
    ui_.CloseAllLoadedUIForms();
    // A build without the home screen has the Classic game as its home: the player lands on
    // their saved game rather than on an empty screen.
    if (!CanOpenUIForm(Constant::UIFormType::UIGameMode)) {
        engine::Log::Warning("UIManagerComponent - No home screen in this build; Classic instead.");
        StartClassicGame();
        return;
    }
    static_cast<void>(OpenUIForm(Constant::UIFormType::UIGameMode));
}

void UIManagerComponent::StartClassicGame() {
    auto data = std::make_shared<UI::UIGameFormData>();
    // std::any gives its content back only under the exact type stored, so the reader must ask for
    // this same shared_ptr type.
    data->GameData = std::make_shared<GameLogic::GameStateClassicSerializableData>();
    static_cast<void>(OpenUIForm(Constant::UIFormType::UIGameClassic, std::move(data)));
}

// The list is a member reused by OnBackKey too. Both take its front as the top form and so depend
// on the order the framework lists the forms in.
UIFormLogic* UIManagerComponent::GetTopUIForm() {
    ui_.GetAllLoadedUIForms(loadedForms_);
    return loadedForms_.empty() ? nullptr : loadedForms_.front();
}

void UIManagerComponent::OnBackKey() {
    // A full-screen ad takes the key first: Escape closes the ad, not the screen under it.
    if (ZQ::AdSdk* ads = ZQ::AdSdk::Instance(); ads != nullptr && ads->OnBackKey()) return;
    ui_.GetAllLoadedUIForms(loadedForms_);
    if (loadedForms_.size() < 2) return;
    // When the top form is of another type or refuses to close, the key does nothing; it is not
    // passed on to the form below.
    auto* form = dynamic_cast<REDivu::GFExtend::UGuiForm*>(loadedForms_.front());
    if (form != nullptr && form->CanCloseByBackKey()) form->Close();
}

// CanShowToast and ShowToast both ask here, so they cannot disagree. The group must also carry the
// helper that Init adds.
engine::GameObject* UIManagerComponent::ToastParent() {
    GameFramework::UIGroup* group = ui_.GetUIGroup(kToastGroup);
    engine::GameObject* parent = group != nullptr ? &group->GroupObject() : nullptr;
    if (!toastTemplate_ || parent == nullptr ||
        parent->GetComponent<FrameWorkHelper::UIGroupHelper>() == nullptr)
        return nullptr;
    return parent;
}

bool UIManagerComponent::CanShowToast() {
    return ToastParent() != nullptr;
}

void UIManagerComponent::ShowToast(std::string text, float showtime,
                                   std::function<void()> callback) {
    engine::GameObject* parent = ToastParent();
    if (parent == nullptr) {
        // Whoever waits on the toast (a popup that goes on after it) must not wait forever.
        engine::Log::Warning("UIManagerComponent - no toast can be shown: {0}", text);
        if (callback) callback();
        return;
    }
    // The toast takes over the callback and removes itself after running it, so the reference must
    // not be kept.
    UI::IUIToast& toast = toastTemplate_(*parent);
    toast.Show(std::move(text), showtime, std::move(callback));
}

// Splits the name at each underscore and uses the middle part as the theme folder:
// "SpriteAtlas_4_Main" gives "SpriteAtlas", "4" and "Main", and so the folder Theme_4.
std::optional<std::string> UIManagerComponent::GetSpriteAtlasAssetPathDelegate(
    std::string_view atlasName) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t cut = atlasName.find('_', start);
        // For the last part cut is npos; the length is then larger than what is left, and substr
        // stops at the end of the name.
        parts.push_back(atlasName.substr(start, cut - start));
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
    // "SpriteAtlas_4" has two parts and fails here, while "SpriteAtlas__Main" has three and fails
    // below on its empty middle.
    if (parts.size() != 3) return std::nullopt;
    for (std::string_view part : parts) {
        // The name becomes a path: nothing in it may climb out of the atlas folder.
        if (part.empty() || part.find_first_of("/\\.") != std::string_view::npos)
            return std::nullopt;
    }
    return "Assets/Velmora/Theme_" + std::string(parts[1]) + "/SpriteAtlas/" +
           std::string(atlasName) + ".spriteatlas";
}

// Group depth 1 with form depth 3 gives 10003, so a higher group wins as long as depths within a
// group stay below 10000. A form without a group counts as depth 0.
int UIManagerComponent::GetUIFormTotalDepthValue(const UIFormLogic& form) {
    const GameFramework::UIGroup* group = form.GetUIGroup();
    return (group != nullptr ? group->Depth() : 0) * 10000 + form.DepthInUIGroup();
}

// Strictly less, as a sort needs: with equal totals neither form comes before the other.
bool UIManagerComponent::UIFormDepthComparision(const UIFormLogic& a, const UIFormLogic& b) {
    return GetUIFormTotalDepthValue(a) < GetUIFormTotalDepthValue(b);
}

}  // namespace Velmora::scripts::FrameworkComponents
