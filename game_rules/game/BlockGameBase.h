#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "framework/events/EventArgs.h"
#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/GameType.h"
#include "game_rules/Vector2Int.h"
#include "game_rules/events/GameBlockClearEventArgs.h"
#include "game_rules/events/GameEndEventArgs.h"
#include "game_rules/events/GamePlaceBlockEventArgs.h"
#include "game_rules/events/GameRevivalEventArgs.h"
#include "game_rules/events/GameStartEventArgs.h"
#include "game_rules/game/BlockGroupOverBoardInfo.h"
#include "game_rules/game/GameCallbackList.h"
#include "game_rules/game/GameContext.h"
#include "game_rules/game/IBlockDragHandler.h"
#include "game_rules/game/IBlockGame.h"
#include "game_rules/game/IBlockGenerator.h"
#include "game_rules/game/IGameStateData.h"
#include "game_rules/game/InsertionOrderedSet.h"
#include "game_rules/ports/IGameBoard.h"
#include "game_rules/ports/IUIBlockGroupSlot.h"
#include "game_rules/ports/IUIBlockPiece.h"
#include "game_rules/ports/IUIGame.h"
#include "game_rules/records/GameSnapshotData.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velmora::scripts::GameLogic {

// The start record's board could not be put on the game (a saved board of another size, a cell
// the board view lacks). Init ends with it and the game stays in Created; a screen that catches
// it knows the stored snapshot cannot start a game, so it can delete it and start a new one.
class GameRestoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One running game: the board model, the three offer slots, the game's counters and the state
// machine that turns a placement into a settled turn. The modes derive from BlockGame<...>
// (BlockGame.h), which binds the start record and snapshot types; everything that does not
// depend on those types lives here.
//
// A screen makes the game with the services, calls SetBoard and SetUI, awaits Init, calls
// StartGame and then forwards every frame to OnUpdate while IsEnd is false; ShutDown when it
// closes. Everything runs on the main thread.
//
// Every wait of the game takes the token of the game's cancellation source, and every await of
// a view's task checks it on resuming: ShutDown cancels it, so a wait still pending then (the
// clear sequence, the game-over sequence, the fill effect, Init) ends without touching the game.
// The sequences the game starts without awaiting are owned by the game, so destroying the game
// destroys them too.
class BlockGameBase : public IBlockGame, public IBlockDragHandler, public IGameStateData {
  public:
    enum class GameState : std::int32_t {
        Created = 0,      // constructed, not initialised
        Init = 1,         // Init has finished; waiting for StartGame
        Started = 2,      // the next frame step decides whether play can begin
        Playing = 3,      // the player may place a group
        RoundSettle = 4,  // a group was placed; lines are cleared and the turn settled
        End = 5,          // won, lost, or shut down
    };

    // Groups asked of the generator per refill.
    static constexpr int BlockGenerateCount = 3;

    using CellSet = InsertionOrderedSet<Vector2Int>;
    // Cleared pieces a mode hands back for recycling, by board cell.
    using ClearBlockPieceMap = std::map<Vector2Int, IUIBlockPiece*>;

    explicit BlockGameBase(GameContext context);
    // With the board view but without the placement test (SetBoard makes that).
    BlockGameBase(GameContext context, IGameBoard& board);
    ~BlockGameBase() override;
    BlockGameBase(const BlockGameBase&) = delete;
    BlockGameBase& operator=(const BlockGameBase&) = delete;

    // --- wiring by the screen, before Init
    void SetBoard(IGameBoard& board);
    void SetUI(IUIGame& uiGame);

    // --- callbacks the screens add
    GameCallbackList GameOver;      // the game is lost
    GameCallbackList GameWin;       // the game is won
    GameCallbackList OnGameInited;  // Init has finished

    // --- read accessors
    IGameBoard* Board() const { return _board; }
    IUIGame* GameUI() const { return _gameUI; }
    // The start record's Width: the number of columns, despite the name.
    int MapRowCount() const { return _mapRowCount; }
    // The start record's Height: the number of rows.
    int MapColumnCount() const { return _mapColumnCount; }
    GameState State() const { return _state; }
    bool IsEnd() const { return _state == GameState::End; }
    // The board model; null before Init and after ShutDown.
    BlockDataMapExtra* blockDataMap() const { return _blockDataMap.get(); }
    // The three offer slots (a null entry is a used slot); none before Init and after ShutDown.
    const std::optional<BlockGroupDataList>& BlockGroupDataArray() const {
        return _blockGroupDataArray;
    }
    IBlockGenerator* blockGenerator() const { return _blockGenerator.get(); }
    // Set by StartGame; the epoch until then.
    std::chrono::system_clock::time_point StartTime() const { return _startTime; }
    // Seconds spent in Playing.
    double GameTime() const { return _gameTime; }
    BlockGroupOverBoardInfo* BlockGroupOverBoardChecker() const {
        return _blockGroupOverBoardChecker.get();
    }
    int ComboCount() const { return _comboCount; }
    int ComboMissPlaceCount() const { return _comboMissPlaceCount; }
    int PlaceCount() const { return _placeCount; }
    bool IsNewGame() const { return _isNewGame; }
    int GenerateBlockCount() const { return _generateBlockCount; }
    int RevivalCount() const { return _revivalCount; }
    IUIBlockGroupSlot* slotSelected() const { return _slotSelected; }
    // The cells the dragged (or last placed) group takes, in piece order.
    const CellSet& SetCells() const { return _setCells; }
    const std::vector<int>& PreviewFullRowIndexes() const { return _previewFullRowIndexes; }
    const std::vector<int>& PreviewFullColumnIndexes() const { return _previewFullColumnIndexes; }

