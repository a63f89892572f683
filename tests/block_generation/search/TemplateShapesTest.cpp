/*
 * Compares the contact maximum for pairs of block templates with a slow count that tries each
 * useful placement of one shape around the other. Both must agree for every ordered pair of valid
 * ids, and the tested ids outside the valid range must give 0.
 */
#include "block_generation/search/TemplateShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace {

using Velmora::scripts::BlockGenerate::TemplateShape;
namespace TemplateShapes = Velmora::scripts::BlockGenerate::TemplateShapes;

// Every offset of b around a, every side of every cell of b looked at one by one.
int LiteralMaxContact(const TemplateShape& a, const TemplateShape& b) {
    std::set<std::pair<int, int>> cellsOfA;
    for (const auto& cell : a.cells)
        cellsOfA.emplace(cell.x, cell.y);
    const auto isA = [&](int x, int y) { return cellsOfA.contains({x, y}); };
    int best = 0;
    // The offsets run from b lying just before a to just past it; further out no sides can meet.
    // With a.maxX = 1 and b.maxX = 2, dx goes from -3 to 2.
    for (int dx = -b.maxX - 1; dx <= a.maxX + 1; ++dx) {
        for (int dy = -b.maxY - 1; dy <= a.maxY + 1; ++dy) {
            int contact = 0;
            bool overlaps = false;
            for (const auto& cell : b.cells) {
                const int x = cell.x + dx;
                const int y = cell.y + dy;
                overlaps = overlaps || isA(x, y);
                // Each shared side counts once, seen from b's cell, so a single cell in the inner
                // corner of an L scores 2.
                contact += isA(x - 1, y) + isA(x + 1, y) + isA(x, y - 1) + isA(x, y + 1);
            }
            if (!overlaps) best = std::max(best, contact);
        }
    }
    return best;
}

TEST(TemplateShapes, MaxContactOfEveryPairIsTheMostSidesTheyCanShare) {
    int pairs = 0;
    for (int a = 1; a < TemplateShapes::IdBound; ++a) {
        for (int b = 1; b < TemplateShapes::IdBound; ++b) {
            const TemplateShape* first = TemplateShapes::Find(a);
            const TemplateShape* second = TemplateShapes::Find(b);
            ASSERT_NE(first, nullptr) << a;
            ASSERT_NE(second, nullptr) << b;
            ASSERT_EQ(TemplateShapes::MaxContact(a, b), LiteralMaxContact(*first, *second))
                << "templates " << a << " and " << b;
            ++pairs;
        }
    }
    // Ids 1 to 51 are paired in both orders and with themselves; a changed id range shows up here.
    EXPECT_EQ(pairs, 51 * 51);
}

TEST(TemplateShapes, MaxContactOfAnIdWithoutATemplateIsZero) {
    EXPECT_EQ(TemplateShapes::MaxContact(0, 1), 0);
    EXPECT_EQ(TemplateShapes::MaxContact(1, -3), 0);
    // IdBound is one past the last valid id.
    EXPECT_EQ(TemplateShapes::MaxContact(1, TemplateShapes::IdBound), 0);
}

}  // namespace
