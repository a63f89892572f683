/*
 * Carries a form through init, open, close and recycle, passing each stage on to its child
 * components. OnInit caches the canvas, the canvas group and the transition controller that the
 * later stages use. A close that is not immediate marks the form closed, starts an animation or a
 * fade, and reaches CloseNow through a callback or a routine that holds the serial number of that
 * close. The routines share one cancellation source, which each open replaces.
 */
#include "app_shell/framework_ext/UGuiForm.h"

#include "app_shell/entry/GameEntry.h"
#include "app_shell/framework_ext/UIExtension.h"
#include "engine/async/Delay.h"
#include "engine/async/TaskCanceled.h"
#include "engine/core/Log.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "framework/ui/UIGroup.h"
#include "framework/ui/UIManager.h"

#include <algorithm>

namespace REDivu::GFExtend {

void UGuiForm::AddRecordActiveStateObject(engine::GameObject& object) {
    recordActiveStateObjects_.emplace_back(object);
}

void UGuiForm::OnInit(const GameFramework::UserData& userData) {
    UIFormLogic::OnInit(userData);
    engine::GameObject& root = GetGameObject();
    engine::RectTransform& rect = root.Transform();
    const engine::Vector3 position = rect.LocalPosition();
    rect.SetLocalPosition({position.x, position.y, 0});
    ui_ = Velmora::scripts::GameEntry::UI;
    if (ActiveOnInit()) root.SetActive(true);

    // Listed twice in a template is harmless: the state recorded last wins.
    for (const auto& ref : recordActiveStateObjects_) {
        // The raw pointer serves only as the map key. OnRecycle goes through the weak reference
        // stored beside it, so an object destroyed in the meantime is skipped.
        if (engine::GameObject* object = ref.Get())
            objActiveStates_.insert_or_assign(object, std::pair{ref, object->ActiveSelf()});
    }

    if (animator_ == nullptr) animator_ = root.GetComponent<engine::Animator>();
    formAnimatorController_ = GetFormAnimatorController();
    inited_ = true;

    cachedCanvas_ = &root.GetOrAddComponent<engine::Canvas>();
    cachedCanvas_->SetOverrideSorting(true);
    canvasGroup_ = &root.GetOrAddComponent<engine::CanvasGroup>();
    // Anchors on the parent's opposite corners, with no offset and no extra size, make the
    // rectangle match its parent whatever the parent's size.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({0, 0});

    for (UGuiFormBehaviour* component : root.GetComponentsInChildren<UGuiFormBehaviour>(true))
        components_.emplace_back(*component);
    // The list is complete before the first hook runs and is filled only here, so a behaviour
    // added later gets no calls from the form.
    for (const auto& component : components_)
        if (UGuiFormBehaviour* live = component.Get()) live->OnInit();
}

void UGuiForm::OnOpen(const GameFramework::UserData& userData) {
    UIFormLogic::OnOpen(userData);
    closed_ = false;
    for (const auto& component : components_)
        if (UGuiFormBehaviour* live = component.Get()) live->OnOpen();
    // FadeIn takes its token from the current source, so a stop placed after the transition below
    // would cancel the new fade together with the old one.
    StopAllRoutines();
    if (formAnimatorController_ != nullptr && formAnimatorController_->IsEnable()) {
        formAnimatorController_->Open();
    } else if (FadeInOnOpen()) {
        StartRoutine(FadeIn());
    } else if (canvasGroup_ != nullptr) {
        // An earlier fade-out leaves the group at alpha 0, and with no open transition nothing
        // else here would make it visible again.
        canvasGroup_->SetAlpha(1);
    }
}

// Only the first call after an open has an effect. An enabled controller takes precedence over the
// fade, and ignoreFade skips both and closes within this call.
void UGuiForm::Close(bool ignoreFade) {
    if (closed_) return;
    OnPreClose();
    closed_ = true;
    const std::uint64_t serial = ++closeSerial_;
    if (formAnimatorController_ != nullptr && formAnimatorController_->IsEnable() && !ignoreFade) {
        formAnimatorController_->Close([this, serial] { CloseNow(serial); });
        StartRoutine(CloseWhenAnimationHangs(serial));
    } else if (ignoreFade) {
        CloseNow(serial);
    } else {
        StartRoutine(FadeOutThenClose(serial));
    }
}

// A routine stopped during the fade ends there and does not reach CloseNow.
engine::Task<void> UGuiForm::FadeOutThenClose(std::uint64_t closeSerial) {
    co_await FadeOut(kFadeTime);
    CloseNow(closeSerial);
}

engine::Task<void> UGuiForm::CloseWhenAnimationHangs(std::uint64_t closeSerial) {
    co_await engine::DelaySeconds(kCloseAnimationTimeout, RoutineToken());
    if (closed_ && closeSerial == closeSerial_) {
        engine::Log::Warning("UGuiForm - '{0}' close animation never reported its end; closed.",
                             UIFormAssetName());
    }
    CloseNow(closeSerial);
}

void UGuiForm::CloseNow(std::uint64_t closeSerial) {
    // Drops requests from an earlier close. If close 1 is still pending when the form reopens,
    // closed_ is false and its request is ignored; if the form is then closed again, the serial is
    // 2 and a late request carrying 1 still fails the test.
    if (!closed_ || closeSerial != closeSerial_) return;
    GameFramework::UIGroup* group = GetUIGroup();
    // The callback and the timeout of one close carry the same serial, so this membership test is
    // what turns away a request for a form its group no longer holds.
    if (ui_ == nullptr || group == nullptr || !group->HasUIForm(*this)) return;
    ui_->CloseUIForm(*this);
}

void UGuiForm::OnClose(bool isShutdown, const GameFramework::UserData& userData) {
    UIFormLogic::OnClose(isShutdown, userData);
    // A close the framework made on its own (going home, shutdown) still counts as closed.
    closed_ = true;
    for (const auto& component : components_)
        if (UGuiFormBehaviour* live = component.Get()) live->OnClose();
}

void UGuiForm::OnRecycle() {
    UIFormLogic::OnRecycle();
    for (const auto& component : components_)
        if (UGuiFormBehaviour* live = component.Get()) live->OnRecycle();
    // Runs after the children's recycle hooks, so the states recorded at init win over whatever a
    // hook has set. An object recorded as inactive and shown while the form was open is hidden
    // again.
    for (const auto& [key, state] : objActiveStates_)
        if (engine::GameObject* object = state.first.Get()) object->SetActive(state.second);
}

void UGuiForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    UIFormLogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    // Listeners get the canvas's sorting order, read after the base hook has run, and not either
    // of the arguments.
    const int depth = Depth();
    // A copy: a listener may unregister itself.
    const auto listeners = depthListeners_;
    for (UGuiFormDepthChangedListenerInterface* listener : listeners)
        listener->OnDepthChanged(depth);
}

