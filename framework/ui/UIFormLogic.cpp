/*
 * Base hooks that turn a form's opening, pausing and depth changes into object activity and canvas
 * order. Visibility has no field of its own: opening, resuming and SetVisible all write the root
 * object's active flag, so the last call wins.
 */
#include "framework/ui/UIFormLogic.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/GameObject.h"

namespace GameFramework {

bool UIFormLogic::Visible() const {
    return GetGameObject().ActiveSelf();
}

void UIFormLogic::SetVisible(bool visible) {
    GetGameObject().SetActive(visible);
}

void UIFormLogic::OnInit(const UserData& /*userData*/) {
    engine::Canvas& canvas = GetGameObject().GetOrAddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    originalDepth_ = canvas.SortingOrder();
}

void UIFormLogic::OnOpen(const UserData& /*userData*/) {
    available_ = true;
    SetVisible(true);
}

void UIFormLogic::OnClose(bool /*isShutdown*/, const UserData& /*userData*/) {
    available_ = false;
    SetVisible(false);
}

void UIFormLogic::OnPause() {
    SetVisible(false);
}

void UIFormLogic::OnResume() {
    SetVisible(true);
}

void UIFormLogic::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    depthInGroup_ = depthInUIGroup;
    const engine::Canvas* own = GetGameObject().GetComponent<engine::Canvas>();
    if (own == nullptr) return;
    // With template order 10, group depth 2 and form depth 3 the target is 10 + 10000 + 3000 =
    // 13010; if the root stands at 12010, a nested canvas at 12015 moves to 13015.
    const int target =
        originalDepth_ + uiGroupDepth * kUIGroupDepthFactor + depthInUIGroup * kUIFormDepthFactor;
    const int delta = target - own->SortingOrder();
    if (delta == 0) return;
    for (engine::Canvas* canvas : GetGameObject().GetComponentsInChildren<engine::Canvas>(true))
        canvas->SetSortingOrder(canvas->SortingOrder() + delta);
}

}  // namespace GameFramework
