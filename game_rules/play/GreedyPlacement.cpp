/*
 * Tries each fit of the offered groups on a copy of the board and keeps the best result so far.
 */
#include "game_rules/play/GreedyPlacement.h"

#include "game_rules/BlockDataMap.h"

namespace Velmora::scripts::GameLogic {

std::optional<Placement> ChooseGreedyPlacement(const BlockDataMapExtra& board,
                                               const BlockGroupDataList& offer) {
    std::optional<Placement> best;
    // Below any line count, so the first fit is taken even if it clears nothing.
    int bestLines = -1;
    int bestEdges = 0;
    for (std::size_t slot = 0; slot < offer.size(); ++slot) {
        if (!offer[slot]) continue;
        const BlockDataMapExtra& shape = *offer[slot]->BlocksData();
        board.ForEachFit(shape.Grid(), [&](int x, int y) {
            BlockDataMap trial = board.Clone();
            trial.Set(shape, x, y);
            const int lines = trial.CountFullLine();
            // Full lines go before the edges are counted, so edges describe the board left behind.
            trial.ClearFullLine();
            const int edges = trial.GetEdgeNum();
            // Strict comparisons keep the earlier fit on a tie.
            if (lines > bestLines || (lines == bestLines && edges < bestEdges)) {
                best = Placement{static_cast<int>(slot), Vector2Int(x, y)};
                bestLines = lines;
                bestEdges = edges;
            }
        });
    }
    return best;
}

}  // namespace Velmora::scripts::GameLogic
