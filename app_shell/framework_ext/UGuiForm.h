#pragma once

#include "app_shell/framework_ext/UGuiFormAnimatorController.h"
#include "app_shell/framework_ext/UGuiFormBehaviour.h"
#include "app_shell/framework_ext/UGuiFormData.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/WeakRef.h"
#include "framework/ui/UIFormLogic.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace engine {
class Animator;
class Canvas;
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace GameFramework {
class UIManager;
}

namespace REDivu::GFExtend {

enum class BannerPosition { None = 0, Top = 1, Bottom = 2 };

// The base of every screen and popup: its own canvas sorting at its place in the group, a
// canvas group for fades, a rectangle stretched over the screen, an open and a close
// transition (the animator's "open"/"close" triggers, or a 0.25 s fade), back-key
// eligibility, child components that follow its life, and objects whose active state is put
// back when it is recycled. Overrides of the hooks must run the base hook.
class UGuiForm : public GameFramework::UIFormLogic {
  public:
    static constexpr int kDepthFactor = GameFramework::kUIFormDepthFactor;
    static constexpr int kGroupDepthFactor = GameFramework::kUIGroupDepthFactor;
    static constexpr float kFadeTime = 0.25f;
    // A close clip that never reports its end would leave the form open and block every later
    // open of its asset; after this long the form closes anyway.
    static constexpr double kCloseAnimationTimeout = 2.0;

    void Close() { Close(false); }
    void Close(bool ignoreFade);
    void Hide() { SetVisible(false); }

    void RegisterDepthChangedListener(UGuiFormDepthChangedListenerInterface& listener);
    void UnRegisterDepthChangedListener(UGuiFormDepthChangedListenerInterface& listener);

    engine::Canvas* CachedCanvas() const { return cachedCanvas_; }
    engine::CanvasGroup* CachedCanvasGroup() const { return canvasGroup_; }
    // The form canvas's current sorting order.
    int Depth() const;
    bool Closed() const { return closed_; }
    bool Inited() const { return inited_; }
    GameFramework::UIManager* UI() const { return ui_; }
    int PopupUIFormCount() const { return static_cast<int>(popupFormIds_.size()); }

    // Set before the form's first open (by its view factory).
    void SetAnimator(engine::Animator* animator) { animator_ = animator; }
    void AddRecordActiveStateObject(engine::GameObject& object);

    virtual bool ControlBanner() const { return true; }
    virtual BannerPosition BannerPos() const { return BannerPosition::None; }
    virtual bool CanCloseByBackKey() const { return false; }
    virtual bool ActiveOnInit() const { return true; }
    virtual bool FadeInOnOpen() const { return true; }
    virtual bool IgnoreOpenAnimation() const { return false; }
    virtual void OnLocalizationChanged() {}

  protected:
    void OnInit(const GameFramework::UserData& userData) override;
    void OnRecycle() override;
    void OnOpen(const GameFramework::UserData& userData) override;
    void OnClose(bool isShutdown, const GameFramework::UserData& userData) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

    virtual void OnPreClose() {}
    virtual engine::Task<void> FadeOut(float duration);
    virtual engine::Task<void> FadeIn();
    virtual zq_game_library::ZQ::UGui::IUGuiFormAnimatorController* GetFormAnimatorController();

    // Runs on the form until its next open or until it goes; a later open stops it.
    void StartRoutine(engine::Task<void> routine);
    void StopAllRoutines();
    engine::CancellationToken RoutineToken() const { return routines_.Token(); }

    std::vector<int> popupFormIds_;

  private:
    engine::Task<void> FadeOutThenClose(std::uint64_t closeSerial);
    engine::Task<void> CloseWhenAnimationHangs(std::uint64_t closeSerial);
    void CloseNow(std::uint64_t closeSerial);

    engine::Canvas* cachedCanvas_ = nullptr;
    engine::CanvasGroup* canvasGroup_ = nullptr;
    engine::Animator* animator_ = nullptr;
    zq_game_library::ZQ::UGui::IUGuiFormAnimatorController* formAnimatorController_ = nullptr;
    GameFramework::UIManager* ui_ = nullptr;
    bool closed_ = false;
    bool inited_ = false;
    // Counts closes, so a late end-of-clip or fallback never closes a form opened again since.
    std::uint64_t closeSerial_ = 0;
    std::vector<engine::WeakRef<UGuiFormBehaviour>> components_;
    std::vector<engine::WeakRef<engine::GameObject>> recordActiveStateObjects_;
    std::map<engine::GameObject*, std::pair<engine::WeakRef<engine::GameObject>, bool>>
        objActiveStates_;
    std::vector<UGuiFormDepthChangedListenerInterface*> depthListeners_;
    // Last: routines go before the state they touch.
    engine::CancellationSource routines_;
    std::vector<engine::Task<void>> running_;
};

// A form with typed open data: FormData is the open data of the last open (or init) that
// carried a T, and is empty again once the form is recycled.
template <class T>
class UGuiFormT : public UGuiForm {
  public:
    const std::shared_ptr<T>& FormData() const { return formData_; }

  protected:
    void OnInit(const GameFramework::UserData& userData) override {
        UGuiForm::OnInit(userData);
        Take(userData);
    }
    void OnOpen(const GameFramework::UserData& userData) override {
        UGuiForm::OnOpen(userData);
        Take(userData);
    }
    void OnRecycle() override {
        UGuiForm::OnRecycle();
        formData_.reset();
    }

  private:
    void Take(const GameFramework::UserData& userData) {
        if (const auto* data = std::any_cast<UGuiFormDataPtr>(&userData)) {
            if (auto typed = std::dynamic_pointer_cast<T>(*data)) formData_ = std::move(typed);
        }
    }

    std::shared_ptr<T> formData_;
};

}  // namespace REDivu::GFExtend
