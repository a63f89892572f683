#pragma once

#include "engine/async/Task.h"
#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/Vector2Int.h"
#include "game_rules/game/BlockGame.h"
#include "game_rules/modes/classic/IClassicGuide.h"
#include "game_rules/modes/classic/IUIGameClassic.h"
#include "game_rules/records/GameSnapshotData.h"
#include "game_rules/records/GameStateSerializableData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Velmora::scripts::GameLogic {

// The Classic mode: an endless game that ends only when no offered group fits. Placements score
// their cell count; a clearing turn of n lines scores n x max(n - 1, 1) x (max(combo, 0) + 1)
// x 10; from the third clearing turn of a combo the screen shakes, and a clear that empties the
// board at 200 points or more is celebrated. Classic is never won and has the one revival.
//
// The Classic screen makes the game, gives it the board and itself (SetBoard, SetUI,
// SetClassicUI), sets BestScoreAtStart to the stored best score, attaches the tutorial while it
// runs (SetupGuide), awaits Init and starts the game.
class BlockGameClassic : public BlockGame<GameStateClassicSerializableData, BlockDataMapExtra,
                                          ClassicGameSnapshotData> {
  public:
    explicit BlockGameClassic(GameContext context);

    void SetClassicUI(IUIGameClassic& uiGameClassic) { _uiGameClassic = &uiGameClassic; }
    IUIGameClassic* uiClassic() const { return _uiGameClassic; }
    // The tutorial stays the screen's; the game only refers to it, and it counts as present
    // while it exists and has not destroyed itself.
    void SetupGuide(std::weak_ptr<IClassicGuide> guide) { _guide = std::move(guide); }

    std::int32_t Score() const { return _score; }
    void SetScore(std::int32_t score) { _score = score; }
    // Classic games counted before this one.
    std::int32_t PlayTimes() const { return _playTimes; }
    void SetPlayTimes(std::int32_t playTimes) { _playTimes = playTimes; }
    // This game's score has passed a positive best score it started with (set by the screen).
    bool HasRecordBreak() const { return _hasRecordBreak; }
    void SetHasRecordBreak(bool hasRecordBreak) { _hasRecordBreak = hasRecordBreak; }
    // The stored best score when the game was created, or the saved game's.
    std::int32_t BestScoreAtStart() const { return _bestScoreAtStart; }
    void SetBestScoreAtStart(std::int32_t score) { _bestScoreAtStart = score; }

    void AddScore(int scoreAdd, bool showInUI);
    // One group per id in the list's order, each of colour None with the template's own shared
    // shape; an id of 0 or less, or one that names no template, is an empty slot. None for an
    // empty list.
    static std::optional<BlockGroupDataList> BlockTemplateIdsToBlockGroupData(
        std::span<const int> blockIds);
    // A pause, the praise Unbelievable, and the board filling up and emptying again.
    engine::Task<void> ShowBoardClearedEffect();
    // The game as it is now, for the screen to store.
    ClassicGameSnapshotData GetSnapshot() const;

    // --- the base game's operations
    Constant::GameType GameType() const override { return Constant::GameType::Classic; }
    std::unique_ptr<IBlockGenerator> CreateBlockGenerator() override;
    engine::Task<void> Init(GameStateClassicSerializableData data) override;
    std::unique_ptr<Events::GamePlaceBlockEventArgs> CreateBlockGroupPlaceEventArgs(
        const IBlockGroup& blockGroup, const CellSet& placeCells) override;
    void OnComboMiss() override;
    void OnBlockGroupPlace(IBlockGroup& blockGroup) override;
    std::unique_ptr<Events::GameEndEventArgs> CreateGameEndEventArgs(bool isWin) override;
    void OnGameOver() override;
    bool CanPlaceBlockGroup(IBlockGroup& blockGroup,
                            BlockGroupOverBoardInfo& blockGroupOverBoardChecker) override;
    void OnShutDown() override;
    BlockGroupDataList GenerateBlockGroupDataMap(bool isRevival) override;
    void OnBlockSelect(IUIBlockGroupSlot* slot, Vector2 screenPos) override;
    std::unique_ptr<Events::GameBlockClearEventArgs> GetBlockClearEventArgs(
        const std::vector<int>& clearRowIndexes,
        const std::vector<int>& clearColumnIndexes) override;
    engine::Task<void> OnLineClear(std::vector<int> rowIndexes, std::vector<int> colIndexes,
                                   std::shared_ptr<ClearBlockPieceMap> clearBlockPieces,
                                   std::vector<Vector2Int> placeCells) override;
    engine::Task<void> AfterLineClear() override;
    void OnDragEnd(const PointerEventData& eventData) override;
    void OnBlockPlaced(IUIBlockGroupSlot& slot) override;
    std::int32_t GetScore() const override { return _score; }
    std::int32_t GetHighestScoreRecord() const override { return _bestScoreAtStart; }

  private:
    IUIGameClassic& UIClassic() const;
    // The tutorial while it is present, else null.
    std::shared_ptr<IClassicGuide> PresentGuide() const;

    IUIGameClassic* _uiGameClassic = nullptr;
    std::int32_t _score = 0;
    std::int32_t _playTimes = 0;
    std::weak_ptr<IClassicGuide> _guide;
    bool _hasRecordBreak = false;
    std::int32_t _bestScoreAtStart = 0;
    // The board-cleared praise, shown without being awaited; it goes with the game.
    engine::Task<void> _boardClearedPraise;
};

}  // namespace Velmora::scripts::GameLogic
