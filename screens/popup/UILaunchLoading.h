#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Velmora::scripts::UI {

// The launch loading view: one status line and a progress bar, filled by start-up.
class UILaunchLoading final : public engine::Component {
  public:
    UILaunchLoading(engine::Text& txtStatus, engine::Text& txtDesc, engine::Slider& slider)
        : txtStatus_(txtStatus), txtDesc_(txtDesc), slider_(slider) {}

    // The view under parent: the UI atlas's progress frame and fill (invisible until the atlas
    // is installed; the text still shows) and the status line above them.
    static UILaunchLoading& Build(engine::GameObject& parent);

    // Activates the view when it is inactive.
    void Show();
    // The status, followed by "(" desc ")" when desc is not empty.
    UILaunchLoading& SetText(std::string_view status, std::string_view desc = {});
    UILaunchLoading& UpdateProgress(float progress);

    engine::Text& TxtStatus() const { return txtStatus_; }
    engine::Text& TxtDesc() const { return txtDesc_; }
    engine::Slider& ProgressSlider() const { return slider_; }

  private:
    engine::Text& txtStatus_;
    engine::Text& txtDesc_;
    engine::Slider& slider_;
    std::string line_;
};

}  // namespace Velmora::scripts::UI
