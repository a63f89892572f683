#pragma once

#include "engine/math/Vector2.h"

#include <vector>

namespace ZQ::Move {

// Bezier points for flights along a curve (t from 0 at the start to 1 at the end).
struct PathUtils {
    static engine::Vector2 Bezier2(engine::Vector2 start, engine::Vector2 control,
                                   engine::Vector2 end, float t);
    static engine::Vector2 Bezier3(engine::Vector2 start, engine::Vector2 c1, engine::Vector2 c2,
                                   engine::Vector2 end, float t);
    // pointCount points at t = 1/n, 2/n ... 1: the start itself is left out, the end is last.
    // None for a count below 1.
    static std::vector<engine::Vector2> Bezier2Path(int pointCount, engine::Vector2 start,
                                                    engine::Vector2 control, engine::Vector2 end);
};

}  // namespace ZQ::Move
