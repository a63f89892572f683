#include "app_shell/procedure/LaunchView.h"

#include "app_shell/builtin/BuiltinDataComponent.h"
#include "app_shell/entry/GameEntry.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Velmora::scripts::Procedure {

namespace {

// The loading screen, made on first use; none in a build without one.
FrameworkComponents::UILaunchLoading* LoadingScreen() {
    return GameEntry::Builtin != nullptr ? GameEntry::Builtin->GetLoadingUI() : nullptr;
}

}  // namespace

void LaunchView::ShowStatus(std::string_view line) {
    if (line != status_) engine::Log::Info("Loading screen - {0}", line);
    status_ = std::string(line);
    if (auto* screen = LoadingScreen()) screen->SetStatusText(status_);
}

void LaunchView::SetProgress(float value) {
    progress_ = std::clamp(value, 0.0f, 1.0f);
    if (auto* screen = LoadingScreen()) {
        screen->SetProgress(progress_);
        // Full: the first screen comes next, the bar must not still be gliding behind it.
        if (progress_ >= 1.0f) screen->SnapProgress();
    }
}

void LaunchView::ShowProblem(std::string_view message, std::vector<LaunchChoice> choices) {
    panel_.Show(message, std::move(choices));
}

void LaunchView::HideLoading() {
    panel_.Hide();
    if (GameEntry::Builtin != nullptr) GameEntry::Builtin->HideLoadingUI();
}

}  // namespace Velmora::scripts::Procedure