int UGuiForm::Depth() const {
    return cachedCanvas_ != nullptr ? cachedCanvas_->SortingOrder() : 0;
}

// The list holds plain pointers and owns nothing, so a listener must unregister before it is
// destroyed. Registering twice has no further effect. After init the listener is told the present
// depth at once; before init it hears nothing until the depth changes.
void UGuiForm::RegisterDepthChangedListener(UGuiFormDepthChangedListenerInterface& listener) {
    if (std::find(depthListeners_.begin(), depthListeners_.end(), &listener) !=
        depthListeners_.end())
        return;
    depthListeners_.push_back(&listener);
    if (inited_) listener.OnDepthChanged(Depth());
}

void UGuiForm::UnRegisterDepthChangedListener(UGuiFormDepthChangedListenerInterface& listener) {
    std::erase(depthListeners_, &listener);
}

engine::Task<void> UGuiForm::FadeOut(float duration) {
    return UIExtension::FadeToAlpha(canvasGroup_, 0, duration, RoutineToken());
}

engine::Task<void> UGuiForm::FadeIn() {
    // FadeToAlpha starts from the current alpha, so without this a form left at 1 would show no
    // fade.
    if (canvasGroup_ != nullptr) canvasGroup_->SetAlpha(0);
    return UIExtension::FadeToAlpha(canvasGroup_, 1, kFadeTime, RoutineToken());
}

// OnInit asks once and keeps the answer; null makes opening and closing fall back to the fades.
zq_game_library::ZQ::UGui::IUGuiFormAnimatorController* UGuiForm::GetFormAnimatorController() {
    return GetComponent<zq_game_library::ZQ::UGui::UGuiFormAnimatorController>();
}

// Finished tasks are swept out only here, so a routine's failure is logged when the next one
// starts, not when it happens. Cancellation is an expected end and is not logged.
void UGuiForm::StartRoutine(engine::Task<void> routine) {
    std::erase_if(running_, [this](engine::Task<void>& task) {
        if (!task.IsCompleted()) return false;
        try {
            task.GetResult();
        } catch (const engine::TaskCanceled&) {
        } catch (const std::exception& e) {
            engine::Log::Error("UGuiForm - '{0}' routine failed: {1}", UIFormAssetName(), e.what());
        }
        return true;
    });
    if (!routine.IsCompleted()) running_.push_back(std::move(routine));
}

// Stopped tasks stay in running_ until the next StartRoutine sweeps them out; tokens taken from
// now on belong to the new source.
void UGuiForm::StopAllRoutines() {
    // Assigning a new source cancels the old one: every routine ends where it waits.
    routines_ = engine::CancellationSource();
}

}  // namespace REDivu::GFExtend
