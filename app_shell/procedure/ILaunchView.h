#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::scripts::Procedure {

// One way on from a start-up problem ("Retry", "Continue"...).
struct LaunchChoice {
    std::string Label;
    std::function<void()> OnChosen;
};

// What start-up shows while it runs: the launch loading screen's status line and bar, and a
// panel for the problems it cannot get past alone.
class ILaunchView {
  public:
    virtual ~ILaunchView() = default;

    // The whole status line, detail included ("Updating resources...(2/5)").
    virtual void ShowStatus(std::string_view line) = 0;
    // 0 to 1.
    virtual void SetProgress(float value) = 0;
    // Replaces any problem on show. A choice is taken once, then the panel goes away.
    virtual void ShowProblem(std::string_view message, std::vector<LaunchChoice> choices) = 0;
    virtual void HideProblem() = 0;
    virtual bool IsProblemShown() const = 0;
    // The loading screen goes: start-up has reached the game.
    virtual void HideLoading() = 0;
};

// The status with its detail in parentheses right after it, when there is one.
inline std::string FormatStatus(std::string_view status, std::string_view detail = {}) {
    std::string line(status);
    if (!detail.empty()) {
        line += '(';
        line += detail;
        line += ')';
    }
    return line;
}

}  // namespace Velmora::scripts::Procedure
