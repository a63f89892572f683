#pragma once

#include "app_shell/procedure/ILaunchView.h"
#include "app_shell/procedure/StartupProblemPanel.h"

#include <string>

namespace engine {
class Scene;
}

namespace Velmora::scripts::Procedure {

// Start-up's view in the running game: the status line and bar go to the launch loading
// screen of the built-in data component, and problems to a panel over it. Without a loading
// screen in the build the status lines go to the log, so a headless run still shows where
// start-up is.
class LaunchView final : public ILaunchView {
  public:
    explicit LaunchView(engine::Scene& scene) : panel_(scene) {}

    void ShowStatus(std::string_view line) override;
    void SetProgress(float value) override;
    void ShowProblem(std::string_view message, std::vector<LaunchChoice> choices) override;
    void HideProblem() override { panel_.Hide(); }
    bool IsProblemShown() const override { return panel_.IsShown(); }
    void HideLoading() override;

    const std::string& Status() const { return status_; }
    float Progress() const { return progress_; }
    StartupProblemPanel& Panel() { return panel_; }

  private:
    StartupProblemPanel panel_;
    std::string status_;
    float progress_ = 0;
};

}  // namespace Velmora::scripts::Procedure
