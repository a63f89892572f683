#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// How a fixed reference canvas sits in a window: scaled uniformly to the largest size that
// fits, centred, with bars on the two sides that are left over.
struct Letterbox {
    float scale = 1;  // screen pixels per reference pixel
    Rect viewport;    // the canvas's area in screen pixels (y up)

    static Letterbox Fit(Vector2 screenSize, Vector2 referenceSize);
    // The other way round: scaled to the smallest size that covers the screen, centred, the
    // two sides left over cut off (a backdrop that must leave no bar).
    static Letterbox Cover(Vector2 screenSize, Vector2 referenceSize);

    Vector2 CanvasToScreen(Vector2 canvas) const { return viewport.Min() + canvas * scale; }
    // Canvas points have their origin at the canvas's bottom-left corner.
    Vector2 ScreenToCanvas(Vector2 screen) const { return (screen - viewport.Min()) / scale; }
};

}  // namespace engine
