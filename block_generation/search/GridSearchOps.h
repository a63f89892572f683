#pragma once

#include "block_generation/search/TemplateShapes.h"
#include "game_rules/BlockDataMap.h"
#include "game_rules/Vector2Int.h"

#include <span>

namespace Velmora::scripts::BlockGenerate {

// The board operations of the searches on the board model's own grids: any size, every cell
// access checked, scratch boards are maps of the board's size (CopyTo between them). The
// contract is MaskSearchOps's; this is the path of boards above 64 cells and of boards whose
// occupancy word is switched off (BlockDataMap::SetMaskPathEnabled(false)).
class GridSearchOps {
  public:
    using Board = GameLogic::BlockDataMap;

    explicit GridSearchOps(const GameLogic::BlockDataMap& board)
        : width_(board.Width()), height_(board.Height()) {}

    static const Board& Load(const GameLogic::BlockDataMap& board) { return board; }
    // A map of the board's size that takes the same path.
    Board Scratch(const Board& board) const { return board.Clone(); }
    static void Copy(const Board& from, Board& to) { from.CopyTo(to); }

    int Width() const { return width_; }
    int Height() const { return height_; }

    bool Fits(const Board& board, int id, int x, int y) const {
        const TemplateShape* shape = TemplateShapes::Find(id);
        return shape != nullptr && x >= 0 && y >= 0 && board.CanPut(*shape->grid, x, y);
    }
    bool FitsAnywhere(const Board& board, int id) const {
        const TemplateShape* shape = TemplateShapes::Find(id);
        return shape != nullptr && board.CanPut(*shape->grid);
    }
    void Place(Board& board, int id, int x, int y) const {
        if (const TemplateShape* shape = TemplateShapes::Find(id)) board.Set(*shape->grid, x, y);
    }

    bool IsSet(const Board& board, int x, int y) const { return board.HasSet(x, y); }
    int SetCount(const Board& board) const { return board.SetCount(); }
    bool HasFullLine(const Board& board) const { return board.CountFullLine() > 0; }
    bool ClearFullLines(Board& board) const {
        if (board.CountFullLine() == 0) return false;
        board.ClearFullLine();
        return true;
    }
    int Edges(const Board& board) const { return board.GetEdgeNum(); }

    // A list of anchors, x outer and y inner; the list itself (it must outlive the set).
    using AnchorSet = std::span<const GameLogic::Vector2Int>;
    static AnchorSet Anchors(std::span<const GameLogic::Vector2Int> anchors) { return anchors; }
    template <typename F>
    bool ForEachFitAmong(const Board& board, int id, AnchorSet among, F&& f) const {
        for (const GameLogic::Vector2Int anchor : among) {
            if (Fits(board, id, anchor.x, anchor.y) && f(anchor.x, anchor.y)) return true;
        }
        return false;
    }

    // Anchors outside x + maxX < Width, y + maxY < Height never fit, so the scans skip them.
    template <typename F>
    bool ForEachFit(const Board& board, int id, F&& f) const {
        return Scan<false>(board, id, f);
    }
    template <typename F>
    bool ForEachFitByRow(const Board& board, int id, F&& f) const {
        return Scan<true>(board, id, f);
    }

  private:
    template <bool RowsOuter, typename F>
    bool Scan(const Board& board, int id, F& f) const {
        const TemplateShape* shape = TemplateShapes::Find(id);
        if (shape == nullptr) return false;
        const int outer = RowsOuter ? height_ - shape->maxY : width_ - shape->maxX;
        const int inner = RowsOuter ? width_ - shape->maxX : height_ - shape->maxY;
        for (int o = 0; o < outer; ++o) {
            for (int i = 0; i < inner; ++i) {
                const int x = RowsOuter ? i : o;
                const int y = RowsOuter ? o : i;
                if (board.CanPut(*shape->grid, x, y) && f(x, y)) return true;
            }
        }
        return false;
    }

    int width_;
    int height_;
};

}  // namespace Velmora::scripts::BlockGenerate
