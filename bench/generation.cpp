// Whole-set generation over seeded bot games: every set a game asks for (revival sets too),
// timed as the running game would see it, with the real search budgets. For each kind of game
// the same 100 seeds are played on the occupancy-word path (mask) and on the plain grid path
// (grid) of the board and of every copy the searches make; the counters give the median and
// the worst set of each, in milliseconds, and how much slower the grids are, and the worst
// set on the word with scheduler hiccups taken out (mask_worst_of_3_ms).
#include "engine/core/Stopwatch.h"
#include "tests/support/bot/BotSession.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using generator_bot::BotGameKind;

constexpr int Games = 100;

struct PathResult {
    std::vector<double> setMilliseconds;
    double placements = 0;
    double won = 0;
    double score = 0;
};

// Each game is played `plays` times; a set's time is its shortest. On a busy machine one set
// in a few thousand is cut off by the scheduler for a tick or two, which a single play would
// report as the worst set; replays of the same seeded game ask for the same sets. Tables the
// searches build on first use are built by then, so this leaves out the first set of the run.
PathResult PlayGames(BotGameKind kind, bool maskPath, int plays = 1) {
    generator_bot::ScopedRemoteValues remote;
    engine::SteadyStopwatch stopwatch;
    generator_bot::BotRunOptions options;
    options.maskPath = maskPath;
    PathResult result;
    for (std::uint64_t seed = 1; seed <= Games; ++seed) {
        auto record = generator_bot::PlayBotGame(kind, seed, remote, stopwatch, options);
        for (int play = 1; play < plays; ++play) {
            const auto again = generator_bot::PlayBotGame(kind, seed, remote, stopwatch, options);
            // A search that ran out of time would make another game; keep the first then.
            if (!again.SameGame(record)) continue;
            for (std::size_t i = 0; i < record.setMilliseconds.size(); ++i) {
                record.setMilliseconds[i] =
                    std::min(record.setMilliseconds[i], again.setMilliseconds[i]);
            }
        }
        result.setMilliseconds.insert(result.setMilliseconds.end(), record.setMilliseconds.begin(),
                                      record.setMilliseconds.end());
        result.placements += static_cast<double>(record.placements.size());
        result.won += record.won ? 1 : 0;
        result.score += record.score;
    }
    return result;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double Worst(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

void BM_WholeSetGeneration(benchmark::State& state, BotGameKind kind) {
    PathResult mask;
    PathResult grid;
    PathResult maskReplayed;
    for (auto _ : state) {
        mask = PlayGames(kind, true);
        grid = PlayGames(kind, false);
        maskReplayed = PlayGames(kind, true, 3);
    }
    const double maskMedian = Median(mask.setMilliseconds);
    const double maskWorst = Worst(mask.setMilliseconds);
    const double gridMedian = Median(grid.setMilliseconds);
    const double gridWorst = Worst(grid.setMilliseconds);
    state.counters["games"] = Games;
    state.counters["sets"] = static_cast<double>(mask.setMilliseconds.size());
    state.counters["moves_per_game"] = mask.placements / Games;
    state.counters["won"] = mask.won;
    state.counters["score_per_game"] = mask.score / Games;
    state.counters["mask_median_ms"] = maskMedian;
    state.counters["mask_worst_ms"] = maskWorst;
    state.counters["grid_median_ms"] = gridMedian;
    state.counters["grid_worst_ms"] = gridWorst;
    state.counters["median_ratio"] = maskMedian > 0 ? gridMedian / maskMedian : 0;
    state.counters["worst_ratio"] = maskWorst > 0 ? gridWorst / maskWorst : 0;
    // The worst set with each set's shortest time of three plays.
    state.counters["mask_worst_of_3_ms"] = Worst(maskReplayed.setMilliseconds);
}

const int registered = [] {
    for (const BotGameKind kind : {BotGameKind::Classic4119, BotGameKind::Classic31010,
                                   BotGameKind::AdventureScore, BotGameKind::AdventureCollection}) {
        benchmark::RegisterBenchmark(
            (std::string("WholeSetGeneration/") + std::string(generator_bot::Name(kind))).c_str(),
            BM_WholeSetGeneration, kind)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return 0;
}();

}  // namespace
