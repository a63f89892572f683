/*
 * Checks Point2D's row, column and diagonal predicates, the functions that give y along a
 * diagonal, and its text and equality, against small hand-worked points.
 */
#include "app_shell/framework_ext/Point2D.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using zq_game_library::ZQ::Coordinate::Point2D;

TEST(Point2D, LineTests) {
    struct Case {
        Point2D a, b;
        bool row, column, rising, falling;
    };
    // A rising diagonal keeps y - x constant and a falling one keeps x + y: (2,3) and (4,5) both
    // give 1, (0,7) and (7,0) both give 7. A point paired with itself satisfies all four
    // predicates.
    const Case cases[] = {
        {{2, 3}, {4, 5}, false, false, true, false}, {{2, 3}, {4, 1}, false, false, false, true},
        {{2, 3}, {7, 3}, true, false, false, false}, {{2, 3}, {2, 0}, false, true, false, false},
        {{2, 3}, {2, 3}, true, true, true, true},    {{0, 7}, {7, 0}, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.ToString() + " " + c.b.ToString());
        EXPECT_EQ(Point2D::AreInOneRow(c.a, c.b), c.row);
        EXPECT_EQ(Point2D::AreInOneColumn(c.a, c.b), c.column);
        EXPECT_EQ(Point2D::AreInCrossLine(c.a, c.b), c.rising);
        EXPECT_EQ(Point2D::AreInCrossLineNeg(c.a, c.b), c.falling);
    }
}

TEST(Point2D, DiagonalFunctionsPassThroughThePoint) {
    const Point2D a{2, 3};
    const auto rising = Point2D::GetCalcY45(a);
    const auto falling = Point2D::GetCalcY45Neg(a);
    EXPECT_EQ(rising(2), 3);
    EXPECT_EQ(rising(4), 5);
    EXPECT_EQ(falling(2), 3);
    EXPECT_EQ(falling(4), 1);
    // Far-apart coordinates do not overflow into a false match.
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    // The rising line through (kMin, kMax) has y = 4294967295 at x = 0. In 32 bits that wraps to
    // -1, which is why the second point is (0, -1).
    EXPECT_FALSE(Point2D::AreInCrossLine({kMin, kMax}, {0, -1}));
}

TEST(Point2D, TextAndEquality) {
    EXPECT_EQ(Point2D(-1, 12).ToString(), "(-1,12)");
    EXPECT_TRUE(Point2D(3, 4).Equals({3, 4}));
    EXPECT_FALSE(Point2D(3, 4).Equals({4, 3}));
}

}  // namespace
