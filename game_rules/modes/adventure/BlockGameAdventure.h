#pragma once

#include "engine/async/Task.h"
#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/Vector2Int.h"
#include "game_rules/game/BlockGame.h"
#include "game_rules/modes/adventure/IUIGameAdventure.h"
#include "game_rules/modes/adventure/TreasureCollectionCounter.h"
#include "game_rules/records/AdventureGameLevelConfig.h"
#include "game_rules/records/GameSnapshotData.h"
#include "game_rules/records/GameStateSerializableData.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace Velmora::scripts::GameLogic {

// One Adventure level: the running game with the level's goal. A Score level is won when its
// score, capped at the target, reaches the target; a Collection level when every target
// treasure id has been collected often enough (a treasure is collected when its cell lies in a
// cleared row or column). Collection levels score nothing, Score levels count no treasures.
//
// The Adventure screen makes the game, gives it the board and itself (SetBoard, SetUI,
// SetAdventureUI), awaits Init and starts it; from then on the base game's turn flow runs.
class BlockGameAdventure : public BlockGame<GameStateAdventureSerializableData, BlockDataMapExtra,
                                            AdventureGameSnapshotData> {
  public:
    explicit BlockGameAdventure(GameContext context);

    void SetAdventureUI(IUIGameAdventure& uiGameAdventure) { _adventureUI = &uiGameAdventure; }
    IUIGameAdventure* AdventureUI() const { return _adventureUI; }

    // The level being played; null before Init.
    const std::shared_ptr<const AdventureGameLevelConfig>& levelConfig() const {
        return _levelConfig;
    }
    std::int32_t CurrentScore() const { return _currentScore; }
    void SetCurrentScore(std::int32_t score) { _currentScore = score; }
    TreasureCollectionCounter& TreasureCollections() { return _treasureCollections; }
    const TreasureCollectionCounter& TreasureCollections() const { return _treasureCollections; }

    // Adds points, never past the level's target; the screen hears of a rise when asked.
    void AddScore(int scoreAdd, bool showToUI);
    // The level as it is now, for the screen to store.
    AdventureGameSnapshotData GetSnapshot() const;

    // --- the base game's operations
    Constant::GameType GameType() const override { return Constant::GameType::Adventure; }
    std::unique_ptr<IBlockGenerator> CreateBlockGenerator() override;
    // Throws std::invalid_argument for a start record without a level.
    engine::Task<void> Init(GameStateAdventureSerializableData data) override;
    std::unique_ptr<Events::GameStartEventArgs> CreateGameStartEventArgs() override;
    std::unique_ptr<Events::GamePlaceBlockEventArgs> CreateBlockGroupPlaceEventArgs(
        const IBlockGroup& blockGroup, const CellSet& placeCells) override;
    void OnBlockGroupPlace(IBlockGroup& blockGroup) override;
    std::unique_ptr<Events::GameEndEventArgs> CreateGameEndEventArgs(bool isWin) override;
    std::unique_ptr<Events::GameBlockClearEventArgs> GetBlockClearEventArgs(
        const std::vector<int>& clearRowIndexes,
        const std::vector<int>& clearColumnIndexes) override;
    engine::Task<void> OnLineClear(std::vector<int> rowIndexes, std::vector<int> colIndexes,
                                   std::shared_ptr<ClearBlockPieceMap> clearBlockPieces,
                                   std::vector<Vector2Int> placeCells) override;
    bool CheckGameWin() override;
    std::unique_ptr<Events::GameRevivalEventArgs> CreateGameRevivalEventArgs() override;
    std::int32_t GetScore() const override { return _currentScore; }
    // Progress towards the goal for the generator: score over target, or treasures collected
    // over treasures wanted. A goal of nothing counts as reached (1), never a division by 0.
    float GetCompleteRatio() const override;

  private:
    IUIGameAdventure& UIAdventure() const;
    const AdventureGameLevelConfig& Level() const;
    bool IsWinCondition(GameConstant::WinCondition condition) const;
    // Counts the treasures on the cleared lines and starts their flights.
    void CollectTreasures(const std::vector<int>& rowIndexes, const std::vector<int>& colIndexes);
    // Stamps the level's ids on a record of this game.
    template <class T>
    std::unique_ptr<T> WithLevelIds(std::unique_ptr<T> args) const;

    IUIGameAdventure* _adventureUI = nullptr;
    std::shared_ptr<const AdventureGameLevelConfig> _levelConfig;
    std::int32_t _currentScore = 0;
    // Scratch of the collection step, reused by every clear.
    std::set<Vector2Int> _roundClearPosSet;
    TreasureCollectMap _tmpCollectTreasures;
    TreasureCollectionCounter _treasureCollections;
};

}  // namespace Velmora::scripts::GameLogic
