#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

// A component receives a pointer event kind by implementing its handler. The event goes to
// the topmost raycast target under the pointer and bubbles up the parent chain to the first
// object with an active, enabled component that handles that kind; every such component on
// that object is called, in component order.
//
// Order for one press: down; then, once the pointer has moved past the drag threshold,
// begin drag and a drag per move; on release: up, click (released over the object that took
// the press, without a drag that moved the press elsewhere), end drag.

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    // Sent to the object that took the press, wherever the pointer is released.
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};

// Also what makes an object a drag target: the drag goes to the first object from the hit
// up that has one.
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};

class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

}  // namespace engine
