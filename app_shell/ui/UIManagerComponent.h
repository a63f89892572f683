#pragma once

#include "app_shell/constant/UIFormType.h"
#include "app_shell/framework_ext/UGuiFormData.h"
#include "app_shell/ui/IUIFormTable.h"
#include "app_shell/ui/IUIToast.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/FrameLoop.h"
#include "engine/input/EventSystem.h"
#include "framework/base/ComponentRegistry.h"
#include "framework/events/EventBus.h"
#include "framework/ui/UIFormLogic.h"
#include "framework/ui/UIManager.h"

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::scripts::FrameworkComponents {

// The form of WaitFormCreate / OpenUIForm<T> when the framework could not open it.
class OpenUIFormFailedError : public std::runtime_error {
  public:
    explicit OpenUIFormFailedError(const std::string& error)
        : std::runtime_error("OpenUIFormFailed:" + error) {}
};

// The game's screen manager. Screens are opened by kind: the Form table gives the asset of
// that kind for the current theme, and the framework opens it in the group "Default". It also
// keeps one-shot open callbacks per form, closes the top form on the back key, shows toasts
// in the group "Toast" and names the asset of a sprite atlas.
//
// Main thread only. Every service is borrowed and must outlive the component.
class UIManagerComponent final : public engine::IUpdatable {
  public:
    static constexpr int kNoFormRow = -1;
    static constexpr int kFormLoading = -2;
    static constexpr int kFormOpen = -3;
    static constexpr const char* kDefaultGroup = "Default";
    static constexpr const char* kToastGroup = "Toast";
    // Over everything: the SDK's views (full-screen ads, the banner, the ad-break overlay).
    static constexpr const char* kAdBreakGroup = "AdBreak";

    using OpenCallback =
        std::function<void(GameFramework::UIFormLogic* form, std::optional<std::string> error)>;

    UIManagerComponent(engine::FrameLoop& loop, GameFramework::UIManager& ui,
                       GameFramework::EventBus& event, const IUIFormTable& forms,
                       std::function<int()> currentThemeId);
    ~UIManagerComponent() override;
    UIManagerComponent(const UIManagerComponent&) = delete;
    UIManagerComponent& operator=(const UIManagerComponent&) = delete;

    // Registers the component for start-up under GameEntry::kUIManager.
    static void Register(GameFramework::ComponentRegistry& registry, UIManagerComponent& component);

    // Subscribes the form results; makes the groups "Default" and "Toast" when missing and
    // gives each a group object. Once.
    void Init();
    // The back key of this event system closes the top form (see OnBackKey).
    void BindBackKey(engine::EventSystem& input);
    void SetToastTemplate(UI::UIToastTemplate toastTemplate) {
        toastTemplate_ = std::move(toastTemplate);
    }

    // The serial id of the form being opened, or kNoFormRow (no Form row for this kind in the
    // current theme), kFormLoading (its asset is loading) or kFormOpen (it is open already).
    int OpenUIForm(Constant::UIFormType formType, REDivu::GFExtend::UGuiFormDataPtr data = {});

    // Always completes: with the opened form as T (null when it is not a T), or fails with
    // OpenUIFormFailedError. No Form row: null at once. Already open: that form at once.
    // Already loading: the result of that load, when this manager started it; otherwise null.
    template <class T>
    engine::Task<T*> OpenUIForm(Constant::UIFormType formType,
                                REDivu::GFExtend::UGuiFormDataPtr data = {});
    // Completes when the form of that serial id has opened, fails when its open failed.
    template <class T>
    engine::Task<T*> WaitFormCreate(int serialId);

    // Called once with the open result of that serial id, after the callbacks added before it.
    void AddOpenCallback(int serialId, OpenCallback callback);

    // A Form row for the kind in the current theme, and a view for it in this build.
    bool CanOpenUIForm(Constant::UIFormType formType) const;
    void GotoHome();
    void StartClassicGame();

    GameFramework::UIFormLogic* GetTopUIForm();
    // With two or more forms loaded, closes the top one (normal transition) when it is a
    // UGuiForm that allows it. The last form is never closed this way.
    void OnBackKey();

    // A toast in the group "Toast" for `showtime` seconds, then the callback. When no toast
    // can be shown (no template, no "Toast" group object) the callback runs at once.
    void ShowToast(std::string text, float showtime, std::function<void()> callback = {});
    // Whether ShowToast would show one now.
    bool CanShowToast();
    void ShowTestToast() { ShowToast("This is test message.", 1.5f); }

    // "SpriteAtlas_4_Main" -> "Assets/Velmora/Theme_4/SpriteAtlas/SpriteAtlas_4_Main.spriteatlas";
    // none unless the name has exactly three non-empty parts separated by "_".
    static std::optional<std::string> GetSpriteAtlasAssetPathDelegate(std::string_view atlasName);

    static int GetUIFormTotalDepthValue(const GameFramework::UIFormLogic& form);
    // Lowest total depth first.
    static bool UIFormDepthComparision(const GameFramework::UIFormLogic& a,
                                       const GameFramework::UIFormLogic& b);

    std::size_t PendingCallbackCount() const { return createCallbacks_.size(); }

    void OnUpdate(const engine::Time& time) override;

  private:
    // The "Toast" group's object when a toast can be shown there; null otherwise.
    engine::GameObject* ToastParent();
    engine::Task<GameFramework::UIFormLogic*> AwaitOpen(int serialId);
    engine::Task<GameFramework::UIFormLogic*> OpenAny(Constant::UIFormType formType,
                                                      REDivu::GFExtend::UGuiFormDataPtr data);
    void RunCallbacks(int serialId, GameFramework::UIFormLogic* form,
                      const std::optional<std::string>& error);

    GameFramework::UIManager& ui_;
    GameFramework::EventBus& event_;
    const IUIFormTable& forms_;
    std::function<int()> currentThemeId_;
    UI::UIToastTemplate toastTemplate_;
    std::map<int, std::vector<OpenCallback>> createCallbacks_;
    // The serial id of each asset this manager asked to open and has not heard back about.
    std::map<std::string, int, std::less<>> loadingSerials_;
    std::vector<GameFramework::UIFormLogic*> loadedForms_;
    bool inited_ = false;
    bool backKeyDown_ = false;
    engine::BackKeyRegistration backKey_;
    engine::UpdateRegistration registration_;
};

template <class T>
engine::Task<T*> UIManagerComponent::OpenUIForm(Constant::UIFormType formType,
                                                REDivu::GFExtend::UGuiFormDataPtr data) {
    GameFramework::UIFormLogic* form = co_await OpenAny(formType, std::move(data));
    co_return dynamic_cast<T*>(form);
}

template <class T>
engine::Task<T*> UIManagerComponent::WaitFormCreate(int serialId) {
    GameFramework::UIFormLogic* form = co_await AwaitOpen(serialId);
    co_return dynamic_cast<T*>(form);
}

}  // namespace Velmora::scripts::FrameworkComponents
