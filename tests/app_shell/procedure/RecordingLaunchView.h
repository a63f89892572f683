#pragma once

#include "app_shell/procedure/ILaunchView.h"

#include <cmath>
#include <string>
#include <vector>

namespace appshelltest {

// Keeps every status line and bar value start-up showed, in order, and the problem on show
// with its choices, which a test takes by label.
class RecordingLaunchView final : public Velmora::scripts::Procedure::ILaunchView {
  public:
    void ShowStatus(std::string_view line) override { statuses.emplace_back(line); }
    void SetProgress(float value) override {
        // The preload sets its bar every frame: keep changes only.
        if (progress.empty() || std::fabs(progress.back() - value) > 1e-6f)
            progress.push_back(value);
    }
    void ShowProblem(std::string_view message,
                     std::vector<Velmora::scripts::Procedure::LaunchChoice> choices) override {
        problem = std::string(message);
        problems.push_back(problem);
        choices_ = std::move(choices);
        shown_ = true;
    }
    void HideProblem() override {
        shown_ = false;
        choices_.clear();
    }
    bool IsProblemShown() const override { return shown_; }
    void HideLoading() override { ++hiddenCount; }

    std::vector<std::string> ChoiceLabels() const {
        std::vector<std::string> labels;
        for (const auto& choice : choices_)
            labels.push_back(choice.Label);
        return labels;
    }
    // False when no choice of that label is on show.
    bool Choose(std::string_view label) {
        for (auto& choice : choices_) {
            if (choice.Label != label) continue;
            auto chosen = choice.OnChosen;
            HideProblem();
            chosen();
            return true;
        }
        return false;
    }

    std::vector<std::string> statuses;
    std::vector<float> progress;
    std::string problem;
    std::vector<std::string> problems;
    int hiddenCount = 0;

  private:
    std::vector<Velmora::scripts::Procedure::LaunchChoice> choices_;
    bool shown_ = false;
};

}  // namespace appshelltest
