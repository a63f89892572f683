/*
 * Checks that all orders of a list of distinct values come out in a fixed sequence, the input's
 * own order first.
 */
#include "block_generation/random/Permutations.h"

#include <gtest/gtest.h>

#include <vector>

namespace Permutations = Velmora::scripts::BlockGenerate::Permutations;
using Orders = std::vector<std::vector<int>>;

TEST(Permutations, AllOrdersDepthFirstStartingWithTheInput) {
    const std::vector<int> nums = {7, 8, 9};
    EXPECT_EQ(Permutations::GetPermutations(nums),
              (Orders{{7, 8, 9}, {7, 9, 8}, {8, 7, 9}, {8, 9, 7}, {9, 7, 8}, {9, 8, 7}}));
}

TEST(Permutations, RepeatedValueGivesNoOrder) {
    // The values themselves must be distinct, since a single repeat empties the whole result.
    const std::vector<int> nums = {7, 7, 9};
    EXPECT_TRUE(Permutations::GetPermutations(nums).empty());
}
