#pragma once

#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/BlockGroupData.h"
#include "game_rules/GameConstant.h"
#include "game_rules/Vector2Int.h"
#include "game_rules/game/IGameStateData.h"
#include "game_rules/modes/adventure/TreasureCollectionCounter.h"
#include "game_rules/records/AdventureGameLevelConfig.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <set>
#include <stdexcept>
#include <vector>

namespace generator_bot {

using Velmora::scripts::GameLogic::AdventureGameLevelConfig;
using Velmora::scripts::GameLogic::BlockDataMapExtra;
using Velmora::scripts::GameLogic::GameConstant;
using Velmora::scripts::GameLogic::TreasureCollectionCounter;
using Velmora::scripts::GameLogic::Vector2Int;

// A headless game on the board model, as the generators see one: placements copy the group's
// cells and treasures onto the board, full rows and columns clear at the end of the turn, a
// Classic game scores like the Classic mode (cells placed, then n x max(n - 1, 1) x (combo + 1)
// x 10 per clearing turn) and an Adventure level like its mode (cells and 10 per line up to the
// target, or treasures collected from cleared cells).
class BotGame final : public Velmora::scripts::GameLogic::IGameStateData {
  public:
    // A Classic game on an empty 8 x 8 board.
    explicit BotGame(std::int32_t bestScore)
        : _board(GameConstant::BoardColumnDefault, GameConstant::BoardRowDefault),
          _bestScore(bestScore) {}
    // An Adventure level from its prepared board.
    explicit BotGame(std::shared_ptr<const AdventureGameLevelConfig> level)
        : _board(*RequireMap(level)), _level(std::move(level)) {}

    bool IsAdventure() const { return _level != nullptr; }
    // The level being played; null in Classic.
    const std::shared_ptr<const AdventureGameLevelConfig>& Level() const { return _level; }
    BlockDataMapExtra& Board() { return _board; }
    TreasureCollectionCounter& Treasures() { return _treasures; }
    const TreasureCollectionCounter& Treasures() const { return _treasures; }
    int Combo() const { return _combo; }

    // Puts every filled cell of the shape at anchor + (i, j), with its treasure, then clears the
    // full lines. Returns the lines cleared. The shape must fit there.
    int Place(const BlockDataMapExtra& shape, Vector2Int anchor) {
        if (!_board.CanPut(shape, anchor.x, anchor.y)) {
            throw std::logic_error("BotGame - the group does not fit there");
        }
        int cells = 0;
        for (int i = 0; i < shape.Width(); ++i) {
            for (int j = 0; j < shape.Height(); ++j) {
                if (!shape.HasSet(i, j)) continue;
                const Vector2Int cell(anchor.x + i, anchor.y + j);
                _board.SetPos(cell, Velmora::scripts::GameLogic::BlockColor::Red);
                _board.SetExt(cell, shape.GetExt(i, j));
                ++cells;
            }
        }
        ++_placeCount;
        if (!IsAdventure() || IsScoreLevel()) AddScore(cells);
        return ClearLines();
    }

    void AdvanceTime(double seconds) { _time += seconds; }

    bool IsWon() const {
        if (!IsAdventure()) return false;
        if (IsScoreLevel()) return _score >= _level->TargetScore;
        return _treasures.Enough(_level->TargetCollections);
    }

    // --- what the generators read
    const BlockDataMapExtra& GetBoardData() const override { return _board; }
    std::int32_t GetScore() const override { return _score; }
    std::int32_t GetHighestScoreRecord() const override { return IsAdventure() ? 0 : _bestScore; }
    double GetTime() const override { return _time; }
    float GetCompleteRatio() const override {
        if (!IsAdventure()) return 0.0F;
        if (IsScoreLevel()) {
            if (_level->TargetScore <= 0) return 1.0F;
            return static_cast<float>(_score) / static_cast<float>(_level->TargetScore);
        }
        std::int64_t wanted = 0;
        for (const auto& [id, count] : _level->TargetCollections)
            wanted += count;
        if (wanted <= 0) return 1.0F;
        return static_cast<float>(_treasures.GetTotal()) / static_cast<float>(wanted);
    }
    std::int32_t GetPlaceCount() const override { return _placeCount; }

  private:
    static const std::shared_ptr<const BlockDataMapExtra>& RequireMap(
        const std::shared_ptr<const AdventureGameLevelConfig>& level) {
        if (!level || !level->Map) throw std::invalid_argument("BotGame - a level with a map");
        return level->Map;
    }

    bool IsScoreLevel() const { return _level->WinCondition == GameConstant::WinCondition::Score; }

    void AddScore(int points) {
        _score += points;
        if (IsAdventure()) _score = std::min(_score, _level->TargetScore);
    }

    int ClearLines() {
        std::vector<int> rows;
        std::vector<int> columns;
        for (int y = 0; y < _board.Height(); ++y) {
            bool full = true;
            for (int x = 0; x < _board.Width() && full; ++x)
                full = _board.HasSet(x, y);
            if (full) rows.push_back(y);
        }
        for (int x = 0; x < _board.Width(); ++x) {
            bool full = true;
            for (int y = 0; y < _board.Height() && full; ++y)
                full = _board.HasSet(x, y);
            if (full) columns.push_back(x);
        }
        const int lines = static_cast<int>(rows.size() + columns.size());
        if (lines == 0) {
            ++_missCount;
            if (_combo >= 1 && _missCount >= GameConstant::ComboMissResetCount) _combo = -1;
            return 0;
        }
        ++_combo;
        _missCount = 0;
        if (!IsAdventure()) {
            AddScore(lines * std::max(lines - 1, 1) * (std::max(_combo, 0) + 1) * 10);
        } else if (IsScoreLevel()) {
            AddScore(lines * 10);
        } else {
            CollectTreasures(rows, columns);
        }
        for (const int y : rows)
            _board.ClearRowSet(y);
        for (const int x : columns)
            _board.ClearColumnSet(x);
        return lines;
    }

    void CollectTreasures(const std::vector<int>& rows, const std::vector<int>& columns) {
        std::set<Vector2Int> cells;
        for (const int y : rows)
            _board.GetRowSet(y, cells);
        for (const int x : columns)
            _board.GetColSet(x, cells);
        for (const Vector2Int cell : cells) {
            const int itemId = _board.GetExt(cell).ItemId;
            if (itemId >= 1) _treasures.Add(itemId);
        }
    }

    BlockDataMapExtra _board;
    std::shared_ptr<const AdventureGameLevelConfig> _level;
    TreasureCollectionCounter _treasures;
    std::int32_t _bestScore = 0;
    std::int32_t _score = 0;
    std::int32_t _placeCount = 0;
    double _time = 0.0;
    int _combo = -1;
    int _missCount = 0;
};

}  // namespace generator_bot
