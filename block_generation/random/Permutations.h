#pragma once

#include <span>
#include <vector>

namespace Velmora::scripts::BlockGenerate::Permutations {

// Every order of nums, depth first: at each step the entries not yet in the order are tried in
// index order, so the first order is the input itself. Entries are compared by value, so an
// input holding a value twice has no complete order and gives none.
std::vector<std::vector<int>> GetPermutations(std::span<const int> nums);

}  // namespace Velmora::scripts::BlockGenerate::Permutations
