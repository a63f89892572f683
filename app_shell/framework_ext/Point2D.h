#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zq_game_library::ZQ::Coordinate {

// y of a line as a function of x.
using DelegateCalcY = std::function<std::int32_t(std::int32_t x)>;

// A grid coordinate with the line tests the board effects use.
struct Point2D {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    constexpr Point2D() = default;
    constexpr Point2D(std::int32_t x, std::int32_t y) : X(x), Y(y) {}

    // "(x,y)".
    std::string ToString() const;
    constexpr bool Equals(const Point2D& other) const { return X == other.X && Y == other.Y; }
    constexpr bool operator==(const Point2D&) const = default;

    static constexpr bool AreInOneRow(Point2D a, Point2D b) { return a.Y == b.Y; }
    static constexpr bool AreInOneColumn(Point2D a, Point2D b) { return a.X == b.X; }
    // The rising diagonal through a: y = x + a.Y - a.X.
    static DelegateCalcY GetCalcY45(Point2D a);
    // The falling diagonal through a: y = a.X + a.Y - x.
    static DelegateCalcY GetCalcY45Neg(Point2D a);
    static bool AreInCrossLine(Point2D a, Point2D b);
    static bool AreInCrossLineNeg(Point2D a, Point2D b);
};

}  // namespace zq_game_library::ZQ::Coordinate
