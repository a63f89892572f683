#pragma once

namespace engine {
class RectTransform;
}

namespace zq_game_library::ZQ {

// Edge setters for a stretched rectangle: each moves one edge and keeps the other coordinate
// of that corner's offset.
struct RectTransformExtensions {
    // Lower-left offset x.
    static void SetLeft(engine::RectTransform& rt, float left);
    // Upper-right offset x = -right.
    static void SetRight(engine::RectTransform& rt, float right);
    // Upper-right offset y = -top.
    static void SetTop(engine::RectTransform& rt, float top);
    // Lower-left offset y.
    static void SetBottom(engine::RectTransform& rt, float bottom);
};

}  // namespace zq_game_library::ZQ
