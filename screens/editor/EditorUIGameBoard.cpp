/*
 * Shows a level on a flat list of cells, lets the pointer edit them, and collects them into a map
 * record again. Init sets the board size that ReadConfig and GetCurrentMapConfig both use to
 * translate between list index and column and row. An edit takes two steps: the press remembers a
 * cell, the release changes it and reports through Edited.
 */
#include "screens/editor/EditorUIGameBoard.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Velmora::GameEditor::scripts {

void EditorUIGameBoard::Init(int width, int height) {
    if (itemBlocks.empty()) engine::Log::Error("方块未配置到数组itemBlocks");
    for (EditorItemBlockMap* cell : itemBlocks)
        if (cell) cell->Init();
    width_ = width;
    height_ = height;
}

void EditorUIGameBoard::ReadConfig(const std::vector<std::vector<EditorDataExtra>>& extData,
                                   const std::vector<std::vector<bool>>& grid) {
    // Element [x][y] is column x of row y; x runs over the width on every board shape.
    for (int x = 0; x < width_; ++x) {
        for (int y = 0; y < height_; ++y) {
            // Cells lie row by row: on a board 8 wide, column 3 of row 2 is cell 8 * 2 + 3 = 19.
            const auto index = static_cast<std::size_t>(width_ * y + x);
            if (index >= itemBlocks.size() || !itemBlocks[index]) continue;
            const auto ux = static_cast<std::size_t>(x);
            const auto uy = static_cast<std::size_t>(y);
            // Positions that the given arrays do not cover are shown as unfilled and without an
            // item.
            const bool filled = ux < grid.size() && uy < grid[ux].size() && grid[ux][uy];
            const std::int32_t item =
                ux < extData.size() && uy < extData[ux].size() ? extData[ux][uy].ItemId : 0;
            itemBlocks[index]->SetFilled(filled);
            itemBlocks[index]->SetCollection(item);
        }
    }
}

EditorDataMapExtra EditorUIGameBoard::GetCurrentMapConfig() const {
    EditorDataMapExtra map;
    const auto w = static_cast<std::size_t>(width_);
    const auto h = static_cast<std::size_t>(height_);
    map.extData.assign(w, std::vector<EditorDataExtra>(h));
    map.Grid.assign(w, std::vector<bool>(h, false));
    // Cells hold no colour, so colorMap goes out as zeros.
    map.colorMap.assign(w, std::vector<std::int32_t>(h, 0));
    if (width_ > 0) {
        for (std::size_t k = 0; k < itemBlocks.size() && k < w * h; ++k) {
            const EditorItemBlockMap* cell = itemBlocks[k];
            if (!cell) continue;
            // The reverse of the index in ReadConfig: with width 8, cell 19 gives column 19 % 8 =
            // 3 and row 19 / 8 = 2. Cells past width times height are left out.
            map.extData[k % w][k / w] = EditorDataExtra(cell->ItemId());
            map.Grid[k % w][k / w] = cell->Filled();
            if (cell->Filled()) ++map.SetCount;
        }
    }
    map.TotalCount = width_ * height_;
    map.Width = width_;
    map.Height = height_;
    return map;
}

void EditorUIGameBoard::OnPointerDown(engine::PointerEventData& event) {
    PressCell(event.rawPressObject
                  ? event.rawPressObject->GetComponentInParent<EditorItemBlockMap>()
                  : nullptr);
}

void EditorUIGameBoard::OnPointerUp(engine::PointerEventData& event) {
    ReleaseCell(event.button);
}

void EditorUIGameBoard::PressCell(EditorItemBlockMap* cell) {
    if (!editOn) return;
    // A press beside the cells clears the memory, so the release that follows edits nothing.
    pressed_ =
        cell ? engine::WeakRef<EditorItemBlockMap>(*cell) : engine::WeakRef<EditorItemBlockMap>();
}

void EditorUIGameBoard::ReleaseCell(engine::PointerButton button) {
    if (!editOn) return;
    // The edit goes to the cell where the press began, wherever the pointer is released. The weak
    // reference gives null if that cell has gone meanwhile.
    EditorItemBlockMap* cell = pressed_.Get();
    pressed_.Reset();
    if (!cell) return;
    if (button == engine::PointerButton::Right) {
        cell->SetFilled(false);
        cell->SetCollection(0);
    } else if (button == engine::PointerButton::Left) {
        cell->SetFilled(true);
        // Replaces whatever item was there; with editItemId 0 the cell is filled but carries no
        // item.
        cell->SetCollection(editItemId);
    } else {
        return;
    }
    // Called after the cell has changed, so a handler that asks for GetCurrentMapConfig gets the
    // new state. Other buttons return before this.
    if (Edited) Edited();
}

}  // namespace Velmora::GameEditor::scripts
