/*
 * Models the pieces, slots and board of the view in memory. The pool owns the pieces and the
 * others hold plain pointers, so each piece must return to the pool exactly once. A piece starts
 * in a slot's block group, passes to the board when placed, and goes back through RemoveBlock or
 * Clear. Fades and board setup wait on the engine's scheduler, so tests have to let it run.
 */
#include "game_rules/fakes/FakeViews.h"

#include "engine/async/Delay.h"
#include "engine/async/Scheduler.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace game_test {

namespace {
std::int64_t ScaledNow() {
    return engine::Scheduler::Current().Now(engine::WaitClock::Scaled);
}
}  // namespace

engine::Task<void> FakePiece::FadeShow(double duration, double delay) {
    return Fade(duration, delay, true);
}
engine::Task<void> FakePiece::FadeHide(double duration, double delay) {
    return Fade(duration, delay, false);
}

// Showing activates the piece when the delay ends, while hiding changes only alpha and leaves
// active alone. The record is stored at the very end, so an unfinished fade leaves none and fades
// are listed in the order they finish.
engine::Task<void> FakePiece::Fade(double duration, double delay, bool show) {
    co_await engine::DelaySeconds(delay);
    // Taken after the delay, so with a delay of 1 and a duration of 2 the record spans only the 2
    // seconds. A piece that is not on the board is recorded at (-1, -1).
    FadeRecord record{boardCell.value_or(Vector2Int(-1, -1)), show, ScaledNow(), 0};
    if (show) active = true;
    co_await engine::DelaySeconds(duration);
    alpha = show ? 1.0F : 0.0F;
    record.endNs = ScaledNow();
    fades_->push_back(record);
}

IUIBlockPiece& FakeItemPool::GetItemBlock() {
    // The piece released last is reused first. New ones are held by unique_ptr, so references
    // already handed out stay valid when made_ grows.
    if (!free_.empty()) {
        FakePiece* piece = free_.back();
        free_.pop_back();
        return *piece;
    }
    made_.push_back(std::make_unique<FakePiece>(fades));
    return *made_.back();
}

void FakeItemPool::Release(IUIBlockPiece& piece) {
    auto& fake = static_cast<FakePiece&>(piece);
    // A second release would put the piece in the free list twice and later give it to two owners,
    // so it throws at once.
    if (std::find(free_.begin(), free_.end(), &fake) != free_.end()) {
        throw std::logic_error("FakeItemPool - piece released twice");
    }
    fake.active = false;
    fake.treasure = nullptr;
    fake.boardCell.reset();
    free_.push_back(&fake);
    ++released_;
}

IBlockTreasure& FakeItemPool::GetBlockTreasure() {
    treasures_.push_back(std::make_unique<FakeTreasure>());
    return *treasures_.back();
}

FakeBlockGroup::FakeBlockGroup(FakeItemPool& pool_, std::shared_ptr<BlockGroupData<>> data_,
                               int index_, BlockColor color_)
    : pool(&pool_), data(std::move(data_)), index(index_), color(color_) {
    const BoolGrid& shape = data->BlocksData()->Grid();
    // Goes column by column, so a shape with cells (0,0), (1,0) and (0,1) lists its pieces as
    // (0,0), (0,1), (1,0).
    for (int x = 0; x < shape.Width(); ++x) {
        for (int y = 0; y < shape.Height(); ++y) {
            if (!shape.At(x, y)) continue;
            FakePiece& piece = pool->NewPiece();
            piece.loc = Vector2Int(x, y);
            piece.color = color;
            blocks.push_back(&piece);
        }
    }
}

// With false the group only forgets its pieces, for when something else has taken them over.
void FakeBlockGroup::ClearBlocks(bool releaseToPool) {
    if (releaseToPool) {
        for (IUIBlockPiece* piece : blocks)
            pool->Release(*piece);
    }
    blocks.clear();
}

void FakeSlot::SetSelected(bool selected) {
    if (selected) {
        ++selects;
    } else {
        ++returns;
        log_->Add(fmt::format("Slot{0}.Return", index_));
    }
}

