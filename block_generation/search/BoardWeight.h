#pragma once

#include "game_rules/BlockDataMap.h"

#include <optional>
#include <vector>

// The board weight of BlockGenerateHelper: one integer for how crowded and fragmented the
// Classic board is, which the policies compare with fixed thresholds (200 to 430).
namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper {

// Template ids of the probe shapes: the 3 x 3 square, the horizontal and the vertical bar of 5.
inline constexpr int WeightProbeSquare = 13;
inline constexpr int WeightProbeRow = 11;
inline constexpr int WeightProbeColumn = 22;

// (column sum - P) + Q in single precision, truncated toward zero, plus 246, where the column
// and row scans add set-count x neighbour-count products and P and Q weigh the room left for
// the probe shapes and the empty cells. Empty board -14, checkerboard 678.
//
// Only for the 8 x 8 board: its constants (32 empty cells, 246) are tuned to 64 cells and the
// thresholds the policies compare it with mean nothing elsewhere, so any other size throws
// std::invalid_argument instead of giving a number that looks like a weight.
int GetBlockBoardWeight(const GameLogic::BlockDataMap& board);

// Kept for the algorithm tables that name them; they offer no ids, so a policy that picks one
// falls back to its weighted triple. EntropyAdd computes the board weight first.
std::optional<std::vector<int>> GenerateAlgorithmEntropyAdd(const GameLogic::BlockDataMap& board);
std::optional<std::vector<int>> GenerateAlgorithmRandomNoDie(const GameLogic::BlockDataMap& board);
std::optional<std::vector<int>> GenerateBlackEyeHard(const GameLogic::BlockDataMap& board);

}  // namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper
