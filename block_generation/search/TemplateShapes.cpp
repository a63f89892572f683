#include "block_generation/search/TemplateShapes.h"

#include "game_rules/BoardMask.h"
#include "game_rules/GameConstant.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

namespace Velmora::scripts::BlockGenerate {

namespace {

TemplateShape Describe(int id, const GameLogic::BoolGrid& grid) {
    TemplateShape shape;
    shape.id = id;
    shape.grid = &grid;
    const auto filled = [&grid](int i, int j) { return grid.Contains(i, j) && grid.At(i, j); };
    for (int i = 0; i < grid.Width(); ++i) {
        for (int j = 0; j < grid.Height(); ++j) {
            if (!filled(i, j)) continue;
            shape.cells.emplace_back(i, j);
            shape.maxX = std::max(shape.maxX, i);
            shape.maxY = std::max(shape.maxY, j);
            shape.perimeter += static_cast<int>(!filled(i - 1, j)) + !filled(i + 1, j) +
                               !filled(i, j - 1) + !filled(i, j + 1);
        }
    }
    return shape;
}

struct Table {
    // The template store hands out shared shapes; holding them here keeps the raw grid
    // pointers valid for the life of the process.
    std::array<std::shared_ptr<const GameLogic::BlockDataMapExtra>, TemplateShapes::IdBound> held;
    std::array<TemplateShape, TemplateShapes::IdBound> shapes;
    std::array<bool, TemplateShapes::IdBound> present{};
};

const Table& Shapes() {
    static const Table table = [] {
        Table t;
        for (int id = 1; id < TemplateShapes::IdBound; ++id) {
            std::shared_ptr<const GameLogic::BlockDataMapExtra> shape;
            if (!Constant::GameConstant::TryGetTamselTemplate(id, shape)) continue;
            const auto index = static_cast<std::size_t>(id);
            t.held[index] = shape;
            t.shapes[index] = Describe(id, shape->Grid());
            // A template without a filled cell offers nothing to place.
            t.present[index] = !t.shapes[index].cells.empty();
        }
        return t;
    }();
    return table;
}

// Shape b moved by every offset that keeps it apart from a but within one cell of it; the
// most of b's sides that then face a cell of a. Rows are bit words (bit x is column x), so an
// offset costs a few ANDs per row of b instead of a look-up per side of every cell.
int ComputeMaxContact(const TemplateShape& a, const TemplateShape& b) {
    // Every template is at most 5 by 5. A larger shape gets a bound that is still safe for the
    // searches' cuts: no shape shares more sides than it has.
    constexpr int MaxSpan = 4;
    if (std::max({a.maxX, a.maxY, b.maxX, b.maxY}) > MaxSpan) {
        return std::min(a.perimeter, b.perimeter);
    }
    // a's cell (0, 0) sits at (Origin, Origin): b's offsets keep its cells and their
    // neighbours inside the frame.
    constexpr int Origin = MaxSpan + 2;
    constexpr int Rows = Origin + 2 * MaxSpan + 3;
    std::array<std::uint32_t, Rows> aRows{};
    for (const auto& cell : a.cells)
        aRows[static_cast<std::size_t>(cell.y + Origin)] |= std::uint32_t{1} << (cell.x + Origin);
    std::array<std::uint32_t, MaxSpan + 1> bRows{};
    for (const auto& cell : b.cells)
        bRows[static_cast<std::size_t>(cell.y)] |= std::uint32_t{1} << cell.x;
    int best = 0;
    for (int dx = -b.maxX - 1; dx <= a.maxX + 1; ++dx) {
        for (int dy = -b.maxY - 1; dy <= a.maxY + 1; ++dy) {
            int contact = 0;
            bool overlaps = false;
            for (int j = 0; j <= b.maxY; ++j) {
                const std::uint32_t row = bRows[static_cast<std::size_t>(j)] << (dx + Origin);
                const auto y = static_cast<std::size_t>(j + dy + Origin);
                if ((row & aRows[y]) != 0) {
                    overlaps = true;
                    break;
                }
                // The four neighbours' words side by side in two, so one count takes two.
                const std::uint64_t sideways =
                    (row & (aRows[y] << 1)) | std::uint64_t{row & (aRows[y] >> 1)} << 32;
                const std::uint64_t vertical =
                    (row & aRows[y - 1]) | std::uint64_t{row & aRows[y + 1]} << 32;
                contact += GameLogic::BoardMask::CountBits(sideways) +
                           GameLogic::BoardMask::CountBits(vertical);
            }
            if (!overlaps) best = std::max(best, contact);
        }
    }
    return best;
}

}  // namespace

int TemplateShapes::MaxContact(int idA, int idB) {
    if (idA <= 0 || idB <= 0 || idA >= IdBound || idB >= IdBound) return 0;
    // Each pair on its first ask, then plain reads: a search asks only about the pairs of its
    // own ids, so the first set of a game does not pay for all of them. Entries hold the
    // contact plus one, 0 until known; a pair worked out twice at once gets the same answer.
    static std::array<std::atomic<int>, IdBound * IdBound> contacts{};
    const auto index = [](int a, int b) { return static_cast<std::size_t>(a * IdBound + b); };
    auto& entry = contacts[index(idA, idB)];
    const int known = entry.load(std::memory_order_relaxed);
    if (known != 0) return known - 1;
    const TemplateShape* first = Find(idA);
    const TemplateShape* second = Find(idB);
    const int contact =
        first == nullptr || second == nullptr ? 0 : ComputeMaxContact(*first, *second);
    const int stored = contact + 1;
    entry.store(stored, std::memory_order_relaxed);
    contacts[index(idB, idA)].store(stored, std::memory_order_relaxed);
    return contact;
}

const TemplateShape* TemplateShapes::Find(int id) {
    if (id <= 0 || id >= IdBound) return nullptr;
    const auto& table = Shapes();
    const auto index = static_cast<std::size_t>(id);
    return table.present[index] ? &table.shapes[index] : nullptr;
}

}  // namespace Velmora::scripts::BlockGenerate
