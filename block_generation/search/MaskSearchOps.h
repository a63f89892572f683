#pragma once

#include "block_generation/search/MaskPlacementTable.h"
#include "game_rules/BlockDataMap.h"
#include "game_rules/BoardMask.h"
#include "game_rules/Vector2Int.h"

#include <bit>
#include <cstdint>
#include <span>

namespace Velmora::scripts::BlockGenerate {

// The board operations of the searches on the occupancy word of a board of at most 64 cells:
// a scratch board is eight bytes, a fit test one AND, placing one OR, the fits of a shape at
// every anchor a handful of shifts. GridSearchOps is the same contract on the plain grids; the
// searches are written once against it (see SearchOps.h).
class MaskSearchOps {
  public:
    using Board = std::uint64_t;

    // For a board whose UsesMaskPath() holds.
    explicit MaskSearchOps(const GameLogic::BlockDataMap& board)
        : table_(MaskPlacementTable::For(board.Width(), board.Height())),
          layout_(table_.Layout()) {}

    static Board Load(const GameLogic::BlockDataMap& board) { return board.Grid().Mask(); }
    Board Scratch(const Board& /*board*/) const { return 0; }
    static void Copy(const Board& from, Board& to) { to = from; }

    int Width() const { return layout_.width; }
    int Height() const { return layout_.height; }

    // Anchors (bit x * stride + y) at which the template fits; none for an id without one.
    std::uint64_t FitAnchors(Board board, int id) const {
        const auto& placements = table_.Of(id);
        std::uint64_t blocked = 0;
        for (int k = 0; k < placements.offsetCount; ++k)
            blocked |= board >> placements.offsets[static_cast<std::size_t>(k)];
        return placements.validAnchors & ~blocked;
    }
    bool Fits(Board board, int id, int x, int y) const {
        if (x < 0 || y < 0 || x >= layout_.width || y >= layout_.height) return false;
        const auto& placements = table_.Of(id);
        const int bit = layout_.BitIndex(x, y);
        return ((placements.validAnchors >> bit) & 1) != 0 &&
               (board & placements.masks[static_cast<std::size_t>(bit)]) == 0;
    }
    bool FitsAnywhere(Board board, int id) const { return FitAnchors(board, id) != 0; }
    // Only at an anchor where the template lies on the board (every caller has tested the fit).
    void Place(Board& board, int id, int x, int y) const {
        board |= table_.Of(id).masks[static_cast<std::size_t>(layout_.BitIndex(x, y))];
    }

    bool IsSet(Board board, int x, int y) const {
        return ((board >> layout_.BitIndex(x, y)) & 1) != 0;
    }
    int SetCount(Board board) const { return std::popcount(board); }
    bool HasFullLine(Board board) const {
        return (GameLogic::BoardMask::FullRowBits(board, layout_) |
                GameLogic::BoardMask::FullColumnBits(board, layout_)) != 0;
    }
    // Empties every full row and column, all found first; true when there was one.
    bool ClearFullLines(Board& board) const {
        const std::uint64_t rows = GameLogic::BoardMask::FullRowBits(board, layout_);
        const std::uint64_t columns = GameLogic::BoardMask::FullColumnBits(board, layout_);
        board &= ~GameLogic::BoardMask::LinesMask(rows, columns, layout_);
        return true;
    }
    // BoardMask::EdgeCount, inline: the walks of the evolution search count edges on every
    // final board.
    int Edges(Board board) const {
        const std::uint64_t horizontal = (board ^ (board >> layout_.stride)) & layout_.hasRight;
        const std::uint64_t vertical = (board ^ (board >> 1)) & layout_.hasBelow;
        return Popcount(horizontal) + Popcount(vertical);
    }

    // A list of anchors, x outer and y inner, as the anchor bits of those on the board: built
    // once, it lets a scan over the list skip every anchor where the template does not fit.
    using AnchorSet = std::uint64_t;
    AnchorSet Anchors(std::span<const GameLogic::Vector2Int> anchors) const {
        AnchorSet bits = 0;
        for (const GameLogic::Vector2Int anchor : anchors) {
            if (anchor.x >= 0 && anchor.y >= 0 && anchor.x < layout_.width &&
                anchor.y < layout_.height) {
                bits |= layout_.Bit(anchor.x, anchor.y);
            }
        }
        return bits;
    }

    // f(x, y) for every anchor where the template fits, x outer and y inner; f returns true to
    // end the scan. True when f ended it.
    template <typename F>
    bool ForEachFit(Board board, int id, F&& f) const {
        return ForEachFitAmong(board, id, ~AnchorSet{0}, f);
    }
    // The same over the anchors of a set only.
    template <typename F>
    bool ForEachFitAmong(Board board, int id, AnchorSet among, F&& f) const {
        for (std::uint64_t anchors = FitAnchors(board, id) & among; anchors != 0;
             anchors &= anchors - 1) {
            const int bit = std::countr_zero(anchors);
            if (f(bit / layout_.stride, bit % layout_.stride)) return true;
        }
        return false;
    }
    // The same, y outer and x inner.
    template <typename F>
    bool ForEachFitByRow(Board board, int id, F&& f) const {
        const std::uint64_t all = FitAnchors(board, id);
        for (int y = 0; y < layout_.height; ++y) {
            for (std::uint64_t anchors = all & (layout_.row0 << y); anchors != 0;
                 anchors &= anchors - 1) {
                if (f(std::countr_zero(anchors) / layout_.stride, y)) return true;
            }
        }
        return false;
    }

  private:
    // Targets without a population-count instruction (the default x86-64 one) turn
    // std::popcount into a library call; the bit-slicing count stays inline.
    static int Popcount(std::uint64_t v) {
#if defined(__POPCNT__) || defined(__aarch64__) || defined(__ARM_NEON)
        return std::popcount(v);
#else
        v = v - ((v >> 1) & 0x5555555555555555ULL);
        v = (v & 0x3333333333333333ULL) + ((v >> 2) & 0x3333333333333333ULL);
        v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
        return static_cast<int>((v * 0x0101010101010101ULL) >> 56);
#endif
    }

    const MaskPlacementTable& table_;
    const GameLogic::MaskLayout& layout_;
};

}  // namespace Velmora::scripts::BlockGenerate
