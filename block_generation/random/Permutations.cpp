/*
 * Builds the orders by backtracking: one shared path grows by a value per recursion level, is
 * copied out when full, and shrinks again on return.
 */
#include "block_generation/random/Permutations.h"

#include <algorithm>

namespace Velmora::scripts::BlockGenerate::Permutations {

namespace {

void Extend(std::span<const int> nums, std::vector<int>& path,
            std::vector<std::vector<int>>& result) {
    // An empty input is complete at once, so it gives one empty order, not an empty list.
    if (path.size() == nums.size()) {
        result.push_back(path);
        return;
    }
    for (const int value : nums) {
        if (std::find(path.begin(), path.end(), value) != path.end()) continue;
        path.push_back(value);
        Extend(nums, path, result);
        path.pop_back();
    }
}

}  // namespace

std::vector<std::vector<int>> GetPermutations(std::span<const int> nums) {
    std::vector<std::vector<int>> result;
    std::vector<int> path;
    path.reserve(nums.size());
    Extend(nums, path, result);
    return result;
}

}  // namespace Velmora::scripts::BlockGenerate::Permutations
