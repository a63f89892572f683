/*
 * Diagonal line helpers for grid points, resting on y - x being constant along a rising diagonal
 * and x + y along a falling one.
 */
#include "app_shell/framework_ext/Point2D.h"

#include <fmt/format.h>

namespace zq_game_library::ZQ::Coordinate {

std::string Point2D::ToString() const {
    return fmt::format("({0},{1})", X, Y);
}

DelegateCalcY Point2D::GetCalcY45(Point2D a) {
    // In 64 bits: grid coordinates are small, but a caller's sentinel values must not overflow.
    const std::int64_t offset = std::int64_t{a.Y} - a.X;
    // For a = (2,5) the offset is 3, so x = 4 gives 7.
    return [offset](std::int32_t x) { return static_cast<std::int32_t>(x + offset); };
}

DelegateCalcY Point2D::GetCalcY45Neg(Point2D a) {
    const std::int64_t sum = std::int64_t{a.X} + a.Y;
    // For a = (2,5) the sum is 7, so x = 4 gives 3.
    return [sum](std::int32_t x) { return static_cast<std::int32_t>(sum - x); };
}

bool Point2D::AreInCrossLine(Point2D a, Point2D b) {
    return std::int64_t{b.Y} - b.X == std::int64_t{a.Y} - a.X;
}

bool Point2D::AreInCrossLineNeg(Point2D a, Point2D b) {
    return std::int64_t{b.X} + b.Y == std::int64_t{a.X} + a.Y;
}

}  // namespace zq_game_library::ZQ::Coordinate
