/*
 * Runs a level that is won either by reaching a target score or by collecting target treasures.
 * Init stores the level and loads the saved progress; placements and line clears then advance the
 * score or the treasure counter, and CheckGameWin and GetCompleteRatio compare that progress with
 * the level's targets. The clear step is called from the base class's clear sequence, while the
 * lines are still on the board model. The event records are built by the base class and get the
 * level's ids added here.
 */
#include "game_rules/modes/adventure/BlockGameAdventure.h"

#include "engine/core/Log.h"
#include "game_rules/modes/ClearPresentation.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace Velmora::scripts::GameLogic {

using WinCondition = GameConstant::WinCondition;

BlockGameAdventure::BlockGameAdventure(GameContext context) : BlockGame(std::move(context)) {}

IUIGameAdventure& BlockGameAdventure::UIAdventure() const {
    if (!_adventureUI)
        throw std::logic_error("BlockGameAdventure - no screen set (SetAdventureUI)");
    return *_adventureUI;
}

const AdventureGameLevelConfig& BlockGameAdventure::Level() const {
    if (!_levelConfig) throw std::logic_error("BlockGameAdventure - no level (before Init)");
    return *_levelConfig;
}

bool BlockGameAdventure::IsWinCondition(WinCondition condition) const {
    return Level().WinCondition == condition;
}

// The generator is made during the base Init, before Init loads the saved treasures into the
// counter. It still sees them, because it holds the counter by reference.
std::unique_ptr<IBlockGenerator> BlockGameAdventure::CreateBlockGenerator() {
    return Context().BlockGeneratorFactory.CreateAdventureBlockGenerator(*this, _levelConfig,
                                                                         _treasureCollections);
}

engine::Task<void> BlockGameAdventure::Init(GameStateAdventureSerializableData data) {
    // A call on a game that has begun fails in the base Init; it must not swap the running
    // game's level first.
    if (State() == GameState::Created) {
        // Both checks come before the level is stored, so a refused call leaves the game without
        // one.
        if (!data.LevelConfig) {
            throw std::invalid_argument("BlockGameAdventure - Init failed. no level definition");
        }
        if (!_adventureUI) {
            throw std::logic_error("BlockGameAdventure - Init failed. SetAdventureUI comes first");
        }
        // Before the base Init: the generator it creates takes the level.
        _levelConfig = data.LevelConfig;
    }
    co_await BlockGame::Init(data);

    const AdventureGameLevelConfig& level = Level();
    if (level.WinCondition == WinCondition::Score) {
        // Kept playable as the level file says: such a level is won at its first win test.
        if (level.TargetScore < 0) {
            engine::Log::Warning(
                "BlockGameAdventure - level {0} has no target score; it is won "
                "at once",
                level.Level);
        }
        UIAdventure().InitScoreTarget(level.TargetScore, data.CurrentScore());
        // Set directly and not through AddScore: a restored score is no gain to show, and
        // InitScoreTarget has already given it to the screen.
        _currentScore = data.CurrentScore();
    } else {
        // Empty when the data holds no saved treasures; screen and counter are given the same
        // value so that they start out alike.
        const std::optional<TreasureCountMap> saved = data.TreasureCollections();
        UIAdventure().InitCollectTargets(level.TargetCollections, saved);
        _treasureCollections.Update(saved);
    }
}

// Adds points but stops at the level's target. With a target of 100 and a score of 95, adding 10
// stores 100, and the screen is told of the full 10 and the new total 100. At 100 a further gain
// changes nothing and the screen is not called.
void BlockGameAdventure::AddScore(int scoreAdd, bool showToUI) {
    const std::int32_t old = _currentScore;
    const std::int32_t capped = std::min(Level().TargetScore, old + scoreAdd);
    _currentScore = capped;
    if (capped > old && showToUI) UIAdventure().AddScore(scoreAdd, capped);
}

