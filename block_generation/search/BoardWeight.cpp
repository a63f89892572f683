/*
 * Scores a square board of the default size by how its set and empty cells are mixed. CountWeight
 * passes over the board along both axes, gathering line products, empty cells and the fits of
 * three probe shapes. GetBlockBoardWeight then folds these counts into one integer, taking off a
 * penalty for the probe fits and adding a term for the number of empty cells.
 */
#include "block_generation/search/BoardWeight.h"

#include "block_generation/search/SearchOps.h"
#include "game_rules/GameConstant.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper {

namespace {

constexpr int Side = Constant::GameConstant::BoardColumnDefault;
static_assert(Constant::GameConstant::BoardRowDefault == Side, "the weight is for square boards");

// sum collects the line products of both passes; the other counts come from the first pass alone.
struct WeightCounts {
    int sum = 0;
    int empty = 0;
    int square = 0;
    int row = 0;
    int column = 0;
};

// Set neighbours of a cell along one line: at either end only the one inside the board.
template <typename IsSetAt>
int SetLineNeighbours(int i, IsSetAt&& isSet) {
    if (i == 0) return isSet(1);
    if (i == Side - 1) return isSet(Side - 2);
    return isSet(i - 1) + isSet(i + 1);
}

// Set cells times the set neighbours of the empty cells along one line of the board (cell i
// set when isSet(i)); onEmpty(i) for each empty cell.
template <typename IsSetAt, typename OnEmpty>
int LineProduct(IsSetAt&& isSet, OnEmpty&& onEmpty) {
    int setCells = 0;
    int neighbours = 0;
    for (int i = 0; i < Side; ++i) {
        if (isSet(i)) {
            ++setCells;
            continue;
        }
        onEmpty(i);
        neighbours += SetLineNeighbours(i, isSet);
    }
    // With only cells 0 and 2 set, empty cell 1 has two set neighbours and cell 3 has one, so the
    // product is 2 * 3 = 6. A line that is all set or all empty gives 0.
    return setCells * neighbours;
}

template <typename Ops>
WeightCounts CountWeight(const Ops& ops, const typename Ops::Board& board) {
    WeightCounts counts;
    for (int x = 0; x < Side; ++x) {
        counts.sum += LineProduct([&](int y) { return int{ops.IsSet(board, x, y)}; },
                                  [&](int y) {
                                      ++counts.empty;
                                      // Each probe is tried only at empty cells and adds 1 where
                                      // it fits.
                                      counts.square += ops.Fits(board, WeightProbeSquare, x, y);
                                      counts.row += ops.Fits(board, WeightProbeRow, x, y);
                                      counts.column += ops.Fits(board, WeightProbeColumn, x, y);
                                  });
    }
    for (int y = 0; y < Side; ++y) {
        // The callback does nothing here, or each empty cell and its probe fits would be counted
        // twice.
        counts.sum +=
            LineProduct([&](int x) { return int{ops.IsSet(board, x, y)}; }, [](int /*x*/) {});
    }
    return counts;
}

}  // namespace

int GetBlockBoardWeight(const GameLogic::BlockDataMap& board) {
    // CountWeight loops to Side, not to the board's own size, so another size is refused before a
    // cell is read.
    if (board.Width() != Side || board.Height() != Side) {
        throw std::invalid_argument(fmt::format(
            "BlockGenerateHelper - GetBlockBoardWeight failed. board size:({0}, {1}), needs "
            "({2}, {2})",
            board.Width(), board.Height(), Side));
    }
    const WeightCounts c =
        WithSearchOps(board, [](const auto& ops, const auto& b) { return CountWeight(ops, b); });
    // Single precision and this order of operations, as the policies' thresholds were tuned.
    float penalty = 0.0f;
    // From three square fits on, row and column fits no longer matter: 3 squares give 23. Below
    // that they add a third each: 2 squares, 6 rows and 3 columns give 2 + 14 + 3 + 1 + 3 = 23.
    if (c.square >= 3) {
        penalty = static_cast<float>(c.square + 20);
    } else {
        penalty = static_cast<float>(c.row) / 3.0f + static_cast<float>(2 * c.square + 10);
        penalty = penalty + 3.0f;
        penalty = penalty + static_cast<float>(c.column) / 3.0f;
        penalty = penalty + 3.0f;
    }
    const auto d = static_cast<float>(c.empty - 32);
    const float d2 = d * d;
    float emptyTerm = 0.0f;
    // 42 empty cells make d2 100 and the term -20. With 22 empty d2 is 100 again, but the term is
    // 20 when a square fits and 50 when none does.
    if (c.empty >= 32) {
        emptyTerm = d2 / -5.0f;
    } else if (c.square >= 1) {
        emptyTerm = d2 / 5.0f;
    } else {
        emptyTerm = d2 * 0.5f;
    }
    const float total = (static_cast<float>(c.sum) - penalty) + emptyTerm;
    // The cast drops the fraction towards zero before 246 is added: -3.7 becomes -3 and gives 243,
    // while adding first would give 242.
    return static_cast<int>(total) + 246;
}

std::optional<std::vector<int>> GenerateAlgorithmEntropyAdd(const GameLogic::BlockDataMap& board) {
    GetBlockBoardWeight(board);
    return std::nullopt;
}

std::optional<std::vector<int>> GenerateAlgorithmRandomNoDie(
    const GameLogic::BlockDataMap& /*board*/) {
    return std::nullopt;
}

std::optional<std::vector<int>> GenerateBlackEyeHard(const GameLogic::BlockDataMap& /*board*/) {
    return std::nullopt;
}

}  // namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper
