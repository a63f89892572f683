#pragma once

#include "block_generation/generator/BlockGeneratorFactory.h"
#include "block_generation/random/RandomSource.h"
#include "engine/core/Random.h"
#include "engine/core/Stopwatch.h"
#include "game_rules/records/AdventureGameLevelConfig.h"
#include "tests/support/bot/BotGame.h"
#include "tests/support/bot/GeneratorServices.h"
#include "tests/support/bot/PlacementBot.h"
#include "tests/support/bot/ScopedRemoteValues.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

// Seeded whole games of every kind the generators serve, played by the placement bot.
namespace generator_bot {

enum class BotGameKind { Classic4119, Classic31010, AdventureScore, AdventureCollection };

inline std::string_view Name(BotGameKind kind) {
    switch (kind) {
        case BotGameKind::Classic4119:
            return "classic_4119";
        case BotGameKind::Classic31010:
            return "classic_31010";
        case BotGameKind::AdventureScore:
            return "adventure_score";
        case BotGameKind::AdventureCollection:
            return "adventure_collection";
    }
    return "unknown";
}

// Treasure ids and counts of the collection levels the bot plays.
inline constexpr int BotTreasureA = 101;
inline constexpr int BotTreasureB = 102;
inline constexpr int BotTargetScore = 800;

// An 8 x 8 level: about a quarter of the cells taken (full lines left out), and on collection
// levels a treasure on about a third of those, targets 12 and 10. Levels cycle through 1 to 24 so
// that every rule of the level number is played.
inline std::shared_ptr<const AdventureGameLevelConfig> MakeBotLevel(
    Velmora::scripts::GameLogic::GameConstant::WinCondition winCondition, std::uint64_t seed) {
    using Velmora::scripts::GameLogic::GameConstant;
    engine::Random random(seed ^ 0x1e7e1ULL);
    Velmora::scripts::GameLogic::BlockDataMap occupancy(8, 8);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            if (random.Value() < 0.25F)
                occupancy.SetPos(x, y, Velmora::scripts::GameLogic::BlockColor::None);
        }
    }
    occupancy.ClearFullLine();
    auto map = std::make_shared<BlockDataMapExtra>(8, 8);
    const bool collection = winCondition == GameConstant::WinCondition::Collection;
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            if (!occupancy.HasSet(x, y)) continue;
            map->SetPos(x, y, Velmora::scripts::GameLogic::BlockColor::Blue);
            if (collection && random.Value() < 0.33F) {
                map->SetExt(x, y, {random.GetRandom(2) == 0 ? BotTreasureA : BotTreasureB});
            }
        }
    }
    auto level = std::make_shared<AdventureGameLevelConfig>();
    level->Level = 1 + static_cast<int>(seed % 24);
    level->WinCondition = winCondition;
    if (collection) {
        level->TargetCollections = {{BotTreasureA, 12}, {BotTreasureB, 10}};
    } else {
        level->TargetScore = BotTargetScore;
    }
    level->Map = std::move(map);
    return level;
}

struct BotRunOptions {
    // False plays on the plain grids: the board and every copy the searches make of it.
    bool maskPath = true;
    BotOptions play;
};

// One seeded game of the kind, with the generator the running game would get from the
// factory. Sets "game_way" for the Classic kinds. The stopwatch decides the search budgets:
// one that never moves makes a game depend on its seed alone.
inline BotGameRecord PlayBotGame(BotGameKind kind, std::uint64_t seed, ScopedRemoteValues& remote,
                                 engine::IStopwatch& stopwatch, const BotRunOptions& options = {}) {
    using Velmora::scripts::GameLogic::GameConstant;
    engine::Random random(seed);
    Velmora::scripts::BlockGenerate::EngineRandomSource source(random);
    GeneratorServices services(source, stopwatch);
    Velmora::scripts::BlockGenerate::BlockGeneratorFactory factory(services.Context());

    std::unique_ptr<BotGame> game;
    std::unique_ptr<IBlockGenerator> generator;
    switch (kind) {
        case BotGameKind::Classic4119:
        case BotGameKind::Classic31010:
            remote.Set("game_way", kind == BotGameKind::Classic4119 ? 4119.0 : 31010.0);
            game = std::make_unique<BotGame>(services.player.bestScore);
            break;
        case BotGameKind::AdventureScore:
        case BotGameKind::AdventureCollection: {
            const auto winCondition = kind == BotGameKind::AdventureScore
                                          ? GameConstant::WinCondition::Score
                                          : GameConstant::WinCondition::Collection;
            game = std::make_unique<BotGame>(MakeBotLevel(winCondition, seed));
            break;
        }
    }
    game->Board().SetMaskPathEnabled(options.maskPath);
    if (game->IsAdventure()) {
        generator = factory.CreateAdventureBlockGenerator(*game, game->Level(), game->Treasures());
    } else {
        generator = factory.CreateClassicBlockGenerator(*game);
    }
    return PlayToEnd(*generator, *game, services.clock, options.play);
}

}  // namespace generator_bot
