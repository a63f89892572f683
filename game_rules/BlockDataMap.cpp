#include "game_rules/BlockDataMap.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace Velmora::scripts::GameLogic {

namespace {

bool OnGrid(const BoolGrid& grid, long long x, long long y) {
    return x >= 0 && x < grid.Width() && y >= 0 && y < grid.Height();
}

bool CheckMapRowFull(const BoolGrid& grid, int y, int width) {
    for (int x = 0; x < width; ++x) {
        if (!grid.Column(x)[y]) return false;
    }
    return true;
}

bool CheckMapColumnFull(const BoolGrid& grid, int x, int height) {
    const auto column = grid.Column(x);
    for (int y = 0; y < height; ++y) {
        if (!column[y]) return false;
    }
    return true;
}

void FindMapFullRows(const BoolGrid& grid, std::vector<int>& rows) {
    for (int y = 0; y < grid.Height(); ++y) {
        if (CheckMapRowFull(grid, y, grid.Width())) rows.push_back(y);
    }
}

void FindMapFullColumns(const BoolGrid& grid, std::vector<int>& columns) {
    for (int x = 0; x < grid.Width(); ++x) {
        if (CheckMapColumnFull(grid, x, grid.Height())) columns.push_back(x);
    }
}

// Distinct rows (or columns) of the cells in the order they first appear; cells off the grid
// name no line.
std::vector<int> GetPointsIndexes(const BoolGrid& grid, std::span<const Vector2Int> cells,
                                  bool rows) {
    std::vector<int> lines;
    for (const auto& cell : cells) {
        if (!grid.Contains(cell.x, cell.y)) continue;
        const int line = rows ? cell.y : cell.x;
        if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
    }
    return lines;
}

std::array<int, 2> FindPutPositionInGrid(const BoolGrid& grid, const BoolGrid& shape) {
    const int w = shape.Width();
    const int h = shape.Height();
    for (int x = 0; x <= grid.Width() - w; ++x) {
        for (int y = 0; y <= grid.Height() - h; ++y) {
            bool fits = true;
            for (int i = 0; i < w && fits; ++i) {
                const auto shapeColumn = shape.Column(i);
                const auto boardColumn = grid.Column(x + i);
                for (int j = 0; j < h; ++j) {
                    if (shapeColumn[j] && boardColumn[y + j]) {
                        fits = false;
                        break;
                    }
                }
            }
            if (fits) return {x, y};
        }
    }
    return {-1, -1};
}

}  // namespace

BlockDataMap::BlockDataMap() = default;

BlockDataMap::BlockDataMap(int width, int height) {
    Init(width, height);
}

BlockDataMap::BlockDataMap(const BoolGrid& grid) {
    Init(grid);
}

BlockDataMap::BlockDataMap(int width, int height, BoolGrid grid, std::optional<ColorGrid> colors) {
    if (grid.Width() != width || grid.Height() != height) {
        throw std::invalid_argument(
            fmt::format("BlockDataMap - size ({0}, {1}) does not match the grid ({2}, {3})", width,
                        height, grid.Width(), grid.Height()));
    }
    if (colors && (colors->Width() != width || colors->Height() != height)) {
        throw std::invalid_argument(
            fmt::format("BlockDataMap - colorMap size ({0}, {1}) does not match ({2}, {3})",
                        colors->Width(), colors->Height(), width, height));
    }
    Init(width, height);
    _blockSetMap = std::move(grid);
    _mockCheckCacheBlockSetMap.SetMaskEnabled(_blockSetMap.MaskEnabled());
    if (colors) {
        _blockColorMap = std::move(*colors);
        _hasColorMap = true;
    }
}

void BlockDataMap::Init(int width, int height) {
    // The grids reject a negative size before anything is kept.
    _blockSetMap = BoolGrid(width, height);
    _mockCheckCacheBlockSetMap = BoolGrid(width, height);
    _blockColorMap = ColorGrid(width, height, BlockColor::None);
    _hasColorMap = true;
    _width = width;
    _height = height;
    _totalCount = width * height;
}

void BlockDataMap::Init(const BoolGrid& grid) {
    Init(grid.Width(), grid.Height());
    _blockSetMap = grid;
    _mockCheckCacheBlockSetMap.SetMaskEnabled(grid.MaskEnabled());
}

