/*
 * Precomputes, for one board size, where each template fits and which board bits it covers there.
 * The constructor records each shape's bit offsets, then shifts its word to every anchor that
 * keeps it on the board. For builds one table per size under a lock and hands out references to
 * it.
 */
#include "block_generation/search/MaskPlacementTable.h"

#include "block_generation/search/TemplateShapes.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace Velmora::scripts::BlockGenerate {

// Stops the build if IdBound moves away from the 52 entries of placements_, which the constructor
// indexes by id.
static_assert(TemplateShapes::IdBound == 52, "one table entry per template id");

MaskPlacementTable::MaskPlacementTable(const GameLogic::MaskLayout& layout) : layout_(layout) {
    for (int id = 1; id < TemplateShapes::IdBound; ++id) {
        const TemplateShape* shape = TemplateShapes::Find(id);
        if (shape == nullptr) continue;
        auto& entry = placements_[static_cast<std::size_t>(id)];
        std::uint64_t cells = 0;
        for (const auto& cell : shape->cells) {
            const int offset = layout.BitIndex(cell.x, cell.y);
            entry.offsets[static_cast<std::size_t>(entry.offsetCount++)] =
                static_cast<std::uint8_t>(offset);
            // With a stride of 8, cells (0, 0), (0, 1) and (1, 0) have offsets 0, 1 and 8, so
            // cells is 0x103.
            cells |= std::uint64_t{1} << offset;
        }
        for (int x = 0; x + shape->maxX < layout.width; ++x) {
            for (int y = 0; y + shape->maxY < layout.height; ++y) {
                const int bit = layout.BitIndex(x, y);
                entry.validAnchors |= std::uint64_t{1} << bit;
                entry.masks[static_cast<std::size_t>(bit)] = cells << bit;
            }
        }
    }
}

const MaskPlacementTable& MaskPlacementTable::For(int width, int height) {
    if (!GameLogic::MaskLayout::Eligible(width, height)) {
        throw std::invalid_argument(fmt::format(
            "MaskPlacementTable - a board of ({0}, {1}) does not fit one word", width, height));
    }
    static std::mutex mutex;
    static std::map<std::pair<int, int>, std::unique_ptr<const MaskPlacementTable>> tables;
    const std::lock_guard lock(mutex);
    // Inserts a null entry for a new size; if building then throws, it stays null and the next
    // call tries again.
    auto& table = tables[{width, height}];
    if (!table) {
        table =
            std::make_unique<const MaskPlacementTable>(GameLogic::MaskLayout::For(width, height));
    }
    return *table;
}

}  // namespace Velmora::scripts::BlockGenerate
