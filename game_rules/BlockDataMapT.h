#pragma once

#include "game_rules/BlockDataElement.h"
#include "game_rules/BlockDataMap.h"
#include "game_rules/Grid2D.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <utility>

namespace Velmora::scripts::GameLogic {

// A board map with one extra record per cell (BlockDataMap<T> of the game's design; C++ cannot
// give a class and a class template one name). The extras live in a grid [Width][Height].
template <IBlockDataElement T>
class BlockDataMapT : public BlockDataMap {
  public:
    using ExtGrid = Grid2D<T>;

    // No grids at all; for readers that fill the map afterwards.
    BlockDataMapT() = default;
    BlockDataMapT(int width, int height) : BlockDataMap(width, height) { InitExtra(width, height); }
    explicit BlockDataMapT(const BoolGrid& matrix) : BlockDataMap(matrix) {
        InitExtra(matrix.Width(), matrix.Height());
    }

    // Checked: a cell off the grid throws std::out_of_range.
    void SetExt(Vector2Int cell, const T& extData) { SetExt(cell.x, cell.y, extData); }
    void SetExt(int x, int y, const T& extData) {
        _mapExtData.At(x, y) = extData;
        _hasExtData = true;
    }
    T GetExt(Vector2Int cell) const { return GetExt(cell.x, cell.y); }
    T GetExt(int x, int y) const { return _mapExtData.At(x, y); }

    // The whole extra grid, for writers.
    const ExtGrid& ExtData() const { return _mapExtData; }
    // False for maps made without extras (the parameterless constructor, a stored map that had
    // none, or the game's copy of such a map), so that they are stored without them again. Such
    // a map still answers every cell with the default extra; the first write makes them real.
    bool HasExtData() const { return _hasExtData; }

    // Copies the other map's extras cell for cell; its extra grid must have this one's size
    // (std::invalid_argument otherwise, and nothing is copied). Whether this map has extras of
    // its own does not change: a live board keeps them even when the source had none.
    void RestoreExtData(const BlockDataMapT& other) {
        if (other._mapExtData.Width() != _mapExtData.Width() ||
            other._mapExtData.Height() != _mapExtData.Height()) {
            throw std::invalid_argument(fmt::format(
                "BlockDataMap - RestoreExtData failed. size:({0}, {1}) other:({2}, {3})",
                _mapExtData.Width(), _mapExtData.Height(), other._mapExtData.Width(),
                other._mapExtData.Height()));
        }
        _mapExtData = other._mapExtData;
    }

  protected:
    // For readers of stored maps; no extras given means every extra at its default.
    BlockDataMapT(int width, int height, BoolGrid grid, std::optional<ColorGrid> colors,
                  std::optional<ExtGrid> extData)
        : BlockDataMap(width, height, std::move(grid), std::move(colors)) {
        if (!extData) {
            InitExtra(width, height);
            _hasExtData = false;
            return;
        }
        if (extData->Width() != width || extData->Height() != height) {
            throw std::invalid_argument(
                fmt::format("BlockDataMap - extData size ({0}, {1}) does not match ({2}, {3})",
                            extData->Width(), extData->Height(), width, height));
        }
        _mapExtData = std::move(*extData);
        _hasExtData = true;
    }

  private:
    void InitExtra(int width, int height) {
        _mapExtData = ExtGrid(width, height);
        _hasExtData = true;
    }

  protected:
    // For the game's copy, which keeps the source's choice.
    void SetHasExtData(bool hasExtData) { _hasExtData = hasExtData; }

  private:
    ExtGrid _mapExtData;
    bool _hasExtData = false;
};

}  // namespace Velmora::scripts::GameLogic
