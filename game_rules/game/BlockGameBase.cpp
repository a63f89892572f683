/*
 * Runs one game as a state machine that OnUpdate advances frame by frame. SetBoard and SetUI come
 * first, InitGame then builds or restores the board and slots, and StartGame lets the frame steps
 * begin. From there the game moves between Playing and RoundSettle, refilling empty slots before
 * each test for a win or loss, until it reaches End; Revival can lead from there back to Playing.
 * The board model, the slot array and the counters are shared by all these steps. Work that waits
 * runs as tasks under the lifetime token, which ShutDown cancels.
 */
#include "game_rules/game/BlockGameBase.h"

#include "engine/async/Delay.h"
#include "engine/async/TaskCanceled.h"
#include "engine/core/Log.h"
#include "game_rules/GameConstant.h"
#include "game_rules/game/AdventureUnlockGameTimes.h"

#include <fmt/format.h>

#include <chrono>
#include <utility>

namespace Velmora::scripts::GameLogic {

using namespace std::chrono_literals;

std::string ToString(BlockGameBase::GameState state) {
    using S = BlockGameBase::GameState;
    switch (state) {
        case S::Created:
            return "Created";
        case S::Init:
            return "Init";
        case S::Started:
            return "Started";
        case S::Playing:
            return "Playing";
        case S::RoundSettle:
            return "RoundSettle";
        case S::End:
            return "End";
    }
    return std::to_string(static_cast<std::int32_t>(state));
}

BlockGameBase::BlockGameBase(GameContext context) : _context(std::move(context)) {}

// Stores the view without creating the over-board checker that InitGame also demands; SetBoard
// creates it.
BlockGameBase::BlockGameBase(GameContext context, IGameBoard& board)
    : _context(std::move(context)), _board(&board) {}

BlockGameBase::~BlockGameBase() {
    // The sequences go before anything they refer to, and before the source cancels.
    _clearSequence = {};
    _gameOverSequence = {};
}

void BlockGameBase::SetBoard(IGameBoard& board) {
    _board = &board;
    _blockGroupOverBoardChecker = std::make_unique<BlockGroupOverBoardInfo>(board);
}

void BlockGameBase::SetUI(IUIGame& uiGame) {
    _gameUI = &uiGame;
}

IUIGame& BlockGameBase::UI() const {
    if (!_gameUI) throw std::logic_error("BlockGame - no screen set (SetUI)");
    return *_gameUI;
}

BlockDataMapExtra& BlockGameBase::Map() const {
    if (!_blockDataMap)
        throw std::logic_error("BlockGame - no board model (before Init or after ShutDown)");
    return *_blockDataMap;
}

const BlockDataMapExtra& BlockGameBase::GetBoardData() const {
    return Map();
}

std::unique_ptr<BlockDataMapExtra> BlockGameBase::CreateBoardMap(int width, int height) const {
    return std::make_unique<BlockDataMapExtra>(width, height);
}

// Takes ownership of the record and passes it on with this game as the sender; a null record is
// dropped silently.
void BlockGameBase::FireEvent(std::unique_ptr<GameFramework::EventArgs> args) {
    if (!args) return;
    _context.Event.Fire(static_cast<const BlockGameBase*>(this), std::move(args));
}

void BlockGameBase::PlaySound(SoundType soundType) {
    static_cast<void>(_context.SoundManager.PlaySound(soundType, -1.0F));
}

// The check after the wait matters when the task completes normally although the game was shut
// down meanwhile: the caller is then stopped before it touches a board model that no longer
// exists.
engine::Task<void> BlockGameBase::AwaitGuarded(engine::Task<void> task,
                                               engine::CancellationToken token) {
    co_await task;
    token.ThrowIfCancellationRequested();
}

// --- Init

namespace {

// The screen has three slots: a stored array of another length would hide groups from it or
// leave slots without an entry, and then neither the refill nor the game-over test could work.
BlockGroupDataList WithThreeSlots(BlockGroupDataList slots, const char* origin) {
    constexpr auto slotCount = static_cast<std::size_t>(BlockGameBase::BlockGenerateCount);
    if (slots.size() != slotCount) {
        engine::Log::Warning("BlockGame - {0} slot array has {1} entries; using {2}", origin,
                             slots.size(), slotCount);
        // Five entries lose the last two; a single entry gains two empty slots.
        slots.resize(slotCount);
    }
    return slots;
}

}  // namespace

// The state stays Created until the end of this method, so frame steps arriving while the board
// view is awaited neither settle a round nor test for game over. An exception on the way also
// leaves it at Created.
engine::Task<void> BlockGameBase::InitGame(InitRecord record) {
    if (_state != GameState::Created) {
        throw std::logic_error(
            fmt::format("BlockGame - Init failed. Current State:{0}", ToString(_state)));
    }
    if (!_board || !_gameUI || !_blockGroupOverBoardChecker) {
        throw std::logic_error("BlockGame - Init failed. SetBoard and SetUI come first");
    }
    const engine::CancellationToken token = LifetimeToken();
    token.ThrowIfCancellationRequested();

    // _mapRowCount takes the width and serves as the x size in every call below, so swapping the
    // two would transpose a board that is not square.
    _mapRowCount = record.Width;
    _mapColumnCount = record.Height;
    _isNewGame = !record.Snapshot.has_value();
    _blockDataMap = CreateBoardMap(_mapRowCount, _mapColumnCount);
    _blockGroupDataArray = BlockGroupDataList(BlockGenerateCount);

    co_await AwaitGuarded(_board->Init(Vector2Int(_mapRowCount, _mapColumnCount)), token);

    // Failures to restore the stored board are rethrown as GameRestoreError, which lets a caller
    // tell them from the logic errors above.
    if (record.InitBoardMap) {
        try {
            RestoreBoard(*record.InitBoardMap);
        } catch (const std::exception& e) {
            throw GameRestoreError(fmt::format(
                "BlockGame - Init failed. start board cannot be restored:{0}", e.what()));
        }
    }

    const GameSnapshotData* snapshot = record.Snapshot ? &*record.Snapshot : nullptr;
    _revivalCount = snapshot ? snapshot->RevivalCount : 0;
    _generateBlockCount = snapshot ? snapshot->GenerateBlockCount : 0;
    _placeCount = snapshot ? snapshot->PlaceCount : 0;

    // Created once the board and the counters above are in place, so a mode's own version can
    // already read them.
    _blockGenerator = CreateBlockGenerator();

    // Before the first set is drawn: its save must carry the resumed game's combo, not the
    // constructor's.
    if (snapshot) _comboCount = snapshot->Combo;
    _comboMissPlaceCount = snapshot ? snapshot->ComboMissPlaceCount : 0;

    // A restored set is shown as stored and leaves _generateBlockCount alone. A drawn set goes
    // through DoRefreshBlockPool, which takes a new game's count from 0 to 1 and asks the screen
    // to save. A failed draw escapes to the caller here, unlike in the frame step, which retries.
    if (record.InitBlockGroupData) {
        _blockGroupDataArray = WithThreeSlots(std::move(*record.InitBlockGroupData), "restored");
        UI().RefreshBlockGroups();
    } else {
        DoRefreshBlockPool(false);
    }

    OnInit();
    _state = GameState::Init;
    PlaySound(SoundType::GameStart);
    OnGameInited.Invoke("OnGameInited");
}

// Fills the model first, then walks its occupied cells and gives each a pooled piece in the view.
// InitGame calls it after the view's own Init has finished.
void BlockGameBase::RestoreBoard(const BlockDataMapExtra& boardMapData) {
    BlockDataMapExtra& map = Map();
    if (!_board) throw std::logic_error("BlockGame - RestoreBoard failed. no board view");
    map.Restore(boardMapData);
    map.RestoreExtData(boardMapData);

    IGameItemPool& pool = _context.GameItemPool;
    for (int x = 0; x < map.Width(); ++x) {
        for (int y = 0; y < map.Height(); ++y) {
            const Vector2Int cell(x, y);
            if (!map.HasSet(cell)) continue;
            IUIBlockPiece& piece = pool.GetItemBlock();
            piece.SetColor(map.GetPosColor(cell));
            try {
                _board->SetBlock(piece, cell);
            } catch (...) {
                // Until SetBlock succeeds the board does not hold the piece, so it has to go back
                // to the pool here or it would be lost.
                pool.Release(piece);
                throw;
            }
            piece.Show();
            const std::int32_t itemId = map.GetExt(cell).ItemId;
            // Item ids start at 1; 0 or less means that the cell carries no treasure.
            if (itemId >= 1) {
                IBlockTreasure& treasure = pool.GetBlockTreasure();
                treasure.SetTreasure(itemId);
                piece.AttachItem(treasure);
            }
        }
    }
}

// --- start and frame step

void BlockGameBase::StartGame() {
    if (_state != GameState::Init) {
        throw std::logic_error(
            fmt::format("StartGame failed. Current state:{0}", ToString(_state)));
    }
    _state = GameState::Started;
    _startTime = _context.Now();
    FireEvent(CreateGameStartEventArgs());

    // A resumed game was counted when it was new. Counting it again would bring the Adventure
    // unlock closer with every reload.
    if (!_isNewGame) return;
    IGameAccount& account = _context.Account;
    const std::int32_t playTimes = account.AddGamePlayTime(GameType());
    if (GameType() != Constant::GameType::Classic || account.IsAdventureUnlocked()) return;
    // A configured 2.9 is truncated to 2, so a playTimes of 2 unlocks; a configured 0 counts as 1
    // and unlocks with the first counted game.
    const std::int32_t unlockTimes =
        GetAdventureUnlockGameTimes(_context.GetRemoteDouble(AdventureUnlockGameTimesKey, 0.0));
    if (playTimes >= unlockTimes) account.SetIsAdventureUnlocked(true);
}

void BlockGameBase::OnUpdate(float elapseSeconds, float /*realElapseSeconds*/) {
    switch (_state) {
        case GameState::Started:
            // Slots must be filled before the game-over test, which takes three empty slots for a
            // loss. If the refill fails the state stays Started and the next frame tries again.
            if (CheckBlockPoolEmpty() && !TryRefillFromFrameStep()) break;
            CheckGameOverOrContinue();
            break;
        case GameState::Playing:
            // Settling begins with the next frame step, since this switch has already chosen its
            // case. _gameTime grows only in Playing, so time spent settling is left out.
            if (_hasBlockSet) {
                _state = GameState::RoundSettle;
                _hasBlockSet = false;
            }
            _gameTime += elapseSeconds;
            break;
        case GameState::RoundSettle:
            // 0 means that clearing has not begun, 1 that it is running and 2 that it is done. The
            // 1 is written before the call because a clear that finishes at once may already set
            // 2; written afterwards, it would overwrite that and the round would never settle. The
            // separate test below lets such a round settle in the same frame.
            if (_clearState == 0) {
                _clearState = 1;
                ClearMatchBlocks();
            }
            if (_clearState == 2) SettleRound();
            break;
        case GameState::Created:
        case GameState::Init:
        case GameState::End:
            break;
    }

    // Serves requests from RefreshBlockPool after the state step. A refill made above has already
    // reset the trigger, so the set is not drawn twice in one frame.
    if (_state != GameState::End && _blockPoolRefreshTrigger) TryRefillFromFrameStep();
}

void BlockGameBase::SettleRound() {
    UI().RefreshBlocksPlaceable();
    // A failed refill keeps the clear finished, so the next frame step retries from here.
    if (CheckBlockPoolEmpty() && !TryRefillFromFrameStep()) return;
    CheckGameOverOrContinue();
    // Left at 2, the next round would skip ClearMatchBlocks and settle at once. Likewise, a
    // leftover _hasBlockSet would send Playing straight back to RoundSettle.
    _clearState = 0;
    _hasBlockSet = false;
    ReleaseRecycledPieces();
}

// Turns a failed refill into false so that the frame step can go on.
bool BlockGameBase::TryRefillFromFrameStep() {
    try {
        DoRefreshBlockPool(false);
        // Rearms the message, so a later run of failures is reported once again.
        _refillFailureLogged = false;
        return true;
    } catch (const std::exception& e) {
        // The frame step retries every frame; one line says why, not one per frame.
        if (!_refillFailureLogged) {
            engine::Log::Error("BlockGame - refill failed, retrying each frame:{0}", e.what());
            _refillFailureLogged = true;
        }
        return false;
    }
}

// --- slots

bool BlockGameBase::CheckBlockPoolEmpty() const {
    // A missing array, as after ShutDown, counts as empty.
    if (!_blockGroupDataArray) return true;
    for (const auto& group : *_blockGroupDataArray) {
        if (group) return false;
    }
    return true;
}

// Only records the request; OnUpdate carries it out, which keeps the slots from changing in the
// middle of the caller's work.
void BlockGameBase::RefreshBlockPool() {
    _blockPoolRefreshTrigger = true;
}

BlockGroupDataList BlockGameBase::GenerateBlockGroupDataMap(bool isRevival) {
    if (!_blockGenerator) throw std::logic_error("BlockGame - no block generator");
    return isRevival ? _blockGenerator->GenerateRevival()
                     : _blockGenerator->Generate(BlockGenerateCount);
}

void BlockGameBase::InstallBlockGroups(BlockGroupDataList blockGroups) {
    _blockGroupDataArray = WithThreeSlots(std::move(blockGroups), "generated");
}

// The new set is generated before anything is installed, so a generator that throws leaves the old
// slots and the count as they were. The count rises before SaveGame, so a save made there can
// include it.
void BlockGameBase::DoRefreshBlockPool(bool isRevival) {
    _blockPoolRefreshTrigger = false;
    InstallBlockGroups(GenerateBlockGroupDataMap(isRevival));
    IUIGame& ui = UI();
    ui.RefreshBlockGroups();
    ++_generateBlockCount;
    ui.SaveGame();
    // The screen reveals the first set of a game itself when the game starts.
    if (_generateBlockCount > 1) ui.ShowBlocks();
}

// Answers false when there is no board model, where Map() would throw.
bool BlockGameBase::CanPlaceBlock(const IBlockGroup& blockGroup) const {
    return _blockDataMap && _blockDataMap->CanPut(blockGroup.Matrix());
}

bool BlockGameBase::FindSuitablePosition(const BlockGroupData<>& data) const {
    // A group without a shape cannot be placed anywhere.
    return data.HasBlocksData() && Map().CanPut(data.BlocksData()->Grid());
}

// --- end of the game

bool BlockGameBase::CheckGameOver() {
    if (!_blockGroupDataArray) return true;
    for (const auto& group : *_blockGroupDataArray) {
        if (group && FindSuitablePosition(*group)) return false;
    }
    return true;
}

bool BlockGameBase::CheckGameOverOrContinue() {
    bool isWin = false;
    // The win is tested first, so a round that reaches the goal and also leaves no room counts as
    // won.
    if (CheckGameWin()) {
        _state = GameState::End;
        OnGameWin();
        GameWin.Invoke("GameWin");
        isWin = true;
    } else if (CheckGameOver()) {
        _state = GameState::End;
        OnGameOver();
        GameOver.Invoke("GameOver");
    } else {
        _state = GameState::Playing;
        return false;
    }
    // Fired after the hooks and handlers have run, and also for a loss that is about to offer a
    // revival.
    FireEvent(CreateGameEndEventArgs(isWin));
    return true;
}

void BlockGameBase::OnGameWin() {
    UI().ShowGameWin();
}

void BlockGameBase::OnGameOver() {
    _gameOverSequence = RunGameOverSequence(LifetimeToken());
}

engine::Task<void> BlockGameBase::RunGameOverSequence(engine::CancellationToken token) {
    PlaySound(SoundType::GameOver);
    // With a limit of 1, the first loss (_revivalCount 0) makes the offer and the sequence ends
    // there; a loss after a revival goes on to the presentation.
    if (RevivalEnabled() && _revivalCount < GameConstant::GameRevivalLimit) {
        UI().ShowRevivalCountDown();
        co_return;
    }
    co_await RunLossPresentation(token);
}

engine::Task<void> BlockGameBase::RunLossPresentation(engine::CancellationToken token) {
    co_await engine::Delay(500ms, token);
    UI().ShowNoSpaceLeftTips();
    try {
        co_await ShowFillBoardFullEffect(false);
    } catch (const std::exception& e) {
        // The player still gets the result; only the decoration is lost.
        if (!token.IsCancellationRequested()) {
            engine::Log::Error("BlockGame - board fill effect failed:{0}", e.what());
        }
    }
    token.ThrowIfCancellationRequested();
    UI().ShowGameOver();
}

void BlockGameBase::Revival() {
    if (_lifetime.IsCancellationRequested()) {
        engine::Log::Warning("BlockGame - Revival ignored: the game was shut down");
        return;
    }
    // Counted before the refill, so the save made there can carry the used revival. It stays spent
    // even if the refill fails.
    ++_revivalCount;
    try {
        DoRefreshBlockPool(true);
    } catch (const std::exception& e) {
        // Without a revival set the game cannot go on: present the loss instead of leaving
        // the player on an answered offer.
        engine::Log::Error("BlockGame - Revival failed, showing the game over:{0}", e.what());
        // Skips RunGameOverSequence, so no second offer and no second GameOver sound follow.
        _gameOverSequence = RunLossPresentation(LifetimeToken());
        return;
    }
    // Leaves End only once the new set is in place, so frame steps never play on with the old
    // groups.
    _state = GameState::Playing;
    PlaySound(SoundType::GameRevival);
    FireEvent(CreateGameRevivalEventArgs());
}

// Takes the game apart in a fixed order: view, model, listeners and slots, then the pending waits.
// The final state End keeps later frame steps from using what is gone.
void BlockGameBase::ShutDown() {
    if (_board) _board->Clear();
    _blockDataMap.reset();
    GameOver.Clear();
    GameWin.Clear();
    _blockGroupDataArray.reset();
    // A drag in progress would otherwise test its group against the dropped board.
    _slotSelected = nullptr;
    _state = GameState::End;
    // Pending waits end here, before anything else can resume them.
    _lifetime.Cancel();
    // Runs last, so a mode's own cleanup finds the board model already dropped and Map() would
    // throw there.
    OnShutDown();
}

// --- event records

std::unique_ptr<Events::GameStartEventArgs> BlockGameBase::CreateGameStartEventArgs() {
    auto args = Events::BlockGameEventArgs::Create<Events::GameStartEventArgs>(GameType(),
                                                                               _context.EventPool);
    args->IsNew = _isNewGame;
    return args;
}

std::unique_ptr<Events::GameEndEventArgs> BlockGameBase::CreateGameEndEventArgs(bool isWin) {
    auto args = Events::GameEndEventArgs::Create(GameType(), _context.EventPool);
    args->IsWin = isWin;
    args->Score = GetScore();
    // Measured from StartGame by the context's clock, so it includes settling, unlike _gameTime. A
    // resumed game starts again from 0.
    args->Duration = std::chrono::duration<double>(_context.Now() - _startTime).count();
    args->WatchVideoCount = UI().WatchVideoCount();
    args->RevivalCount = _revivalCount;
    args->PlaceCount = _placeCount;
    return args;
}

std::unique_ptr<Events::GameRevivalEventArgs> BlockGameBase::CreateGameRevivalEventArgs() {
    auto args = Events::BlockGameEventArgs::Create<Events::GameRevivalEventArgs>(
        GameType(), _context.EventPool);
    args->Score = GetScore();
    return args;
}

}  // namespace Velmora::scripts::GameLogic
