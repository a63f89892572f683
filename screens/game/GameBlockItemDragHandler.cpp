/*
 * Translates pointer events into calls on the borrowed dragHandler_, and drops them while it is
 * null. A press and the start of a drag both go through Select, which needs a slot under the
 * pointer. Moves and ends are passed on wherever the pointer is, so a drag can leave its slot and
 * still be followed and finished.
 */
#include "screens/game/GameBlockItemDragHandler.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "screens/game/DragContainerView.h"
#include "screens/game/UIBlockGroupSlot.h"

namespace Velmora::scripts::UI {

UIBlockGroupSlot* GameBlockItemDragHandler::GetPointerEnterSlot(
    const engine::PointerEventData& event) {
    if (!event.enteredObject) return nullptr;
    return event.enteredObject->GetComponentInParent<UIBlockGroupSlot>();
}

bool GameBlockItemDragHandler::IsDragValid(const engine::EventSystem& eventSystem) {
    return !eventSystem.IsPointerOverGameObject();
}

GameLogic::PointerEventData GameBlockItemDragHandler::ToRules(
    const engine::PointerEventData& event) {
    // Copies the two coordinates as they are; the camera is passed as a pointer to the shared
    // instance.
    return {GameLogic::Vector2(event.position.x, event.position.y), &ScreenCamera::Instance()};
}

void GameBlockItemDragHandler::Select(const engine::PointerEventData& event) {
    UIBlockGroupSlot* slot = GetPointerEnterSlot(event);
    // A press beside the slots selects nothing, and a press before SetDragHandler is not
    // remembered for later.
    if (!slot || !dragHandler_) return;
    dragHandler_->OnBlockSelect(slot, GameLogic::Vector2(event.position.x, event.position.y));
}

void GameBlockItemDragHandler::OnPointerDown(engine::PointerEventData& event) {
    Select(event);
}

void GameBlockItemDragHandler::OnBeginDrag(engine::PointerEventData& event) {
    if (!event.enteredObject) return;
    Select(event);
}

void GameBlockItemDragHandler::OnDrag(engine::PointerEventData& event) {
    if (dragHandler_) dragHandler_->OnDragMove(ToRules(event));
}

void GameBlockItemDragHandler::OnEndDrag(engine::PointerEventData& event) {
    if (dragHandler_) dragHandler_->OnDragEnd(ToRules(event));
}

void GameBlockItemDragHandler::OnPointerUp(engine::PointerEventData& event) {
    if (dragHandler_) dragHandler_->OnDragEnd(ToRules(event));
}

}  // namespace Velmora::scripts::UI
