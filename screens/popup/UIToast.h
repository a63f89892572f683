#pragma once

#include "app_shell/ui/IUIToast.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace Velmora::scripts::UI {

// The toast message: fades in over 0.35 s, stays `showtime` seconds, fades out over 0.5 s,
// runs the callback and destroys its own object. Needs the thread's tween manager.
class UIToast final : public engine::Component, public IUIToast {
  public:
    static constexpr double kFadeInSeconds = 0.35;
    static constexpr double kFadeOutSeconds = 0.5;

    UIToast(engine::CanvasGroup& canvasGroup, engine::Text& txtText)
        : canvasGroup_(canvasGroup), txtText_(txtText) {}

    // The toast view (the UI atlas's "toast_bg" panel and a text line) under parent.
    static UIToast& Build(engine::GameObject& parent);
    // What the screen manager instantiates for each toast.
    static UIToastTemplate Template();

    void Show(std::string text, float showtime, std::function<void()> callback) override;

    engine::CanvasGroup& CanvasGroup() const { return canvasGroup_; }
    engine::Text& TxtText() const { return txtText_; }

  private:
    engine::CanvasGroup& canvasGroup_;
    engine::Text& txtText_;
};

}  // namespace Velmora::scripts::UI