void BlockGameAdventure::OnBlockGroupPlace(IBlockGroup& blockGroup) {
    // One point per block of the placed group, so a group of five adds 5. On a collection level a
    // placement scores nothing.
    if (IsWinCondition(WinCondition::Score)) AddScore(blockGroup.BlockCount(), true);
}

engine::Task<void> BlockGameAdventure::OnLineClear(
    std::vector<int> rowIndexes, std::vector<int> colIndexes,
    std::shared_ptr<ClearBlockPieceMap> /*clearBlockPieces*/, std::vector<Vector2Int> placeCells) {
    const engine::CancellationToken token = LifetimeToken();
    int points = 0;
    if (IsWinCondition(WinCondition::Score)) {
        // One row and one column give 20 points. The presentation gets all 20 even when the target
        // caps the stored score; on a collection level it gets 0.
        points = CalcMatchLineScore(rowIndexes, colIndexes);
        // The screen hears of these points through the presentation.
        if (points > 0) AddScore(points, false);
    }
    // Has to happen in this step: the base sequence clears these rows and columns from the map
    // once the step is over, and the treasure ids go with them.
    if (IsWinCondition(WinCondition::Collection)) CollectTreasures(rowIndexes, colIndexes);

    std::unique_ptr<GameEffect::IBlockLineClear> presentation = UIAdventure().CreateClearLineEffect(
        rowIndexes, colIndexes, std::move(placeCells), points, ComboCount());
    // The base sequence logs this failure and still clears the lines. Points and treasures counted
    // above are kept.
    if (!presentation)
        throw std::logic_error("BlockGameAdventure - the screen made no clear effect");
    // Started before the presentation is moved away in the next statement. The tail then owns the
    // object for as long as its task runs.
    engine::Task<void> execution = presentation->Execute(rowIndexes, colIndexes);
    co_await AwaitClearPresentation(std::move(presentation), std::move(execution), token);
}

void BlockGameAdventure::CollectTreasures(const std::vector<int>& rowIndexes,
                                          const std::vector<int>& colIndexes) {
    // Both containers are members reused by each clear, so what the previous one left must go
    // first.
    _roundClearPosSet.clear();
    _tmpCollectTreasures.clear();
    const BlockDataMapExtra& map = Map();
    // A set: a cell where a cleared row crosses a cleared column counts once.
    for (const int row : rowIndexes)
        map.GetRowSet(row, _roundClearPosSet);
    for (const int column : colIndexes)
        map.GetColSet(column, _roundClearPosSet);

    for (const Vector2Int cell : _roundClearPosSet) {
        const std::int32_t itemId = map.GetExt(cell).ItemId;
        // Ids start at 1; a lower value means the cell holds no treasure.
        if (itemId < 1) continue;
        _treasureCollections.Add(itemId);
        // The count is what wins the level; a cell whose view lacks its piece or marker only
        // loses its flight.
        IBlockTreasure* marker = nullptr;
        // There may be no board view, or no piece at the cell. The treasure has already been
        // counted by then.
        if (const IGameBoard* board = Board()) {
            if (auto piece = board->GetBlockByPos(cell)) marker = piece->get().Treasure();
        }
        if (marker) {
            _tmpCollectTreasures.emplace(cell, *marker);
        } else {
            engine::Log::Debug("BlockGameAdventure - treasure {0} at {1} has no marker to fly",
                               itemId, cell);
        }
    }
    // The screen reads its map while the flights run, after this step has moved on: it gets a
    // copy, and the scratch map stays the game's.
    if (!_tmpCollectTreasures.empty()) UIAdventure().ShowTreasureCollect(_tmpCollectTreasures);
}

// Reads only the progress that fits the level's win condition. AddScore stops exactly at the
// target, so the score test has to accept equality.
bool BlockGameAdventure::CheckGameWin() {
    const AdventureGameLevelConfig& level = Level();
    switch (level.WinCondition) {
        case WinCondition::Collection:
            return _treasureCollections.Enough(level.TargetCollections);
        case WinCondition::Score:
            return _currentScore >= level.TargetScore;
    }
    return false;
}