void BlockDataMap::SetMaskPathEnabled(bool enabled) {
    _blockSetMap.SetMaskEnabled(enabled);
    _mockCheckCacheBlockSetMap.SetMaskEnabled(enabled);
}

int BlockDataMap::SetCount() const {
    return FindNotEmptyCount(_blockSetMap);
}

bool BlockDataMap::ValidPos(Vector2Int cell) const {
    return _blockSetMap.Contains(cell.x, cell.y);
}

void BlockDataMap::CheckPos(int x, int y) const {
    if (!_blockSetMap.Contains(x, y)) {
        throw std::out_of_range(
            fmt::format("BlockDataMap - valid pos failed. pos:{0}", Vector2Int(x, y)));
    }
}

void BlockDataMap::CheckSameSize(const BlockDataMap& other, const char* operation) const {
    if (other._blockSetMap.Width() != _blockSetMap.Width() ||
        other._blockSetMap.Height() != _blockSetMap.Height()) {
        throw std::invalid_argument(
            fmt::format("BlockDataMap - {0} failed. size:({1}, {2}) other:({3}, {4})", operation,
                        _blockSetMap.Width(), _blockSetMap.Height(), other._blockSetMap.Width(),
                        other._blockSetMap.Height()));
    }
}

bool BlockDataMap::HasSet(Vector2Int cell) const {
    CheckPos(cell.x, cell.y);
    return _blockSetMap.At(cell.x, cell.y);
}

bool BlockDataMap::HasSet(int x, int y) const {
    return HasSet(Vector2Int(x, y));
}

BlockColor BlockDataMap::GetPosColor(Vector2Int cell) const {
    CheckPos(cell.x, cell.y);
    return _blockColorMap.At(cell.x, cell.y);
}

int BlockDataMap::FindNotEmptyCount(const BoolGrid& grid) {
    if (grid.HasMask()) return std::popcount(grid.Mask());
    int count = 0;
    for (int x = 0; x < grid.Width(); ++x) {
        for (const auto cell : grid.Column(x))
            count += cell != 0 ? 1 : 0;
    }
    return count;
}

bool BlockDataMap::AnySet(std::span<const Vector2Int> cells) const {
    return std::any_of(cells.begin(), cells.end(), [this](Vector2Int c) { return HasSet(c); });
}

bool BlockDataMap::SetPos(Vector2Int cell, BlockColor color) {
    if (ValidPos(cell)) {
        _blockSetMap.Set(cell.x, cell.y, true);
        _blockColorMap.At(cell.x, cell.y) = color;
        _hasColorMap = true;
    }
    return true;
}

bool BlockDataMap::SetPos(int x, int y, BlockColor color) {
    return SetPos(Vector2Int(x, y), color);
}

void BlockDataMap::Set(const BoolGrid& shape, int x, int y) {
    for (int i = 0; i < shape.Width(); ++i) {
        for (int j = 0; j < shape.Height(); ++j) {
            if (!shape.At(i, j)) continue;
            const long long bx = static_cast<long long>(x) + i;
            const long long by = static_cast<long long>(y) + j;
            if (OnGrid(_blockSetMap, bx, by)) {
                SetPos(Vector2Int(static_cast<int>(bx), static_cast<int>(by)), BlockColor::None);
            }
        }
    }
}

void BlockDataMap::ClearRowSet(int y) {
    if (y < 0 || y >= _blockSetMap.Height()) {
        throw std::out_of_range(fmt::format("BlockDataMap - ClearRowSet failed. row:{0}", y));
    }
    for (int x = 0; x < _blockSetMap.Width(); ++x) {
        _blockSetMap.Set(x, y, false);
        _blockColorMap.At(x, y) = BlockColor::None;
        OnUnsetPos(Vector2Int(x, y));
    }
}

void BlockDataMap::ClearColumnSet(int x) {
    if (x < 0 || x >= _blockSetMap.Width()) {
        throw std::out_of_range(fmt::format("BlockDataMap - ClearColumnSet failed. column:{0}", x));
    }
    for (int y = 0; y < _blockSetMap.Height(); ++y) {
        _blockSetMap.Set(x, y, false);
        _blockColorMap.At(x, y) = BlockColor::None;
        OnUnsetPos(Vector2Int(x, y));
    }
}

