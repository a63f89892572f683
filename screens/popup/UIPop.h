#pragma once

#include "app_shell/framework_ext/UGuiForm.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/widgets/Button.h"
#include "game_rules/ports/ISoundManager.h"

#include <functional>
#include <vector>

namespace Velmora::scripts::UI {

// Button binding shared by the popup bases: a tap acts only while the form is open and not
// closing, so a second tap on a popup that is on its way out does nothing.
template <class Base>
class UIPopButtons : public Base {
  protected:
    void BindButton(engine::Button& button, std::function<void()> action) {
        buttons_.push_back(button.OnClick([this, action = std::move(action)] {
            if (this->Closed() || !this->Available()) return;
            action();
        }));
    }

  private:
    std::vector<engine::Button::Handle> buttons_;
};

// A popup: the screen base with typed open data and OnOpenPost, called 0.3 s after each
// opening (not when the popup has closed in the meantime).
template <class T = REDivu::GFExtend::UGuiFormData>
class UIPop : public UIPopButtons<REDivu::GFExtend::UGuiFormT<T>> {
    using Base = UIPopButtons<REDivu::GFExtend::UGuiFormT<T>>;

  public:
    static constexpr double kOpenPostDelay = 0.3;

  protected:
    virtual void OnOpenPost() {}

    void OnOpen(const GameFramework::UserData& userData) override {
        Base::OnOpen(userData);
        openPostCancel_ = engine::CancellationSource();
        openPost_ = RunOpenPost(openPostCancel_.Token());
    }
    void OnClose(bool isShutdown, const GameFramework::UserData& userData) override {
        Base::OnClose(isShutdown, userData);
        openPostCancel_.Cancel();
    }

  private:
    engine::Task<void> RunOpenPost(engine::CancellationToken token) {
        co_await engine::DelaySeconds(kOpenPostDelay, token);
        OnOpenPost();
    }

    engine::CancellationSource openPostCancel_;
    engine::Task<void> openPost_;
};

// A popup window: plays the close-window sound each time it starts to close.
template <class T = REDivu::GFExtend::UGuiFormData>
class UIPopWindow : public UIPopButtons<REDivu::GFExtend::UGuiFormT<T>> {
  public:
    explicit UIPopWindow(GameLogic::ISoundManager* sound = nullptr) : sound_(sound) {}

  protected:
    void OnPreClose() override {
        UIPopButtons<REDivu::GFExtend::UGuiFormT<T>>::OnPreClose();
        if (sound_ != nullptr) sound_->PlaySound(GameLogic::SoundType::CloseWindow, -1);
    }

  private:
    GameLogic::ISoundManager* sound_;
};

// The main form: the screen base alone.
class UIMain final : public REDivu::GFExtend::UGuiFormT<REDivu::GFExtend::UGuiFormData> {};

}  // namespace Velmora::scripts::UI
