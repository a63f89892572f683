/*
 * Builds the offers of an Adventure game in two stages. First the completion ratio, the level
 * number and the game time choose one search, which yields template ids. Then the ids become block
 * groups, and on collection levels some of their cells receive item ids. A search may come back
 * empty or short, and Generate(int) fills the gap from the score band before any group is made.
 * The board is only read here; the state kept between offers is the time of the last hard-set
 * attempt, next to a reused buffer of cell positions.
 */
#include "block_generation/generator/AdventureBlockGenerator.h"

#include "block_generation/hard/BlockDifficultyGenerator.h"
#include "block_generation/policy/PolicySupport.h"
#include "block_generation/random/RandomPacker.h"
#include "block_generation/random/RandomUtils.h"
#include "block_generation/search/BlockPlaceInfo.h"
#include "block_generation/search/BoardQueries.h"
#include "block_generation/search/EasySetSearches.h"
#include "block_generation/search/GreedyClearSearch.h"
#include "block_generation/search/ScoreBand.h"
#include "block_generation/search/TemplateIds.h"
#include "block_generation/search/TemplateShapes.h"
#include "game_rules/GameConstant.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace Velmora::scripts::BlockGenerate {

using Constant::GameConstant;
using GameLogic::BlockDataMapExtra;
using GameLogic::BlockGroupDataList;
using GameLogic::Vector2Int;

namespace {

// The slots the greedy clear help fills, and the largest template it tries.
constexpr int ClearHelpMaxBlockId = 31;

// Runs inside the member initializer list, so a null level is rejected before the next member
// reads the win condition through it.
std::shared_ptr<const GameLogic::AdventureGameLevelConfig> RequireLevel(
    std::shared_ptr<const GameLogic::AdventureGameLevelConfig> levelConfig) {
    if (!levelConfig) {
        throw std::invalid_argument("AdventureBlockGenerator - a level config is required");
    }
    return levelConfig;
}

// Built once, on first use. Ids in the range without a template are skipped, so every id in the
// list can be looked up.
const std::vector<int>& AllTemplateIds() {
    static const std::vector<int> ids = [] {
        std::vector<int> list;
        for (int id = 0; id < TemplateShapes::IdBound; ++id) {
            if (TemplateShapes::Find(id) != nullptr) list.push_back(id);
        }
        return list;
    }();
    return ids;
}

// Counts cells, not blocks: two cells carrying the same item count as 2.
int CountBoardItems(const BlockDataMapExtra& board, int itemId) {
    int count = 0;
    for (int x = 0; x < board.Width(); ++x) {
        for (int y = 0; y < board.Height(); ++y) {
            if (board.GetExt(x, y).ItemId == itemId) ++count;
        }
    }
    return count;
}

}  // namespace

// Members initialize in the order of their declaration. _levelConfig must stay declared before
// _addTreasure, because the latter dereferences it.
AdventureBlockGenerator::AdventureBlockGenerator(
    const GameLogic::IGameStateData& gameState,
    std::shared_ptr<const GameLogic::AdventureGameLevelConfig> levelConfig,
    GameLogic::TreasureCollectionCounter& treasureCollectionCounter,
    const BlockGeneratePolicyContext& context)
    : BlockGenerator(gameState, context.Random),
      _levelConfig(RequireLevel(std::move(levelConfig))),
      _addTreasure(_levelConfig->WinCondition == GameConstant::WinCondition::Collection),
      _treasureCollectionCounter(treasureCollectionCounter),
      _configCollection(context.BlockGenerateConfigRows),
      _stopwatch(context.Stopwatch) {}

BlockGroupDataList AdventureBlockGenerator::Generate(int /*count*/) {
    std::optional<std::vector<int>> ids = GenerateByExperiment7(gameStateData.GetCompleteRatio());
    // No offer and a short offer are treated alike. Ids that were found are kept, and only the
    // missing places are filled from the band.
    if (!ids || ids->size() < static_cast<std::size_t>(DefaultGenerateCnt)) {
        std::vector<int> list = ids.value_or(std::vector<int>{});
        const auto band = CurrentBand();
        BlockGenerateHelper::FillRandomWeightIds(list, BandOf(band), DefaultGenerateCnt, random);
        // Checked again after the fill, because an absent band can leave the list short. Throwing
        // here keeps an incomplete offer from reaching the slots.
        if (list.size() < static_cast<std::size_t>(DefaultGenerateCnt)) {
            throw std::runtime_error(
                fmt::format("AdventureBlockGenerator - Generate - no score band to fill the offer. "
                            "score:{0} ids:{1}",
                            gameStateData.GetScore(), list.size()));
        }
        // The fillers were added to a list that already held the found ids; shuffling keeps an
        // id's slot from telling which of the two it was.
        ids = RandomUtils::GetShuffle(list, random);
    }
    BlockGroupDataList groups = PolicySupport::ToBlockGroups(*ids);
    // Treasures are written into the shapes of the finished groups, so this has to follow the
    // conversion from ids.
    if (_addTreasure) ProduceTreasure(groups);
    return groups;
}

