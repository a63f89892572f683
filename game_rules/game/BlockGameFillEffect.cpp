// The board fill effect of BlockGameBase: a presentation on the board view only.

#include "engine/async/Delay.h"
#include "engine/async/WhenAll.h"
#include "game_rules/game/BlockGameBase.h"

#include <algorithm>
#include <chrono>

namespace Velmora::scripts::GameLogic {

namespace {

using namespace std::chrono_literals;

constexpr double FadeDuration = 0.1;
constexpr double RowDelay = 0.08;
constexpr auto PauseBeforeRemoval = 250ms;

using PieceRows = std::vector<std::vector<IUIBlockPiece*>>;

// One pass: the row at position i starts its fades i x RowDelay after the pass begins; all
// pieces of a row fade together. Completes when every fade has.
engine::Task<void> FadeRows(const PieceRows& rows, bool show) {
    std::vector<engine::Task<void>> fades;
    int i = 0;
    for (const auto& row : rows) {
        const double delay = i * RowDelay;
        for (IUIBlockPiece* piece : row) {
            fades.push_back(show ? piece->FadeShow(FadeDuration, delay)
                                 : piece->FadeHide(FadeDuration, delay));
        }
        ++i;
    }
    return engine::WhenAll(std::move(fades));
}

}  // namespace

engine::Task<void> BlockGameBase::ShowFillBoardFullEffect(bool removeAfterFilled) {
    return RunFillBoardFullEffect(removeAfterFilled, LifetimeToken());
}

engine::Task<void> BlockGameBase::RunFillBoardFullEffect(bool removeAfterFilled,
                                                         engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    std::vector<std::vector<Vector2Int>> emptyRows;
    if (!Map().FindEmptyRowPoints(emptyRows)) co_return;
    if (!_board) throw std::logic_error("BlockGame - fill effect without a board view");
    IGameBoard& board = *_board;
    IGameItemPool& pool = _context.GameItemPool;

    // Bottom-most row first. Every piece is placed, invisible, before any fade starts.
    std::reverse(emptyRows.begin(), emptyRows.end());
    PieceRows rows;
    rows.reserve(emptyRows.size());
    for (const auto& cells : emptyRows) {
        auto& row = rows.emplace_back();
        for (const Vector2Int cell : cells) {
            IUIBlockPiece& piece = pool.GetItemBlock();
            try {
                board.SetBlock(piece, cell);
            } catch (...) {
                pool.Release(piece);
                throw;
            }
            piece.SetAlpha(0.0F);
            piece.SetActive(true);
            row.push_back(&piece);
        }
    }

    co_await AwaitGuarded(FadeRows(rows, true), token);
    if (!removeAfterFilled) co_return;

    co_await engine::Delay(PauseBeforeRemoval, token);
    std::reverse(rows.begin(), rows.end());
    co_await AwaitGuarded(FadeRows(rows, false), token);
    for (const auto& row : rows) {
        for (IUIBlockPiece* piece : row)
            board.RemoveBlock(*piece);
    }
}

}  // namespace Velmora::scripts::GameLogic
