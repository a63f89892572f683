/*
 * Adds scoring, tutorial hooks and saving to the base game's turn flow. Init puts the score, play
 * counter and flags in place before it hands over to the base Init; from then on placements and
 * clears raise _score, which the screen calls, snapshots and records read. While a tutorial is
 * present it can supply the sets, veto drops and take its own step after a clear; otherwise the
 * base behaviour stands. The screen must be set before Init.
 */
#include "game_rules/modes/classic/BlockGameClassic.h"

#include "engine/async/Delay.h"
#include "engine/async/TaskCanceled.h"
#include "engine/core/Log.h"
#include "game_rules/GameConstant.h"
#include "game_rules/PlayLimits.h"
#include "game_rules/modes/ClearPresentation.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

namespace Velmora::scripts::GameLogic {

namespace {

using namespace std::chrono_literals;

// A cleared board is celebrated only from this score on.
constexpr std::int32_t BoardClearedMinScore = 200;

// n lines at once score n x max(n - 1, 1) x 10, times the clearing turn's place in its combo.
int LineClearGain(int lineCount, int comboCount) {
    // In 64 bits and capped: a long enough combo must not wrap the gain negative.
    const std::int64_t gain = std::int64_t{lineCount} * std::max(lineCount - 1, 1) *
                              (std::int64_t{std::max(comboCount, 0)} + 1) * 10;
    // Three lines at combo 2 give 3 x 2 x 3 x 10 = 180; one line at combo 0 or below gives 10.
    return static_cast<int>(std::min<std::int64_t>(gain, PlayLimits::MaxCount));
}

// Entries may be null for empty slots; an empty list, or one of nulls alone, gives false.
bool HoldsAGroup(const BlockGroupDataList& groups) {
    return std::any_of(groups.begin(), groups.end(), [](const auto& group) { return group; });
}

// The praise runs on its own; whatever becomes of it, the clearing turn goes on.
engine::Task<void> ShowUnawaited(engine::Task<void> show) {
    // The clearing turn does not await this task, so failures are dealt with here: a cancellation
    // ends it silently, another exception is logged.
    try {
        co_await show;
    } catch (const engine::TaskCanceled&) {
    } catch (const std::exception& e) {
        engine::Log::Warning("BlockGameClassic - praise text failed:{0}", e.what());
    }
}

}  // namespace

BlockGameClassic::BlockGameClassic(GameContext context) : BlockGame(std::move(context)) {}

IUIGameClassic& BlockGameClassic::UIClassic() const {
    // Turns a missing screen into a logic_error instead of a null dereference, so callers need no
    // check of their own.
    if (!_uiGameClassic) throw std::logic_error("BlockGameClassic - no screen set (SetClassicUI)");
    return *_uiGameClassic;
}

std::shared_ptr<IClassicGuide> BlockGameClassic::PresentGuide() const {
    // The returned pointer keeps the tutorial alive while the caller holds it, even if a hook
    // makes it destroy itself.
    std::shared_ptr<IClassicGuide> guide = _guide.lock();
    if (guide && guide->IsDestroyed()) return nullptr;
    return guide;
}

std::unique_ptr<IBlockGenerator> BlockGameClassic::CreateBlockGenerator() {
    return Context().BlockGeneratorFactory.CreateClassicBlockGenerator(*this);
}

engine::Task<void> BlockGameClassic::Init(GameStateClassicSerializableData data) {
    if (State() == GameState::Created && !_uiGameClassic) {
        throw std::logic_error("BlockGameClassic - Init failed. SetClassicUI comes first");
    }
    // Must run before the snapshot is read below: the tutorial may put its own start snapshot into
    // data.
    if (auto guide = PresentGuide()) guide->ProcessInitData(data);
    // Before the base Init: a new game's first set is saved there, and that save must carry
    // this game's score, counter and flags as every later save does.
    if (State() == GameState::Created) {
        const std::optional<ClassicGameSnapshotData>& snapshot = data.Snapshot;
        _score = snapshot ? snapshot->CurrentScore : 0;
        // A resumed game keeps its saved counter; a new one takes the account's count, which
        // OnGameOver raises later.
        _playTimes = snapshot ? snapshot->PlayTimes : Context().Account.PlayClassicGameCount();
        // Without a snapshot, the best score set before Init stays as it is.
        if (snapshot) {
            // A resumed game goes on with its own flags, whatever the store holds by now.
            _bestScoreAtStart = snapshot->BestScoreAtStart;
            _hasRecordBreak = snapshot->HasRecordBreak;
        }
    }
    co_await BlockGame::Init(data);

    UIClassic().UpdateScore(_score);
    co_await ShowFillBoardFullEffect(true);
}

void BlockGameClassic::AddScore(int scoreAdd, bool showInUI) {
    _score = PlayLimits::SaturatingAdd(_score, scoreAdd);
    // With showInUI false the score still changes, but the screen is not told.
    if (showInUI) UIClassic().AddScore(scoreAdd, _score);
}

void BlockGameClassic::OnBlockGroupPlace(IBlockGroup& blockGroup) {
    AddScore(blockGroup.BlockCount(), true);
}

void BlockGameClassic::OnComboMiss() {
    UIClassic().StopScoreShine();
}

engine::Task<void> BlockGameClassic::OnLineClear(
    std::vector<int> rowIndexes, std::vector<int> colIndexes,
    std::shared_ptr<ClearBlockPieceMap> /*clearBlockPieces*/, std::vector<Vector2Int> placeCells) {
    const engine::CancellationToken token = LifetimeToken();
    const int comboCount = ComboCount();
    // A row and a column cleared together are two lines: at combo 1 they give 2 x 1 x 2 x 10 = 40.
    const int gain =
        LineClearGain(static_cast<int>(rowIndexes.size() + colIndexes.size()), comboCount);
    // Before anything is shown: the presentation counts the display up to the new total.
    _score = PlayLimits::SaturatingAdd(_score, gain);

    // Execute needs the line lists again, so they are not moved; placeCells has its last use here.
    std::unique_ptr<GameEffect::IBlockLineClear> presentation =
        UI().CreateClearLineEffect(rowIndexes, colIndexes, std::move(placeCells), gain, comboCount);
    if (!presentation) throw std::logic_error("BlockGameClassic - the screen made no clear effect");
    // The task is made while presentation still owns the effect; the pointer is moved away below,
    // together with the task.
    engine::Task<void> execution = presentation->Execute(rowIndexes, colIndexes);
    // Combo 2 calls Shake(0), combo 3 calls Shake(1); lower combos do not shake.
    if (comboCount >= 2) UI().Shake(comboCount - 2);
    co_await AwaitClearPresentation(std::move(presentation), std::move(execution), token);
}

engine::Task<void> BlockGameClassic::AfterLineClear() {
    const engine::CancellationToken token = LifetimeToken();
    // Only tests for the tutorial and does not hold it, so it must be looked up again after the
    // pause.
    if (PresentGuide()) {
        co_await engine::Delay(500ms, token);
        // The tutorial may have ended meanwhile; then there is no step to take.
        if (std::shared_ptr<IClassicGuide> guide = PresentGuide()) {
            guide->AfterLineClear(*this);
            UI().SaveGame();
        }
        // A tutorial present at the start rules out the board-cleared effect, even if it ended
        // during the pause.
        co_return;
    }
    // An empty board at 199 points passes without the effect; at 200 it is shown.
    if (_score >= BoardClearedMinScore && Map().Empty()) co_await ShowBoardClearedEffect();
}

engine::Task<void> BlockGameClassic::ShowBoardClearedEffect() {
    const engine::CancellationToken token = LifetimeToken();
    co_await engine::Delay(200ms, token);
    // Kept in a member so that the task outlives this coroutine and the praise can overlap the
    // fill effect. Another celebration replaces the stored task.
    _boardClearedPraise =
        ShowUnawaited(UIClassic().ShowPraiseText(PraiseType::Unbelievable, Vector2(0.0F, 0.0F)));
    co_await ShowFillBoardFullEffect(true);
}

void BlockGameClassic::OnGameOver() {
    // Read first: a screen may answer the revival offer before the flow returns.
    const bool firstGameOver = RevivalCount() == 0;
    BlockGame::OnGameOver();
    UIClassic().StopScoreShine();
    // A later game over, after a revival, is still the same game and must not be counted twice.
    if (firstGameOver) {
        IGameAccount& account = Context().Account;
        account.SetPlayClassicGameCount(account.PlayClassicGameCount() + 1);
    }
}

BlockGroupDataList BlockGameClassic::GenerateBlockGroupDataMap(bool isRevival) {
    if (std::shared_ptr<IClassicGuide> guide = PresentGuide()) {
        // No ids for this generation count means the tutorial leaves the set to the base game.
        if (const std::optional<std::vector<int>> ids = guide->GetBlockIds(GenerateBlockCount())) {
            std::optional<BlockGroupDataList> groups = BlockTemplateIdsToBlockGroupData(*ids);
            // An empty id list gives no value and ids without shapes give only nulls; both fall
            // through to the generator.
            if (groups && HoldsAGroup(*groups)) return std::move(*groups);
            // A set without a single group would end the game on the spot.
            engine::Log::Warning(
                "BlockGameClassic - tutorial set {0} offers no block; the generator deals it",
                GenerateBlockCount());
        }
    }
    return BlockGame::GenerateBlockGroupDataMap(isRevival);
}

std::optional<BlockGroupDataList> BlockGameClassic::BlockTemplateIdsToBlockGroupData(
    std::span<const int> blockIds) {
    if (blockIds.empty()) return std::nullopt;
    BlockGroupDataList groups;
    groups.reserve(blockIds.size());
    for (const int id : blockIds) {
        std::shared_ptr<const BlockDataMapExtra> shape =
            id >= 1 ? GameConstant::GetTamselTemplate(id, false) : nullptr;
        if (!shape) {
            // Ids of 0 or less are deliberate gaps and are not logged; only a positive id without
            // a shape is.
            if (id >= 1) {
                engine::Log::Warning(
                    "BlockGameClassic - template {0} has no shape; its slot "
                    "stays empty",
                    id);
            }
            // The null keeps later groups in their slots: ids 3, 0, 5 give a group, an empty slot
            // and a group, if both templates exist.
            groups.push_back(nullptr);
            continue;
        }
        auto group = std::make_shared<BlockGroupData<>>(BlockColor::None);
        group->SetBlocksData(std::move(shape));
        groups.push_back(std::move(group));
    }
    return groups;
}

ClassicGameSnapshotData BlockGameClassic::GetSnapshot() const {
    // The slot list is dereferenced below, so a game that has none yet must stop here.
    if (!BlockGroupDataArray()) throw std::logic_error("BlockGameClassic - no slots to save");
    ClassicGameSnapshotData snapshot;
    snapshot.CurrentScore = _score;
    // The snapshot gets its own map object, built from the board, not a pointer to the live one.
    snapshot.BoardMap = std::make_shared<BlockDataMapExtra>(Map());
    snapshot.BlockGroupDatas = *BlockGroupDataArray();
    snapshot.Combo = ComboCount();
    snapshot.ComboMissPlaceCount = ComboMissPlaceCount();
    snapshot.RevivalCount = RevivalCount();
    // Init restores this flag, the starting best score, the score and the play counter from a
    // snapshot, so all four must be written here.
    snapshot.HasRecordBreak = _hasRecordBreak;
    snapshot.BestScoreAtStart = _bestScoreAtStart;
    snapshot.GenerateBlockCount = GenerateBlockCount();
    snapshot.PlaceCount = PlaceCount();
    snapshot.PlayTimes = _playTimes;
    return snapshot;
}

// --- tutorial hooks

bool BlockGameClassic::CanPlaceBlockGroup(IBlockGroup& blockGroup,
                                          BlockGroupOverBoardInfo& blockGroupOverBoardChecker) {
    // The tutorial can only narrow what is allowed: its refusal is final, while its consent still
    // leaves the base check to pass.
    if (std::shared_ptr<IClassicGuide> guide = PresentGuide();
        guide && !guide->CanPlaceBlockGroup(blockGroup, blockGroupOverBoardChecker)) {
        return false;
    }
    return BlockGame::CanPlaceBlockGroup(blockGroup, blockGroupOverBoardChecker);
}

void BlockGameClassic::OnShutDown() {
    // The base shuts down first, with the tutorial still reachable; after the reset, PresentGuide
    // gives null to later calls.
    BlockGame::OnShutDown();
    if (std::shared_ptr<IClassicGuide> guide = PresentGuide()) guide->Destroy();
    _guide.reset();
}

void BlockGameClassic::OnBlockSelect(IUIBlockGroupSlot* slot, Vector2 screenPos) {
    // The base handles the event first, and the tutorial is looked up afterwards, so one that
    // ended meanwhile is not called. OnDragEnd and OnBlockPlaced keep the same order.
    BlockGame::OnBlockSelect(slot, screenPos);
    if (std::shared_ptr<IClassicGuide> guide = PresentGuide())
        guide->OnBlockSelect(slot, screenPos);
}

void BlockGameClassic::OnDragEnd(const PointerEventData& eventData) {
    BlockGame::OnDragEnd(eventData);
    if (std::shared_ptr<IClassicGuide> guide = PresentGuide()) guide->OnDragEnd(eventData);
}

void BlockGameClassic::OnBlockPlaced(IUIBlockGroupSlot& slot) {
    BlockGame::OnBlockPlaced(slot);
    if (std::shared_ptr<IClassicGuide> guide = PresentGuide()) guide->OnBlockPlaced(slot);
}

// --- records

std::unique_ptr<Events::GamePlaceBlockEventArgs> BlockGameClassic::CreateBlockGroupPlaceEventArgs(
    const IBlockGroup& blockGroup, const CellSet& placeCells) {
    // The base makes the record; Classic only sets its own fields on it.
    auto args = BlockGame::CreateBlockGroupPlaceEventArgs(blockGroup, placeCells);
    args->PlayTimes = _playTimes;
    args->Score = _score;
    return args;
}

std::unique_ptr<Events::GameEndEventArgs> BlockGameClassic::CreateGameEndEventArgs(bool isWin) {
    auto args = BlockGame::CreateGameEndEventArgs(isWin);
    args->IsHighestScore = _hasRecordBreak;
    // OnGameOver raises the account's count but not _playTimes, so this record carries the same
    // number as the game's earlier ones.
    args->PlayTimes = _playTimes;
    return args;
}

std::unique_ptr<Events::GameBlockClearEventArgs> BlockGameClassic::GetBlockClearEventArgs(
    const std::vector<int>& clearRowIndexes, const std::vector<int>& clearColumnIndexes) {
    auto args = BlockGame::GetBlockClearEventArgs(clearRowIndexes, clearColumnIndexes);
    args->PlayTimes = _playTimes;
    return args;
}

}  // namespace Velmora::scripts::GameLogic
