/*
 * Tries every legal drop on a copy of the board, clears the full lines there and keeps the drop
 * whose result scores best.
 */
#include "game_rules/modes/playthrough/PlacementBot.h"

#include <limits>

namespace game_test {

std::optional<PlacementBot::Move> PlacementBot::Choose(const BlockDataMapExtra& board,
                                                       const std::array<FakeSlot, 3>& slots) {
    std::optional<Move> best;
    // Below any line count, so the first legal drop is taken even when it clears nothing.
    int bestLines = -1;
    int bestEdges = std::numeric_limits<int>::max();
    for (int i = 0; i < 3; ++i) {
        const FakeSlot& slot = slots[static_cast<std::size_t>(i)];
        if (!slot.IsDragable()) continue;
        const BoolGrid& shape = slot.Group()->Matrix();
        for (int x = 0; x + shape.Width() <= board.Width(); ++x) {
            for (int y = 0; y + shape.Height() <= board.Height(); ++y) {
                if (!board.CanPut(shape, x, y)) continue;
                BlockDataMap after = board.Clone();
                after.Set(shape, x, y);
                const int lines = after.CountFullLine();
                after.ClearFullLine();
                // Edges are counted after clearing, so the tie-break judges the board the player
                // is left with.
                const int edges = after.GetEdgeNum();
                // Strict comparisons leave an equal later drop unused. One line with 12 edges
                // beats no line with 4.
                if (lines > bestLines || (lines == bestLines && edges < bestEdges)) {
                    best = Move{i, Vector2Int(x, y)};
                    bestLines = lines;
                    bestEdges = edges;
                }
            }
        }
    }
    return best;
}

}  // namespace game_test
