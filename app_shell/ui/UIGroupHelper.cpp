/*
 * Keeps a UI group's canvas at the sorting order of its depth and works out which screen side the
 * group matches. Awake finds the canvas and reads the depth from it; Start and SetDepth write the
 * order back.
 */
#include "app_shell/ui/UIGroupHelper.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace Velmora::scripts::FrameWorkHelper {

float UIGroupHelper::MatchForScreen(engine::Vector2 screen) {
    // Guards the division; a height of zero counts as matching the width.
    if (!(screen.y > 0)) return 0;
    // 1920 x 1080 gives 1.78 against 0.5625, so 1; 1080 x 2400 gives 0.45, so 0. An equal aspect
    // gives 0.
    return screen.x / screen.y > ReferenceResolution.x / ReferenceResolution.y ? 1.0f : 0.0f;
}

void UIGroupHelper::Awake() {
    canvas_ = &GetGameObject().GetOrAddComponent<engine::Canvas>();
    // Integer division: order 10000 gives depth 2, and 7000 gives 1, which Start then writes back
    // as 5000.
    depth_ = canvas_->SortingOrder() / kDepthFactor;
    engine::RectTransform& rect = Transform();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({0, 0});
    AdaptToScreen();
}

void UIGroupHelper::Start() {
    ApplySorting();
}

void UIGroupHelper::SetDepth(int depth) {
    depth_ = depth;
    ApplySorting();
}

void UIGroupHelper::ApplySorting() {
    // SetDepth may come before Awake; the depth is then only stored.
    if (canvas_ == nullptr) return;
    canvas_->SetOverrideSorting(true);
    canvas_->SetSortingOrder(depth_ * kDepthFactor);
}

void UIGroupHelper::AdaptToScreen() {
    match_ = MatchForScreen(GetGameObject().GetScene().ScreenSize());
}

}  // namespace Velmora::scripts::FrameWorkHelper
