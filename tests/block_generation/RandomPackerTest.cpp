/*
 * Checks a packer that hands out elements in random order without repeats. Each Pack draws an
 * index among the elements left, returns that element and removes it, so callers loop while
 * ElementsCount is positive. Scripted draws pin the exact order, and a seeded engine checks the
 * general property.
 */
#include "block_generation/random/RandomPacker.h"

#include "support/ScriptedRandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using testing_support::ScriptedRandomSource;
using Velmora::scripts::BlockGenerate::RandomPacker;

TEST(RandomPacker, PackRemovesTheDrawnElementSoNothingComesTwice) {
    const std::vector<std::string> cells = {"a", "b", "c", "d"};
    RandomPacker packer(cells);
    // Draw 1 of a b c d takes b, draw 2 of a c d takes d, and the zeros take a and then c.
    ScriptedRandomSource random({1, 2, 0, 0});
    std::vector<std::string> drawn;
    while (packer.ElementsCount() > 0)
        drawn.push_back(packer.Pack(random));
    EXPECT_EQ(drawn, (std::vector<std::string>{"b", "d", "a", "c"}));
    // Each draw covers only what is left.
    std::vector<int> highs;
    for (const auto& draw : random.Draws())
        highs.push_back(draw.high);
    EXPECT_EQ(highs, (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(cells.size(), 4u) << "the packer draws from its own copy";
}

TEST(RandomPacker, SeededPackerDrawsEveryElementExactlyOnce) {
    std::vector<int> ids(30);
    for (int i = 0; i < 30; ++i)
        ids[static_cast<std::size_t>(i)] = i;
    engine::Random seeded(5);
    Velmora::scripts::BlockGenerate::EngineRandomSource random(seeded);
    RandomPacker packer(ids);
    std::vector<int> drawn;
    while (packer.ElementsCount() > 0)
        drawn.push_back(packer.Pack(random));
    // Holds for this seed; a shuffle could in principle return the input order.
    EXPECT_NE(drawn, ids);
    std::ranges::sort(drawn);
    EXPECT_EQ(drawn, ids);
}

TEST(RandomPacker, EmptyPackerThrows) {
    RandomPacker packer(std::vector<int>{});
    try {
        packer.Pack();
        ADD_FAILURE() << "Pack on an empty packer must throw";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "elements is empty.");
    }
}