BlockGroupDataList AdventureBlockGenerator::GenerateRevival() {
    return PolicySupport::ToBlockGroups(OfferRevival());
}

std::shared_ptr<GameLogic::BlockGroupData<>> AdventureBlockGenerator::Generate() {
    auto group = BlockGenerator::Generate();
    // The draw excludes 100, so 33 to 99 pass and about 67 groups in 100 go on to a treasure. On
    // other levels the first test ends the line and no random number is used up.
    if (!_addTreasure || random.Range(0, 100) <= 32) return group;
    std::vector<int> wanted;
    for (const auto& [itemId, target] : _levelConfig->TargetCollections) {
        // Compares with the plain target and ignores treasures lying on the board, unlike
        // ProduceTreasure, which aims at a larger share and counts both.
        if (_treasureCollectionCounter.Get(itemId) < target) wanted.push_back(itemId);
    }
    const auto itemId = RandomUtils::RandomElement(wanted, random);
    // With every target met there is nothing to choose from, and the group stays as drawn.
    if (!itemId) return group;
    // The buffer is a member reused between calls, so cells of the previous shape must go first.
    _cachedSetPoss.clear();
    group->BlocksData()->GetAllHasSet(_cachedSetPoss);
    // A block of a single cell never carries a treasure on this path.
    if (_cachedSetPoss.size() <= 1) return group;
    const auto cell = RandomUtils::RandomElement(_cachedSetPoss.Items(), random);
    group->MutableBlocksData().SetExt(*cell, GameLogic::BlockGameDataExtra{*itemId});
    return group;
}

std::vector<int> AdventureBlockGenerator::OfferRevival() const {
    return BlockGenerateHelper::GenerateRevivalBlocks(gameStateData.GetBoardData(),
                                                      GameConstant::QuorrinAdventureRevivalBlocks);
}

std::optional<std::vector<int>> AdventureBlockGenerator::OfferAddNoClear() {
    const auto band = CurrentBand();
    return BlockGenerateHelper::GenerateAlgorithmAddNoClear(gameStateData.GetBoardData(),
                                                            BandOf(band), random);
}

std::optional<std::vector<int>> AdventureBlockGenerator::OfferHardMode() {
    const auto band = CurrentBand();
    // The search below needs the rows themselves, so a missing band ends here. The caller then
    // sees no offer and goes on to its own fill.
    if (!band) return std::nullopt;
    return BlockGenerateHelper::GenerateAlgorithmHard(gameStateData.GetBoardData(),
                                                      BandTemplateIds(*band), _stopwatch, random);
}

// Shuffling the pool before the search makes "the first that fit" a random choice. The second
// shuffle, at the end, mixes fitting ids with those added without that test.
std::vector<int> AdventureBlockGenerator::OfferNewBlockAdventureRandom() {
    const std::vector<int> ids = RandomUtils::GetShuffle(GameConstant::QuorrinTemplateIds, random);
    std::vector<int> list = BlockGenerateHelper::FindCanPutBlockIds(gameStateData.GetBoardData(),
                                                                    ids, DefaultGenerateCnt);
    BlockGenerateHelper::FillRandomIds(list, ids, DefaultGenerateCnt, random);
    return RandomUtils::GetShuffle(list, random);
}

std::vector<int> AdventureBlockGenerator::OfferBlockClear() {
    const BlockDataMapExtra& board = gameStateData.GetBoardData();
    std::vector<BlockPlaceInfo> infos;
    std::array<int, 3> slots{0, 0, 0};
    BlockGenerateHelper::GenerateAlgorithmClear(board, slots, ClearHelpMaxBlockId, infos,
                                                _stopwatch, random);
    std::vector<int> list;
    // A complete greedy result is used as it is. Only the ids leave this method; the positions the
    // search found are dropped, and the player places the blocks freely.
    if (infos.size() == static_cast<std::size_t>(DefaultGenerateCnt)) {
        for (const BlockPlaceInfo& info : RandomUtils::GetShuffle(infos, random))
            list.push_back(info.BlockId);
        return list;
    }

    // Plays the found blocks on a copy and clears the lines they fill, so the next search sees the
    // board the player would have after following the help. The real board is untouched.
    GameLogic::BlockDataMap afterHelp = board.Clone();
    for (const BlockPlaceInfo& info : infos) {
        afterHelp.Set(*GameConstant::GetTamselTemplate(info.BlockId, false), info.Pos.x,
                      info.Pos.y);
        list.push_back(info.BlockId);
    }
    if (!infos.empty()) afterHelp.ClearFullLine();
    if (list.size() < static_cast<std::size_t>(DefaultGenerateCnt)) {
        const std::vector<int> candidates =
            BlockGenerateHelper::FindCanPutBlockIds(afterHelp, GameConstant::QuorrinTemplateIds, 0);
        // Asks only for the open places: with one block found, 3 - 1 = 2 more are wanted.
        const std::vector<int> clearing = BlockGenerateHelper::FindClearBlocks(
            afterHelp, candidates, DefaultGenerateCnt - static_cast<int>(list.size()));
        list.insert(list.end(), clearing.begin(), clearing.end());
    }
    // The last resort draws from all templates without testing whether they fit. Each pass adds
    // one id, so the loop ends at three.
    while (list.size() < static_cast<std::size_t>(DefaultGenerateCnt))
        list.push_back(RandomTemplateId());
    return RandomUtils::GetShuffle(list, random);
}

