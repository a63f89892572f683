#include "block_generation/search/TemplateShapes.h"

#include "game_rules/GameConstant.h"

#include <algorithm>
#include <array>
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

}  // namespace

const TemplateShape* TemplateShapes::Find(int id) {
    if (id <= 0 || id >= IdBound) return nullptr;
    const auto& table = Shapes();
    const auto index = static_cast<std::size_t>(id);
    return table.present[index] ? &table.shapes[index] : nullptr;
}

}  // namespace Velmora::scripts::BlockGenerate
