/*
 * Shows a placeholder for a rewarded video on a canvas of its own and passes an early close back
 * to its caller. Show stores the callback, builds the objects on the first call and reuses them
 * later; Hide drops the callback and deactivates the root. No clock runs here: the seconds are
 * pushed in through SetSecondsLeft.
 */
#include "screens/popup/RewardedVideoView.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/common/ThemeSprites.h"
#include "screens/common/UIBuild.h"

#include <fmt/format.h>

namespace Velmora::scripts::UI {

namespace {

// 3 gives "Reward in 3 s"; 0 and negative counts give "Reward earned".
std::string SecondsLine(int secondsLeft) {
    return secondsLeft > 0 ? fmt::format("Reward in {0} s", secondsLeft) : "Reward earned";
}

}  // namespace

RewardedVideoView::RewardedVideoView(engine::Scene& scene) : scene_(scene) {}

// Built at its first showing: the theme's sprites are loaded by then.
void RewardedVideoView::BuildView() {
    root_ = &scene_.CreateObject("RewardedVideoStandIn");
    engine::GameObject& root = *root_;
    root.AddComponent<engine::Canvas>().SetSortingOrder(SortingOrder);
    root.AddComponent<engine::CanvasScaler>();
    // Opaque and taking every press: the game under a video is out of reach.
    engine::GameObject& backdrop = Build::Stretched(root, "Backdrop");
    backdrop.AddComponent<engine::Image>().SetColor(engine::Color(0.05f, 0.04f, 0.1f, 1.0f));

    engine::GameObject& screen = Build::Child(root, "Screen", {900, 600}, {0, 150});
    Build::Picture(screen, ThemeSprites::UI("panel_inner"));
    Build::Picture(Build::Child(screen, "Play", {220, 220}, {0, 70}),
                   ThemeSprites::UI("icon_video"));
    Build::Label(Build::Child(screen, "Title", {820, 100}, {0, -170}), "Sponsored video",
                 {.size = 60});
    // The 0 is a starting text only: Show sets the real count in the same call that builds the
    // view.
    seconds_ = &Build::Label(Build::Child(root, "Seconds", {900, 100}, {0, -260}), SecondsLine(0),
                             {.size = 56});
    Build::Label(Build::Child(root, "Hint", {900, 80}, {0, -360}),
                 "Close early (Esc) and there is no reward", {.size = 38});

    engine::GameObject& close = Build::Child(root, "BtnClose", {140, 140}, {440, 860});
    close_ = &Build::FaceButton(close, "btn_round", "icon_close");
    // The lambda holds this, so the subscription must not outlive the view; its handle is kept as
    // a member.
    closeClick_ = close_->OnClick([this] { CloseEarly(); });
}

RewardedVideoView::~RewardedVideoView() = default;

void RewardedVideoView::Show(int secondsLeft, std::function<void()> closeEarly) {
    closeEarly_ = std::move(closeEarly);
    // Building has to come before SetSecondsLeft, which does nothing while seconds_ is null.
    if (!root_) BuildView();
    SetSecondsLeft(secondsLeft);
    root_->SetActive(true);
}

void RewardedVideoView::CloseEarly() {
    // Copied: the answer hides this view, which lets go of the callback.
    const std::function<void()> closeEarly = closeEarly_;
    // Hide leaves the callback empty, so a call that comes after it does nothing.
    if (closeEarly) closeEarly();
}

void RewardedVideoView::SetSecondsLeft(int secondsLeft) {
    if (seconds_) seconds_->SetText(SecondsLine(secondsLeft));
}

// May be called before the first Show, when there is no root yet.
void RewardedVideoView::Hide() {
    closeEarly_ = nullptr;
    if (root_) root_->SetActive(false);
}

}  // namespace Velmora::scripts::UI