std::optional<std::vector<int>> AdventureBlockGenerator::GenerateByExperiment7(float ratio) {
    // Written so that a ratio that is not a number falls outside the middle band.
    if (!(ratio > Experiment7Ratios[0] && ratio <= Experiment7Ratios[1])) return OfferBlockClear();
    // Levels run in cycles of twelve. Levels 12 and 13 give 0 and 1 and get clear help, 14 to 21
    // give 2 to 9 and get the mixed sets, and 22 and 23 give 10 and 11 and may get a hard set.
    const int m = _levelConfig->Level % 12;
    if (m <= 1) return OfferBlockClear();
    if (m <= 9) {
        // Of the draws 0 to 9, 5 to 9 pass, so the two kinds of set are equally likely.
        if (random.Range(0, 10) > 4) return OfferAddNoClear();
        return OfferNewBlockAdventureRandom();
    }
    const double time = gameStateData.GetTime();
    // The stored time starts at 0, so the first hard set needs more than 10 s of game time. After
    // one at 12 s, the next must wait until the time is past 22 s.
    if (time - _hardModeGenerateTime > _hardModeTimeSpan.count()) {
        // Set before the search runs, so an attempt that finds no hard set also uses up the
        // interval.
        _hardModeGenerateTime = time;
        return OfferHardMode();
    }
    return OfferNewBlockAdventureRandom();
}

// The groups are shared pointers, so the shapes can be changed through the const list. The
// borrowed shape addresses stay valid because the list holds the groups during the call.
void AdventureBlockGenerator::ProduceTreasure(const BlockGroupDataList& groups) {
    std::vector<BlockGroupExtraRandomElement> candidates;
    for (std::size_t index = 0; index < groups.size(); ++index) {
        BlockDataMapExtra& shape = groups[index]->MutableBlocksData();
        for (int x = 0; x < shape.Width(); ++x) {
            for (int y = 0; y < shape.Height(); ++y) {
                if (shape.HasSet(x, y)) {
                    candidates.push_back({static_cast<int>(index), &shape, Vector2Int(x, y)});
                }
            }
        }
    }
    // One packer serves all targets, so they compete for the same cells, in the order of the
    // target list.
    RandomPacker packer(candidates);

    const BlockDataMapExtra& board = gameStateData.GetBoardData();
    for (const auto& [itemId, target] : _levelConfig->TargetCollections) {
        // A target of nothing is met already; dividing by it would decide nothing.
        if (target <= 0) continue;
        const int got = _treasureCollectionCounter.Get(itemId);
        const int onBoard = CountBoardItems(board, itemId);
        // In 64 bits: a stored count may be as large as an int holds.
        const std::int64_t have = std::int64_t{got} + onBoard;
        if (static_cast<float>(have) / static_cast<float>(target) >= TreasureProduceRatio) {
            continue;
        }
        // For a target of 8 the share is 10. With 2 collected and 3 on the board, 5 are missing,
        // the bound becomes 3 and one or two cells are drawn.
        const float missing = std::ceil(static_cast<float>(target) * TreasureProduceRatio -
                                        static_cast<float>(got) - static_cast<float>(onBoard));
        // Rounding of very large counts can leave nothing missing; then nothing is drawn.
        if (!(missing >= 1.0F)) continue;
        // The comparison is made in float before the cast, because converting a float too large
        // for an int is undefined.
        const int upper = missing >= static_cast<float>(TreasureProduceLimitPerRound)
                              ? TreasureProduceLimitPerRound
                              : static_cast<int>(missing);
        const int count = random.Range(1, upper);
        for (int i = 0; i < count; ++i) {
            // Leaves the whole method, not just this target: without free cells the later targets
            // could get nothing either.
            if (packer.ElementsCount() == 0) return;
            const BlockGroupExtraRandomElement element = packer.Pack(random);
            element.Data->SetExt(element.Pos, GameLogic::BlockGameDataExtra{itemId});
        }
    }
}

// Looked up anew on each call, so the band follows the score as it rises.
std::optional<std::vector<DRBlockGenerateConfig>> AdventureBlockGenerator::CurrentBand() const {
    return _configCollection.GetByScore(gameStateData.GetScore(), PolicySupport::ScoreBandLimit);
}

int AdventureBlockGenerator::RandomTemplateId() {
    return RandomUtils::RandomElement(AllTemplateIds(), random).value_or(0);
}

}  // namespace Velmora::scripts::BlockGenerate
