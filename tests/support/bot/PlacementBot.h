#pragma once

#include "game_rules/BlockDataMap.h"
#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/game/IBlockGenerator.h"
#include "game_rules/play/GreedyPlacement.h"
#include "game_rules/records/GameSnapshotData.h"
#include "tests/support/bot/BotGame.h"
#include "tests/support/bot/GeneratorServices.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A player for tests and benchmarks: it plays a headless game to its end by placing the
// offered groups where they fit, asking the generator for every set as the game would, so whole
// games can be replayed and measured.
namespace generator_bot {

using Velmora::scripts::GameLogic::BlockGroupDataList;
using Velmora::scripts::GameLogic::IBlockGenerator;

using Velmora::scripts::GameLogic::Placement;

inline std::optional<Placement> ChoosePlacement(const BlockDataMapExtra& board,
                                                const BlockGroupDataList& offer) {
    return Velmora::scripts::GameLogic::ChooseGreedyPlacement(board, offer);
}

// A set as text: each group's shape rows and the treasure ids on its cells.
inline std::string OfferText(const BlockGroupDataList& offer) {
    std::string text;
    for (const auto& group : offer) {
        const BlockDataMapExtra& shape = *group->BlocksData();
        text += shape.ToString();
        for (int x = 0; x < shape.Width(); ++x) {
            for (int y = 0; y < shape.Height(); ++y) {
                const int itemId = shape.GetExt(x, y).ItemId;
                if (itemId != 0) text += fmt::format("item {0} at ({1}, {2})\n", itemId, x, y);
            }
        }
        text += "|\n";
    }
    return text;
}

struct BotOptions {
    // A Classic game that lasts this long is stopped: the bot can play well enough to go on.
    int maxSets = 300;
    // Game and wall-clock time of one move: a steady human pace.
    double secondsPerPlacement = 6.0;
};

// What happened in one game. Two games replay each other when these are equal; the times of
// the set requests are measurements, not part of the game.
struct BotGameRecord {
    std::vector<std::string> offers;
    std::vector<Placement> placements;
    int score = 0;
    int linesCleared = 0;
    bool revived = false;
    bool won = false;

    // Milliseconds of every set request, revival set included.
    std::vector<double> setMilliseconds;

    bool SameGame(const BotGameRecord& other) const {
        return offers == other.offers && placements == other.placements && score == other.score &&
               linesCleared == other.linesCleared && revived == other.revived && won == other.won;
    }
};

// Plays the game to its end: lost after the one revival, a won level, or maxSets sets. Every
// move advances the game's time and the policies' wall clock alike.
inline BotGameRecord PlayToEnd(IBlockGenerator& generator, BotGame& game, ManualUtcClock& clock,
                               const BotOptions& options = {}) {
    BotGameRecord record;
    const auto request = [&](bool revival) {
        const auto start = std::chrono::steady_clock::now();
        BlockGroupDataList offer = revival ? generator.GenerateRevival() : generator.Generate(3);
        record.setMilliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        record.offers.push_back(OfferText(offer));
        return offer;
    };

    BlockGroupDataList offer = request(false);
    while (static_cast<int>(record.offers.size()) <= options.maxSets) {
        const std::optional<Placement> placement = ChoosePlacement(game.GetBoardData(), offer);
        if (!placement) {
            if (record.revived) break;
            record.revived = true;
            offer = request(true);
            continue;
        }
        record.placements.push_back(*placement);
        auto& slot = offer[static_cast<std::size_t>(placement->slot)];
        record.linesCleared += game.Place(*slot->BlocksData(), placement->anchor);
        slot = nullptr;
        game.AdvanceTime(options.secondsPerPlacement);
        clock.Advance(std::chrono::duration<double>(options.secondsPerPlacement));
        if (game.IsWon()) {
            record.won = true;
            break;
        }
        const bool allPlaced = std::all_of(offer.begin(), offer.end(),
                                           [](const auto& group) { return group == nullptr; });
        if (allPlaced) offer = request(false);
    }
    record.score = game.GetScore();
    return record;
}

}  // namespace generator_bot
