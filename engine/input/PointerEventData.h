#pragma once

#include "engine/input/InputEvent.h"
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

// What a pointer handler is told. The object pointers are valid for the duration of the
// call; keep a WeakRef to hold on to one.
struct PointerEventData {
    // Screen pixels (y up from the window's bottom-left); the same as world points.
    Vector2 position;
    // The same point on the reference canvas (reference pixels from the canvas's bottom-left
    // corner), through the letterbox of the scene's first canvas scaler.
    Vector2 canvasPosition;
    // Screen movement since the previous pointer event of this press.
    Vector2 delta;
    // Where the press went down, in screen pixels and on the canvas.
    Vector2 pressPosition;
    Vector2 pressCanvasPosition;
    PointerButton button = PointerButton::Left;
    // Screen pixels per reference pixel at the time of the event.
    float canvasScale = 1;

    // The topmost raycast target under the pointer now (null over nothing).
    GameObject* enteredObject = nullptr;
    // The raycast target that was hit when the press went down.
    GameObject* rawPressObject = nullptr;
    // The object that took the press: the first from the hit up with a down handler (or,
    // without one, a click handler). Cleared when a drag elsewhere takes over the press.
    GameObject* pressObject = nullptr;
    // The object that takes the drag: the first from the hit up with a drag handler.
    GameObject* dragObject = nullptr;

    bool dragging = false;
    // Still a click if it is released over the pressed object.
    bool eligibleForClick = false;
};

}  // namespace engine
