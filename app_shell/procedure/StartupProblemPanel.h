#pragma once

#include "app_shell/procedure/ILaunchView.h"
#include "engine/scene/WeakRef.h"
#include "engine/widgets/Button.h"

#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Velmora::scripts::Procedure {

// The panel start-up raises over the loading screen when it cannot go on alone: a dimmed
// screen that takes every touch, the message, and one button per way on. A button acts once;
// the panel is gone before its choice runs.
class StartupProblemPanel {
  public:
    static constexpr int kSortingOrder = 30000;

    explicit StartupProblemPanel(engine::Scene& scene) : scene_(scene) {}
    ~StartupProblemPanel();
    StartupProblemPanel(const StartupProblemPanel&) = delete;
    StartupProblemPanel& operator=(const StartupProblemPanel&) = delete;

    void Show(std::string_view message, std::vector<LaunchChoice> choices);
    void Hide();
    bool IsShown() const;
    // The panel's root while shown (tests press its buttons).
    engine::GameObject* Root() const;

  private:
    void Choose(std::size_t index);

    engine::Scene& scene_;
    engine::WeakRef<engine::GameObject> root_;
    std::vector<LaunchChoice> choices_;
    std::vector<engine::Button::Handle> clicks_;
};

}  // namespace Velmora::scripts::Procedure
