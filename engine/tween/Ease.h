#pragma once

#include <string_view>

namespace engine::tween {

// The easing curves the screens ask for. Each maps the linear progress 0..1 of a tween to the
// progress of its value; all start at 0 and end at 1, and OutBack overshoots 1 on the way.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InQuint, OutBack };

// What a tween eases with when it is not told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

double Evaluate(Ease ease, double t);

std::string_view ToString(Ease ease);

}  // namespace engine::tween
