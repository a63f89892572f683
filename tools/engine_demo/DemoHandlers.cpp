/*
 * Turns pointer events into board calls: a dragged face reports its pick-up and drop by index and
 * moves itself in between, while the button only animates its scale until a click resets the
 * board.
 */
#include "tools/engine_demo/DemoHandlers.h"

#include "engine/scene/RectTransform.h"
#include "engine/tween/SceneTweens.h"
#include "tools/engine_demo/DemoBoard.h"

namespace demo {

namespace tw = engine::tween;

void DragFace::OnBeginDrag(engine::PointerEventData& event) {
    // Measured from the press position before the board is told: a face at (300, 500) pressed at
    // (320, 490) gives (-20, 10).
    grip_ = Transform().Position().XY() - event.pressPosition;
    board_.PickUp(index_);
}

void DragFace::OnDrag(engine::PointerEventData& event) {
    // Screen and world points are the same.
    Transform().SetPosition(engine::Vector3(event.position + grip_));
}

void DragFace::OnEndDrag(engine::PointerEventData&) {
    board_.Drop(index_);
}

void ResetButton::OnPointerDown(engine::PointerEventData&) {
    tw::ScaleTo(board_.Tweens(), Transform(), {0.92f, 0.92f, 1}, 0.08);
}

void ResetButton::OnPointerUp(engine::PointerEventData&) {
    tw::ScaleTo(board_.Tweens(), Transform(), {1, 1, 1}, 0.2).SetEase(tw::Ease::OutBack);
}

void ResetButton::OnPointerClick(engine::PointerEventData&) {
    board_.Reset();
}

}  // namespace demo
