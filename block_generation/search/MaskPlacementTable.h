#pragma once

#include "game_rules/BoardMask.h"

#include <array>
#include <cstdint>

namespace Velmora::scripts::BlockGenerate {

// Every placement of every template on one board size of at most 64 cells, as 64-bit masks in
// the board's own layout (cell (x, y) is bit x * stride + y). An anchor is named by its bit,
// so ascending bits visit anchors x outer, y inner, the scan order of every search.
class MaskPlacementTable {
  public:
    struct Placements {
        // Anchors whose filled cells all lie on the board.
        std::uint64_t validAnchors = 0;
        // Bit offsets of the filled cells from the anchor.
        std::array<std::uint8_t, 64> offsets{};
        int offsetCount = 0;
        // The shape's cells with its anchor on each valid anchor bit.
        std::array<std::uint64_t, 64> masks{};
    };

    // The table of a board size; built on first use and kept. Only for sizes of at most 64
    // cells (MaskLayout::Eligible).
    static const MaskPlacementTable& For(int width, int height);

    explicit MaskPlacementTable(const GameLogic::MaskLayout& layout);

    const GameLogic::MaskLayout& Layout() const { return layout_; }
    // The placements of a template id; an id without a template has no valid anchor.
    const Placements& Of(int id) const {
        return id > 0 && id < static_cast<int>(placements_.size())
                   ? placements_[static_cast<std::size_t>(id)]
                   : placements_[0];
    }

  private:
    GameLogic::MaskLayout layout_;
    // Entry 0 stays empty and stands for every id without a template.
    std::array<Placements, 52> placements_{};
};

}  // namespace Velmora::scripts::BlockGenerate