bool BlockDataMap::CanPut(const BoolGrid& shape, int x, int y) const {
    if (x < 0 || y < 0) {
        throw std::out_of_range(
            fmt::format("BlockDataMap - valid pos failed. pos:{0}", Vector2Int(x, y)));
    }
    if (MaskPathWith(shape)) {
        return BoardMask::FitsAt(_blockSetMap.Mask(), _blockSetMap.Layout(), shape.Mask(),
                                 shape.Layout(), x, y);
    }
    for (int i = 0; i < shape.Width(); ++i) {
        const auto shapeColumn = shape.Column(i);
        const long long bx = static_cast<long long>(x) + i;
        for (int j = 0; j < shape.Height(); ++j) {
            if (!shapeColumn[j]) continue;
            const long long by = static_cast<long long>(y) + j;
            if (bx >= _width || by >= _height) return false;
            if (_blockSetMap.Column(static_cast<int>(bx))[static_cast<std::size_t>(by)]) {
                return false;
            }
        }
    }
    return true;
}

bool BlockDataMap::CanPut(const BoolGrid& shape) const {
    const auto position = FindCanPutPosition(shape);
    return position[0] >= 0 && position[1] >= 0;
}

bool BlockDataMap::CanPut(const std::vector<std::vector<int>>& rowsOfColumns) const {
    const int rows = static_cast<int>(rowsOfColumns.size());
    const int columns = rows == 0 ? 0 : static_cast<int>(rowsOfColumns.front().size());
    BoolGrid shape(columns, rows);
    for (int r = 0; r < rows; ++r) {
        if (static_cast<int>(rowsOfColumns[r].size()) != columns) {
            throw std::invalid_argument(
                fmt::format("BlockDataMap - CanPut failed. ragged row:{0}", r));
        }
        for (int c = 0; c < columns; ++c) {
            if (rowsOfColumns[r][c] > 0) shape.Set(c, r, true);
        }
    }
    return CanPut(shape);
}

std::array<int, 2> BlockDataMap::FindPutPosition(const BoolGrid& grid, const BoolGrid& shape) {
    if (grid.HasMask() && shape.HasMask()) {
        return BoardMask::FirstFit(grid.Mask(), grid.Layout(), shape.Mask(), shape.Layout());
    }
    return FindPutPositionInGrid(grid, shape);
}

std::array<int, 2> BlockDataMap::FindCanPutPosition(const BoolGrid& shape) const {
    return FindPutPosition(_blockSetMap, shape);
}

bool BlockDataMap::GetOffsetMatrixMap(const BoolGrid& shape, Vector2Int anchor,
                                      std::map<Vector2Int, Vector2Int>& cellMap) {
    for (int i = 0; i < shape.Width(); ++i) {
        for (int j = 0; j < shape.Height(); ++j) {
            if (!shape.At(i, j)) continue;
            const Vector2Int key(i, j);
            if (!cellMap.emplace(key, Vector2Int(anchor.x + i, anchor.y + j)).second) {
                throw std::invalid_argument(fmt::format(
                    "BlockDataMap - GetOffsetMatrixMap failed. key already present:{0}", key));
            }
        }
    }
    return true;
}

void BlockDataMap::MockSetFindFullRowsAndColumns(std::span<const Vector2Int> cells,
                                                 std::vector<int>& fullRowIndexes,
                                                 std::vector<int>& fullColumnIndexes) {
    const auto rows = GetPointsIndexes(_blockSetMap, cells, true);
    const auto columns = GetPointsIndexes(_blockSetMap, cells, false);
    if (_blockSetMap.HasMask()) {
        std::uint64_t preview = _blockSetMap.Mask();
        const auto& layout = _blockSetMap.Layout();
        for (const auto& cell : cells) {
            if (_blockSetMap.Contains(cell.x, cell.y)) preview |= layout.Bit(cell.x, cell.y);
        }
        const std::uint64_t fullRows = BoardMask::FullRowBits(preview, layout);
        const std::uint64_t fullColumns = BoardMask::FullColumnBits(preview, layout);
        for (int y : rows) {
            if ((fullRows >> y) & 1) fullRowIndexes.push_back(y);
        }
        for (int x : columns) {
            if ((fullColumns >> x) & 1) fullColumnIndexes.push_back(x);
        }
        return;
    }
    _mockCheckCacheBlockSetMap.CopyCellsFrom(_blockSetMap);
    for (const auto& cell : cells) {
        if (_mockCheckCacheBlockSetMap.Contains(cell.x, cell.y)) {
            _mockCheckCacheBlockSetMap.Set(cell.x, cell.y, true);
        }
    }
    for (int y : rows) {
        if (CheckMapRowFull(_mockCheckCacheBlockSetMap, y, _width)) fullRowIndexes.push_back(y);
    }
    for (int x : columns) {
        if (CheckMapColumnFull(_mockCheckCacheBlockSetMap, x, _height)) {
            fullColumnIndexes.push_back(x);
        }
    }
}