// The share of the target reached: a score of 30 out of 120 gives 0.25. A target of zero or less
// counts as complete, which also keeps the division away from zero.
float BlockGameAdventure::GetCompleteRatio() const {
    const AdventureGameLevelConfig& level = Level();
    if (level.WinCondition == WinCondition::Score) {
        if (level.TargetScore <= 0) return 1.0F;
        return static_cast<float>(_currentScore) / static_cast<float>(level.TargetScore);
    }
    // Sums the wanted counts of all kinds in 64 bits, so adding several 32-bit counts cannot
    // overflow. Targets of 3 and 5 make 8, and a collected total of 4 then gives 0.5.
    const std::int64_t wanted = std::accumulate(
        level.TargetCollections.begin(), level.TargetCollections.end(), std::int64_t{0},
        [](std::int64_t sum, const auto& target) { return sum + target.second; });
    if (wanted <= 0) return 1.0F;
    return static_cast<float>(_treasureCollections.GetTotal()) / static_cast<float>(wanted);
}

// Gathers the state a saved game needs; calling it before the slots exist throws.
AdventureGameSnapshotData BlockGameAdventure::GetSnapshot() const {
    if (!BlockGroupDataArray()) throw std::logic_error("BlockGameAdventure - no slots to save");
    AdventureGameSnapshotData snapshot;
    // A new map object built from the live one, so the snapshot does not share the board that play
    // goes on changing.
    snapshot.BoardMap = std::make_shared<BlockDataMapExtra>(Map());
    snapshot.CurrentScore = _currentScore;
    snapshot.BlockGroupDatas = *BlockGroupDataArray();
    snapshot.TreasureCollections = _treasureCollections.ExportData();
    snapshot.Combo = ComboCount();
    snapshot.ComboMissPlaceCount = ComboMissPlaceCount();
    snapshot.RevivalCount = RevivalCount();
    snapshot.GenerateBlockCount = GenerateBlockCount();
    snapshot.PlaceCount = PlaceCount();
    return snapshot;
}

// --- records

template <class T>
std::unique_ptr<T> BlockGameAdventure::WithLevelIds(std::unique_ptr<T> args) const {
    // Fills the record in place and passes ownership on, keeping its concrete type. The record
    // must not be null, and both the screen and the level must be set, or the accessors throw.
    args->AdventureId = UIAdventure().AdventureId();
    args->AdventureLevel = Level().Level;
    return args;
}

std::unique_ptr<Events::GameStartEventArgs> BlockGameAdventure::CreateGameStartEventArgs() {
    return WithLevelIds(BlockGame::CreateGameStartEventArgs());
}

std::unique_ptr<Events::GamePlaceBlockEventArgs> BlockGameAdventure::CreateBlockGroupPlaceEventArgs(
    const IBlockGroup& blockGroup, const CellSet& placeCells) {
    return WithLevelIds(BlockGame::CreateBlockGroupPlaceEventArgs(blockGroup, placeCells));
}

std::unique_ptr<Events::GameEndEventArgs> BlockGameAdventure::CreateGameEndEventArgs(bool isWin) {
    return WithLevelIds(BlockGame::CreateGameEndEventArgs(isWin));
}

// The base clear sequence fires the record made here, so its clear events carry the level ids as
// well.
std::unique_ptr<Events::GameBlockClearEventArgs> BlockGameAdventure::GetBlockClearEventArgs(
    const std::vector<int>& clearRowIndexes, const std::vector<int>& clearColumnIndexes) {
    return WithLevelIds(BlockGame::GetBlockClearEventArgs(clearRowIndexes, clearColumnIndexes));
}

std::unique_ptr<Events::GameRevivalEventArgs> BlockGameAdventure::CreateGameRevivalEventArgs() {
    return WithLevelIds(BlockGame::CreateGameRevivalEventArgs());
}

}  // namespace Velmora::scripts::GameLogic
