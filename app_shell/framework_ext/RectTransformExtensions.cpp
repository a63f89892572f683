/*
 * Sets one edge of a rectangle by rewriting a single coordinate of its corner offsets.
 */
#include "app_shell/framework_ext/RectTransformExtensions.h"

#include "engine/scene/RectTransform.h"

namespace zq_game_library::ZQ {

void RectTransformExtensions::SetLeft(engine::RectTransform& rt, float left) {
    rt.SetOffsetMin({left, rt.OffsetMin().y});
}

void RectTransformExtensions::SetRight(engine::RectTransform& rt, float right) {
    // The sign flips so that a positive value is an inset: 20 is stored as -20, and SetTop does
    // the same for y.
    rt.SetOffsetMax({-right, rt.OffsetMax().y});
}

void RectTransformExtensions::SetTop(engine::RectTransform& rt, float top) {
    rt.SetOffsetMax({rt.OffsetMax().x, -top});
}

void RectTransformExtensions::SetBottom(engine::RectTransform& rt, float bottom) {
    rt.SetOffsetMin({rt.OffsetMin().x, bottom});
}

}  // namespace zq_game_library::ZQ
