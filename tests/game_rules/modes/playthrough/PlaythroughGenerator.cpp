/*
 * Deals sets of three groups from a random source seeded afresh on each call with a hash of the
 * game's current state. Both public entries go through Deal and differ only in the salt. Nothing
 * is remembered between calls, so equal state gives equal sets.
 */
#include "game_rules/modes/playthrough/PlaythroughGenerator.h"

#include "engine/core/Random.h"
#include "game_rules/GameConstant.h"

namespace game_test {

namespace {

// The running hash is shifted into each step, so the same values in another order give another
// key. Unsigned overflow simply wraps.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash;
}

}  // namespace

// The game state and the counter are kept as plain pointers and must outlive the generator.
// templateIds must not be empty, since Deal always picks from it.
PlaythroughGenerator::PlaythroughGenerator(const IGameStateData& gameState, std::uint64_t seed,
                                           std::vector<int> templateIds,
                                           std::shared_ptr<const AdventureGameLevelConfig> level,
                                           const TreasureCollectionCounter* counter)
    : gameState_(&gameState),
      seed_(seed),
      templateIds_(std::move(templateIds)),
      level_(std::move(level)),
      counter_(counter) {}

BlockGroupDataList PlaythroughGenerator::Generate(int /*cnt*/) {
    return Deal(1);
}

BlockGroupDataList PlaythroughGenerator::GenerateRevival() {
    // Another salt than Generate's, so a revival at an unchanged state has its own key.
    return Deal(2);
}

BlockGroupDataList PlaythroughGenerator::Deal(std::uint64_t salt) {
    const BlockDataMapExtra& board = gameState_->GetBoardData();
    std::uint64_t key = Mix(seed_, salt);
    key = Mix(key, static_cast<std::uint64_t>(gameState_->GetPlaceCount()));
    key = Mix(key, static_cast<std::uint64_t>(gameState_->GetScore()));
    for (int x = 0; x < board.Width(); ++x) {
        for (int y = 0; y < board.Height(); ++y)
            key = Mix(key, board.HasSet(x, y) ? 1U : 0U);
    }
    engine::Random random(key);

    std::vector<int> shortIds;
    if (level_ && counter_ && level_->WinCondition == GameConstant::WinCondition::Collection) {
        for (const auto& [id, target] : level_->TargetCollections) {
            // With a target of 5, a count of 4 keeps the id in the list and a count of 5 drops it.
            if (counter_->Get(id) < target) shortIds.push_back(id);
        }
    }

    BlockGroupDataList set;
    for (int slot = 0; slot < 3; ++slot) {
        // A few draws for one that fits; the last draw stands either way.
        std::shared_ptr<BlockDataMapExtra> shape;
        // Fit is tested against the board as it stands, not against the other groups of this set.
        for (int attempt = 0; attempt < 4; ++attempt) {
            const int id =
                templateIds_[random.Below(static_cast<std::uint32_t>(templateIds_.size()))];
            shape = GameConstant::GetTamselTemplateCopy(id);
            if (board.CanPut(shape->Grid())) break;
        }
        // With no short ids the second test draws nothing, so the draws for later slots depend on
        // this order.
        if (!shortIds.empty() && random.Below(3) == 0) {
            std::vector<Vector2Int> cells;
            for (int x = 0; x < shape->Width(); ++x) {
                for (int y = 0; y < shape->Height(); ++y) {
                    // Only occupied cells of the shape can carry an id.
                    if (shape->HasSet(x, y)) cells.emplace_back(x, y);
                }
            }
            const Vector2Int cell = cells[random.Below(static_cast<std::uint32_t>(cells.size()))];
            const int id = shortIds[random.Below(static_cast<std::uint32_t>(shortIds.size()))];
            shape->SetExt(cell, BlockGameDataExtra{id});
        }
        auto group = std::make_shared<BlockGroupData<>>(BlockColor::None);
        group->SetBlocksData(std::move(shape));
        set.push_back(std::move(group));
    }
    return set;
}

}  // namespace game_test
