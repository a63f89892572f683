#pragma once

#include "engine/math/Rect.h"

namespace engine {

class RectTransform;

// The arithmetic of scroll views along one axis, kept apart so it can be pinned by itself.
// Spans are given by their low edge and size in one space (the content's parent's).
namespace scroll {

// How far content pulled `overshoot` past an edge is shown past it: less and less the
// further it is pulled, never a whole view. 0 for a view without size.
float RubberBand(float overshoot, float viewSize);

// How far the content must move to sit in the view: past an edge it goes back to that
// edge; content shorter than the view rests where its pivot (0 low edge .. 1 high edge)
// puts it, its pivot point on the view's.
float OffsetIntoView(float contentMin, float contentSize, float viewMin, float viewSize,
                     float pivot);

// 0 with the content's low edge on the view's low edge, 1 with the high edges together
// (vertically: 0 bottom, 1 top). Content no longer than the view has nowhere to scroll: 0.
float NormalizedPosition(float contentMin, float contentSize, float viewMin, float viewSize);
// Where the content's low edge goes for a normalized position; for content no longer than
// the view, its resting place (OffsetIntoView).
float ContentMinFor(float normalized, float contentSize, float viewMin, float viewSize,
                    float pivot);

// What is left of an offset past an edge after dt seconds of springing back; nearly all of
// it is gone after `elasticity` seconds, and the last half unit snaps.
float SpringBack(float offset, double dt, double elasticity);

// A glide's speed after dt seconds, losing (1 - rate) of it per second; below one unit a
// second it stops.
float Decelerate(float velocity, double dt, float rate);

}  // namespace scroll

// The rectangle's axis-aligned bounds in the local space of `space` (the world when null).
Rect BoundsInSpace(const RectTransform& rect, const RectTransform* space);

}  // namespace engine
