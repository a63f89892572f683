#pragma once

#include "engine/input/PointerEventData.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace demo {

class DemoBoard;

// Moves a block face with the pointer and hands it to the board when let go.
class DragFace final : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
  public:
    DragFace(DemoBoard& board, int index) : board_(board), index_(index) {}

    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;

  private:
    DemoBoard& board_;
    int index_;
    // From the pointer to the face's centre, kept for the whole drag so the face stays
    // under the finger where it was picked up.
    engine::Vector2 grip_;
};

// A plain image that behaves like a button: dips while pressed, resets the board on a click.
class ResetButton final : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerClickHandler {
  public:
    explicit ResetButton(DemoBoard& board) : board_(board) {}

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnPointerClick(engine::PointerEventData& event) override;

  private:
    DemoBoard& board_;
};

}  // namespace demo