void FakeSlot::SetBlock(std::unique_ptr<IBlockGroup> blockGroup) {
    // The old group's pieces go back before the group is destroyed; its pointers are the slot's
    // only way to reach them.
    if (group) group->ClearBlocks(true);
    group.reset(static_cast<FakeBlockGroup*>(blockGroup.release()));
    if (!group) visible = false;
}

void FakeSlot::OnPlace() {
    if (!group) return;
    log_->Add(fmt::format("Slot{0}.OnPlace", index_));
    // The pieces now belong to the board. Releasing them here would let the pool hand out pieces
    // that are still on show.
    group->ClearBlocks(false);
    group.reset();
}

engine::Task<void> FakeBoard::Init(Vector2Int size) {
    co_await engine::Delay(std::chrono::milliseconds(10));
    for (int i = 0; i < initFrames; ++i)
        co_await engine::NextFrame();
    // The size is set only after the waits, so on a cleared board SetBlock keeps throwing until
    // Init has finished.
    width_ = size.x;
    height_ = size.y;
    log_->Add("Board.Init");
}

void FakeBoard::SetBlock(IUIBlockPiece& piece, Vector2Int cell) {
    if (cell.x < 0 || cell.y < 0 || cell.x >= width_ || cell.y >= height_) {
        throw std::out_of_range(
            fmt::format("GameBoard - SetBlock failed. cell not found:{0}", cell));
    }
    // Two maps are kept, cell to piece and piece to cell, so that lookups work both ways; code
    // that changes one must keep the other in step.
    pieces_[cell] = &piece;
    pieceCells_[&piece] = cell;
    static_cast<FakePiece&>(piece).boardCell = cell;
}

bool FakeBoard::RemoveBlock(IUIBlockPiece& piece) {
    const auto it = pieceCells_.find(&piece);
    if (it == pieceCells_.end()) return false;
    const auto at = pieces_.find(it->second);
    // If a later SetBlock gave the cell to another piece, the call returns false and leaves the
    // newer piece in place.
    if (at == pieces_.end() || at->second != &piece) return false;
    pieces_.erase(at);
    pieceCells_.erase(it);
    pool_->Release(piece);
    return true;
}

std::optional<std::reference_wrapper<IUIBlockPiece>> FakeBoard::GetBlockByPos(
    Vector2Int cell) const {
    const auto it = pieces_.find(cell);
    if (it == pieces_.end()) return std::nullopt;
    return std::ref(*it->second);
}

FakePiece* FakeBoard::PieceAt(Vector2Int cell) const {
    const auto it = pieces_.find(cell);
    return it == pieces_.end() ? nullptr : static_cast<FakePiece*>(it->second);
}

void FakeBoard::Clear() {
    ++clears;
    // Walks pieceCells_ and not pieces_, so a piece whose cell was taken over by a later one is
    // returned to the pool too.
    for (const auto& [piece, cell] : pieceCells_)
        pool_->Release(*piece);
    pieces_.clear();
    pieceCells_.clear();
    ghosts.clear();
    highlighted.clear();
    // With no width or height, no cell can be hit or filled until the next Init.
    width_ = 0;
    height_ = 0;
    log_->Add("Board.Clear");
}

std::optional<Vector2Int> FakeBoard::TryGetOverCellPos(Vector2 worldPosition) const {
    for (int x = 0; x < width_; ++x) {
        for (int y = 0; y < height_; ++y) {
            const Vector2 centre = CellCentre(Vector2Int(x, y));
            // The borders count as inside. A point within reach of two cells goes to the one with
            // the lower x, then the lower y, because the scan meets it first.
            if (std::fabs(worldPosition.x - centre.x) <= HalfSize &&
                std::fabs(worldPosition.y - centre.y) <= HalfSize) {
                return Vector2Int(x, y);
            }
        }
    }
    return std::nullopt;
}

void FakeBoard::ShowSetupBlockPreview(const IBlockGroup& /*blockGroup*/,
                                      std::span<const Vector2Int> cellPoints) {
    // Replaces the previous preview, so an empty span removes it.
    ghosts.assign(cellPoints.begin(), cellPoints.end());
}

void FakeBoard::ShowFullRowAndColumnPreview(std::span<const Vector2Int> cellPoints,
                                            BlockColor color) {
    highlighted.assign(cellPoints.begin(), cellPoints.end());
    highlightColor = color;
}

}  // namespace game_test
