// Until the game has its window, the executable plays the board model in the terminal: each
// turn it deals three random shapes, places each at its first fit, clears full lines and
// scores them the Classic way, until a dealt shape fits nowhere.
#include "engine/core/Random.h"
#include "game_rules/BlockDataMap.h"
#include "game_rules/GameConstant.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdint>
#include <vector>

namespace {

using Velmora::scripts::Constant::GameConstant;
using Velmora::scripts::GameLogic::BlockDataMap;

struct Outcome {
    int placements = 0;
    int lines = 0;
    int score = 0;
};

int LinePoints(int lines, int combo) {
    return lines * (lines > 1 ? lines - 1 : 1) * ((combo > 0 ? combo : 0) + 1) * 10;
}

Outcome Play(std::uint64_t seed, bool verbose) {
    engine::Random::Shared().Seed(seed);
    BlockDataMap board(GameConstant::BoardColumnDefault, GameConstant::BoardRowDefault);
    Outcome out;
    int combo = -1;
    int misses = 0;
    for (;;) {
        std::vector<int> ids;
        for (int i = 0; i < GameConstant::GenerateCount; ++i)
            ids.push_back(GameConstant::GetRandomTamselTemplateId());
        for (int id : ids) {
            const auto shape = GameConstant::GetTamselTemplate(id, false);
            const auto pos = board.FindCanPutPosition(*shape);
            if (pos[0] < 0) {
                if (verbose) fmt::print("Shape {:03d} fits nowhere: game over.\n", id);
                return out;
            }
            board.Set(*shape, pos[0], pos[1]);
            ++out.placements;
            out.score += shape->SetCount();
            const int lines = board.CountFullLine();
            if (lines > 0) {
                ++combo;
                misses = 0;
                out.lines += lines;
                out.score += LinePoints(lines, combo);
                board.ClearFullLine();
            } else if (++misses >= GameConstant::ComboMissResetCount && combo >= 1) {
                combo = -1;
                misses = 0;
            }
            if (verbose)
                fmt::print("Shape {:03d} at ({}, {}), lines {}, score {}\n{}\n", id, pos[0], pos[1],
                           lines, out.score, BlockDataMap::PrintMap(board.Grid(), true));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Velmora Blocks (terminal preview of the board model)"};
    std::uint64_t seed = 1;
    int games = 1;
    bool quiet = false;
    app.add_option("--seed", seed, "Seed of the first game");
    app.add_option("--games", games, "How many games to play")->check(CLI::Range(1, 100000));
    app.add_flag("--quiet", quiet, "Print one summary line per game only");
    CLI11_PARSE(app, argc, argv);

    fmt::print("Velmora Blocks: the window is not built yet; this preview plays the board model.\n");
    for (int g = 0; g < games; ++g) {
        const Outcome out = Play(seed + static_cast<std::uint64_t>(g), !quiet && games == 1);
        fmt::print("Game {} (seed {}): {} placements, {} lines, score {}\n", g + 1,
                   seed + static_cast<std::uint64_t>(g), out.placements, out.lines, out.score);
    }
    return 0;
}
