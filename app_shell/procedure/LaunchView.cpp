#include "app_shell/procedure/LaunchView.h"

#include "app_shell/entry/GameEntry.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Velmora::scripts::Procedure {

void LaunchView::ShowStatus(std::string_view line) {
    if (line != status_) engine::Log::Info("Loading screen - {0}", line);
    status_ = std::string(line);
}

void LaunchView::SetProgress(float value) {
    progress_ = std::clamp(value, 0.0f, 1.0f);
}

void LaunchView::ShowProblem(std::string_view message, std::vector<LaunchChoice> choices) {
    panel_.Show(message, std::move(choices));
}

void LaunchView::HideLoading() {
    panel_.Hide();
}

}  // namespace Velmora::scripts::Procedure