int BlockDataMap::CountFullLine() const {
    if (_blockSetMap.HasMask()) {
        const auto& layout = _blockSetMap.Layout();
        return std::popcount(BoardMask::FullRowBits(_blockSetMap.Mask(), layout)) +
               std::popcount(BoardMask::FullColumnBits(_blockSetMap.Mask(), layout));
    }
    std::vector<int> rows;
    std::vector<int> columns;
    FindMapFullRows(_blockSetMap, rows);
    FindMapFullColumns(_blockSetMap, columns);
    return static_cast<int>(rows.size() + columns.size());
}

void BlockDataMap::ClearFullLine() {
    if (_blockSetMap.HasMask()) {
        const auto& layout = _blockSetMap.Layout();
        const std::uint64_t board = _blockSetMap.Mask();
        const std::uint64_t rows = BoardMask::FullRowBits(board, layout);
        const std::uint64_t columns = BoardMask::FullColumnBits(board, layout);
        if ((rows | columns) != 0) {
            _blockSetMap.AssignMask(board & ~BoardMask::LinesMask(rows, columns, layout));
        }
        return;
    }
    std::vector<int> rows;
    std::vector<int> columns;
    FindMapFullRows(_blockSetMap, rows);
    FindMapFullColumns(_blockSetMap, columns);
    for (int y : rows) {
        for (int x = 0; x < _width; ++x)
            _blockSetMap.Set(x, y, false);
    }
    for (int x : columns) {
        for (int y = 0; y < _height; ++y)
            _blockSetMap.Set(x, y, false);
    }
}

int BlockDataMap::GetEdgeNum() const {
    return CountGridEdgeNum(_blockSetMap);
}

int BlockDataMap::CountGridEdgeNum(const BoolGrid& grid) {
    if (grid.HasMask()) return BoardMask::EdgeCount(grid.Mask(), grid.Layout());
    const int width = grid.Width();
    const int height = grid.Height();
    int edges = 0;
    for (int x = 0; x < width; ++x) {
        const auto column = grid.Column(x);
        for (int y = 0; y < height; ++y) {
            if (!column[y]) continue;
            if (x > 0 && !grid.Column(x - 1)[y]) ++edges;
            if (y > 0 && !column[y - 1]) ++edges;
            if (x + 1 < width && !grid.Column(x + 1)[y]) ++edges;
            if (y + 1 < height && !column[y + 1]) ++edges;
        }
    }
    return edges;
}

void BlockDataMap::Restore(const BlockDataMap& other) {
    CheckSameSize(other, "Restore");
    _blockSetMap.CopyCellsFrom(other._blockSetMap);
    if (other._hasColorMap) {
        _blockColorMap = other._blockColorMap;
        _hasColorMap = true;
    }
}

void BlockDataMap::Restore(const BoardData& /*boardData*/) {}

void BlockDataMap::CopyTo(BlockDataMap& target) const {
    target.CheckSameSize(*this, "CopyTo");
    target._blockSetMap.CopyCellsFrom(_blockSetMap);
}

BlockDataMap BlockDataMap::Clone() const {
    BlockDataMap clone(_blockSetMap.Width(), _blockSetMap.Height());
    clone.SetMaskPathEnabled(MaskPathEnabled());
    clone._blockSetMap.CopyCellsFrom(_blockSetMap);
    return clone;
}

std::string BlockDataMap::PrintMap(const BoolGrid& grid, bool rev) {
    std::string text;
    text.reserve(static_cast<std::size_t>((grid.Width() + 1) * grid.Height()));
    for (int row = 0; row < grid.Height(); ++row) {
        const int y = rev ? row : grid.Height() - 1 - row;
        for (int x = 0; x < grid.Width(); ++x)
            text += grid.At(x, y) ? '+' : '=';
        text += '\n';
    }
    return text;
}

std::string BlockDataMap::ToString() const {
    return PrintMap(_blockSetMap, true);
}

void BlockDataMap::OnUnsetPos(Vector2Int /*cell*/) {}

}  // namespace Velmora::scripts::GameLogic