    // --- virtual operations, in slot order (Restore and Init are BlockGame<...>'s)
    virtual bool RevivalEnabled() const { return true; }
    virtual Constant::GameType GameType() const { return Constant::GameType::Unknown; }
    // The mode's generator; the base has none.
    virtual std::unique_ptr<IBlockGenerator> CreateBlockGenerator() { return nullptr; }
    virtual void OnInit() {}
    // Throws "StartGame failed. Current state:{0}" outside Init.
    virtual void StartGame();
    virtual std::unique_ptr<Events::GameStartEventArgs> CreateGameStartEventArgs();
    virtual std::unique_ptr<Events::GamePlaceBlockEventArgs> CreateBlockGroupPlaceEventArgs(
        const IBlockGroup& blockGroup, const CellSet& placeCells);
    // A combo broke by misses.
    virtual void OnComboMiss() {}
    // The mode's points for a placed group.
    virtual void OnBlockGroupPlace(IBlockGroup& /*blockGroup*/) {}
    // The frame step; realElapseSeconds is not used.
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds);
    virtual std::unique_ptr<Events::GameEndEventArgs> CreateGameEndEventArgs(bool isWin);
    // Starts the game-over sequence without awaiting it.
    virtual void OnGameOver();
    virtual void OnGameWin();
    // Whether a drop at the tested position is allowed: the checker's IsOk in the base.
    virtual bool CanPlaceBlockGroup(IBlockGroup& blockGroup,
                                    BlockGroupOverBoardInfo& blockGroupOverBoardChecker);
    virtual void OnShutDown() {}
    virtual BlockGroupDataList GenerateBlockGroupDataMap(bool isRevival);
    void OnBlockSelect(IUIBlockGroupSlot* slot, Vector2 screenPos) override;
    // 10 points per line.
    virtual int CalcMatchLineScore(const std::vector<int>& fullRowIndexes,
                                   const std::vector<int>& fullColumnIndexes);
    virtual std::unique_ptr<Events::GameBlockClearEventArgs> GetBlockClearEventArgs(
        const std::vector<int>& clearRowIndexes, const std::vector<int>& clearColumnIndexes);
    // The mode's clear presentation and line score, awaited while the lines are still on the
    // board model. A mode may put cleared pieces into clearBlockPieces for recycling.
    virtual engine::Task<void> OnLineClear(std::vector<int> rowIndexes, std::vector<int> colIndexes,
                                           std::shared_ptr<ClearBlockPieceMap> clearBlockPieces,
                                           std::vector<Vector2Int> placeCells);
    // The mode's step once the lines are off the board model.
    virtual engine::Task<void> AfterLineClear();
    void OnDragEnd(const PointerEventData& eventData) override;
    // A drop placed the slot's group.
    virtual void OnBlockPlaced(IUIBlockGroupSlot& /*slot*/) {}
    virtual bool CheckGameWin() { return false; }
    // Every slot is empty or holds a group that fits nowhere.
    virtual bool CheckGameOver();
    void Revival() override;
    virtual std::unique_ptr<Events::GameRevivalEventArgs> CreateGameRevivalEventArgs();

    // --- the generator's view
    const BlockDataMapExtra& GetBoardData() const override;
    std::int32_t GetScore() const override { return 0; }
    std::int32_t GetHighestScoreRecord() const override { return 0; }
    double GetTime() const override { return _gameTime; }
    float GetCompleteRatio() const override { return 0.0F; }
    std::int32_t GetPlaceCount() const final { return _placeCount; }

    // --- turn flow
    // Puts a board into the model (occupancy, colours when it has them, treasure ids) and adds
    // a piece view, with its marker, for every occupied cell. Takes no piece off the view.
    void RestoreBoard(const BlockDataMapExtra& boardMapData);
    // Win, else game over, else back to Playing; true when the game ended.
    bool CheckGameOverOrContinue();
    bool CheckBlockPoolEmpty() const;
    // The group's shape fits somewhere on the board.
    bool CanPlaceBlock(const IBlockGroup& blockGroup) const;
    // Asks for a refill of all three slots in the next frame step.
    void RefreshBlockPool();
    void DoRefreshBlockPool(bool isRevival);
    void ShutDown();

    // --- dragging and placing
    void OnDragMove(const PointerEventData& eventData) final;
    void UpdateDragBlockPosition(Vector2 screenPos, const ICamera* cam);
    // Adds the occupied cells of the rows, then of the columns.
    void FindFullPreviewCells(const std::vector<int>& fullRowIndexes,
                              const std::vector<int>& fullColumnIndexes, CellSet& points) const;
    // Commits the group onto the cells (in piece order). False, with nothing changed, when the
    // group's pieces and the cells differ in number.
    bool PlaceBlock(IBlockGroup& blockGroup, const CellSet& placeCells);
    // The shape fits somewhere on the board (the first-fit search).
    bool FindSuitablePosition(const BlockGroupData<>& data) const;

    // --- clearing
    // Starts the clear sequence without awaiting it; its end shows only in the settlement.
    void ClearMatchBlocks();
    // Hides the pieces and queues them for their pool (each once).
    void AddRecycleBlockPiece(std::span<IUIBlockPiece* const> blockPieces);

    // --- board fill effect
    // Fills the view's empty cells row by row from the bottom; with removal empties them again
    // from the top. The board model is not touched.
    engine::Task<void> ShowFillBoardFullEffect(bool removeAfterFilled);

  protected:
    // What the base Init reads of a start record, whatever the mode's record type.
    struct InitRecord {
        int Width = 0;
        int Height = 0;
        // The snapshot's counters; none for a new game.
        std::optional<GameSnapshotData> Snapshot;
        std::shared_ptr<const BlockDataMapExtra> InitBoardMap;
        std::optional<BlockGroupDataList> InitBlockGroupData;
    };

    // The base Init. Throws "BlockGame - Init failed. Current State:{0}" outside Created and
    // GameRestoreError for a start board that cannot be restored.
    engine::Task<void> InitGame(InitRecord record);
    // A board model of the mode's map type.
    virtual std::unique_ptr<BlockDataMapExtra> CreateBoardMap(int width, int height) const;

    const GameContext& Context() const { return _context; }
    // Cancelled by ShutDown; give it to every wait a mode adds.
    engine::CancellationToken LifetimeToken() const { return _lifetime.Token(); }
    // Awaits a task the game does not own the waits of (a view's, a mode step's) and then
    // throws TaskCanceled when the game was shut down meanwhile.
    static engine::Task<void> AwaitGuarded(engine::Task<void> task,
                                           engine::CancellationToken token);
    // The screen; std::logic_error when SetUI was not called.
    IUIGame& UI() const;
    // The board model; std::logic_error when there is none.
    BlockDataMapExtra& Map() const;

    // Queues the record on the bus; the sender is the game as a `const BlockGameBase*`.
    void FireEvent(std::unique_ptr<GameFramework::EventArgs> args);
    void PlaySound(SoundType soundType);

  private:
    engine::Task<void> RunClearSequence(engine::CancellationToken token);
    engine::Task<void> RunGameOverSequence(engine::CancellationToken token);
    // The loss as shown when no revival is offered: pause, notice, fill effect, result.
    engine::Task<void> RunLossPresentation(engine::CancellationToken token);
    engine::Task<void> RunFillBoardFullEffect(bool removeAfterFilled,
                                              engine::CancellationToken token);
    void SettleRound();
    // A refill from the frame step: a failing generator is logged once and retried next frame.
    bool TryRefillFromFrameStep();
    void InstallBlockGroups(BlockGroupDataList blockGroups);
    void ClearDragPreviews();
    void ReleaseRecycledPieces();
    // Playing, with no placement waiting for its settlement.
    bool IsPlacementOpen() const;

    GameContext _context;
    IGameBoard* _board = nullptr;
    IUIGame* _gameUI = nullptr;
    int _mapRowCount = 0;
    int _mapColumnCount = 0;
    GameState _state = GameState::Created;
    std::unique_ptr<BlockDataMapExtra> _blockDataMap;
    std::optional<BlockGroupDataList> _blockGroupDataArray;
    std::unique_ptr<IBlockGenerator> _blockGenerator;
    InsertionOrderedSet<IUIBlockPiece*> _recycleBlockPieces;
    std::chrono::system_clock::time_point _startTime{};
    double _gameTime = 0.0;
    std::unique_ptr<BlockGroupOverBoardInfo> _blockGroupOverBoardChecker;
    int _comboCount = -1;
    int _comboMissPlaceCount = 0;
    int _placeCount = 0;
    bool _isNewGame = false;
    int _clearState = 0;
    bool _hasBlockSet = false;
    bool _blockPoolRefreshTrigger = false;
    int _generateBlockCount = 0;
    IUIBlockGroupSlot* _slotSelected = nullptr;
    CellSet _setCells;
    std::vector<int> _previewFullRowIndexes;
    std::vector<int> _previewFullColumnIndexes;
    CellSet _previewFullCellPoints;
    int _revivalCount = 0;
    // A refill failure of the frame step already logged; a refill that works resets it.
    bool _refillFailureLogged = false;

    engine::CancellationSource _lifetime;
    // Declared last so they go first: their frames may still refer to the members above.
    engine::Task<void> _clearSequence;
    engine::Task<void> _gameOverSequence;
};

std::string ToString(BlockGameBase::GameState state);

}  // namespace Velmora::scripts::GameLogic
