#pragma once

#include <compare>

namespace Velmora::scripts::GameLogic {

// A point in world or screen space, as the views hand it to the rules. The rules only pass
// such points between views; they never compute with them.
struct Vector2 {
    float x = 0.0F;
    float y = 0.0F;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    friend constexpr bool operator==(const Vector2&, const Vector2&) = default;
};

}  // namespace Velmora::scripts::GameLogic
