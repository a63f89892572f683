#pragma once

#include "block_generation/random/RandomSource.h"
#include "engine/core/Stopwatch.h"
#include "game_rules/BlockDataMap.h"
#include "game_rules/Vector2Int.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Velmora::scripts::BlockGenerate {

// Hard offers: two blocks that fit now but cannot complete a line on their own, and a third that
// fits nowhere now. Such a set is solvable only when the first two are placed so that together
// they complete a line that makes room for the third. Every such set is tried over all orders and
// placements; the solvable set with the smallest share of successful placements is offered.
class BlockDifficultyGenerator {
  public:
    struct DiffSolutionResult {
        // Some placement of the set works.
        bool Success = false;
        // Successful placement trials / trials, in single precision; 0 when nothing was tried.
        float Diff = 0.0f;
        // The set in the order it was formed: the block that fits nowhere now is the third.
        std::array<int, 3> BlockIds{};
    };

    // Most solvable sets collected, and the milliseconds the enumeration may run (read before
    // each set, so the set in progress may run past it).
    static constexpr int LimitLen = 20;
    static constexpr int TimeLimit = 100;

    // Shuffles the ids (one draw per id), copies the board, and sorts the candidates: those that
    // fit and can complete a line, those that fit and cannot (distinct, shuffled order), those
    // that fit nowhere (distinct, input order). Borrows the stopwatch and the source.
    BlockDifficultyGenerator(const GameLogic::BlockDataMap& board, std::span<const int> ids,
                             engine::IStopwatch& stopwatch,
                             IRandomSource& random = IRandomSource::Shared());
    ~BlockDifficultyGenerator();
    BlockDifficultyGenerator(const BlockDifficultyGenerator&) = delete;
    BlockDifficultyGenerator& operator=(const BlockDifficultyGenerator&) = delete;

    // diff 3: the BlockIds of the solvable set of lowest Diff (the first of equal ones in the
    // order they were found), or nothing when there is none. Any other diff: nothing.
    std::optional<std::vector<int>> Generate(int diff);
    std::optional<std::vector<int>> GenerateDiff0() const { return std::nullopt; }
    std::optional<std::vector<int>> GenerateDiff5() const { return std::nullopt; }

    // The solvable sets [a, b, c] (a, b no-clear candidates, b may equal a; c a candidate that
    // fits nowhere), in enumeration order, stopping at LimitLen results or once the stopwatch
    // (restarted here) reads more than TimeLimit before a set.
    std::vector<DiffSolutionResult> GenerateDiff3();

    // Every order of the set (a shuffle of its permutations; none when two ids are equal), every
    // placement of the first block at its cached positions, every placement of the second on
    // that board (lines not cleared): each is a trial, as is a first placement after which the
    // second fits nowhere. A trial succeeds when the two blocks share a row or column, complete
    // a line together, and the third fits once the lines are cleared.
    DiffSolutionResult FindDiffSolution2(const std::array<int, 3>& testBlockIds,
                                         const GameLogic::BlockDataMap& board);

    // Appends every cached anchor of the id (the anchors of an empty 8 x 8 board, x outer,
    // y inner) at which it fits on the board, and returns how many; 0 for an id without a
    // template or cached anchors.
    static int GetCanPutPositions(int blockId, std::vector<GameLogic::Vector2Int>& putPositions,
                                  const GameLogic::BlockDataMap& board);

    const std::vector<int>& BlocksIds() const { return blocksIds_; }
    const std::vector<int>& CanPutAndClearBlockIds() const { return canPutAndClearBlockIds_; }
    const std::vector<int>& CanPutNoClearBlockIds() const { return canPutNoClearBlockIds_; }
    const std::vector<int>& CanNotPutBlockIds() const { return canNotPutBlockIds_; }

  private:
    class PairTrials;

    std::vector<int> blocksIds_;
    GameLogic::BlockDataMap blockDataMap_;
    std::vector<int> canPutAndClearBlockIds_;
    std::vector<int> canPutNoClearBlockIds_;
    std::vector<int> canNotPutBlockIds_;
    engine::IStopwatch& stopwatch_;
    IRandomSource& random_;
    // The trials of an ordered pair on the generator's own board do not depend on the third
    // block, so each pair is worked out once for every set that starts with it.
    std::unique_ptr<PairTrials> pairTrials_;
};

namespace BlockGenerateHelper {

// BlockDifficultyGenerator(board, ids).Generate(3).
std::optional<std::vector<int>> GenerateAlgorithmHard(
    const GameLogic::BlockDataMap& board, std::span<const int> ids, engine::IStopwatch& stopwatch,
    IRandomSource& random = IRandomSource::Shared());

}  // namespace BlockGenerateHelper

}  // namespace Velmora::scripts::BlockGenerate
