// The hard-set search on 8 x 8 boards, on the 64-bit board word and on the plain grids.
//
// Its budget (100 ms, read before each set) would make a slow search give a different set on a
// slower phone, so it must finish far inside it. The board timed is the one of a few hundred
// played boards on which the search tries the most sets for the largest candidate list the
// policies pass (31 template ids), checked to give the same set on both paths and under the real
// budget.

#include "block_generation/hard/BlockDifficultyGenerator.h"
#include "block_generation/random/RandomSource.h"
#include "engine/core/Random.h"
#include "engine/core/Stopwatch.h"
#include "game_rules/BlockDataMap.h"
#include "tests/support/FakeStopwatch.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

namespace BlockGenerateHelper = Velmora::scripts::BlockGenerate::BlockGenerateHelper;
using Velmora::scripts::BlockGenerate::EngineRandomSource;
using Velmora::scripts::GameLogic::BlockColor;
using Velmora::scripts::GameLogic::BlockDataMap;

// Reads 0 whatever happens: the search covers its whole space.
using UnboundedStopwatch = testing_support::FakeStopwatch;

const std::vector<int>& Candidates() {
    static const std::vector<int> ids = [] {
        std::vector<int> all;
        for (int id = 2; id <= 32; ++id)
            all.push_back(id);
        return all;
    }();
    return ids;
}

std::optional<std::vector<int>> Hard(const BlockDataMap& board, engine::IStopwatch& stopwatch) {
    engine::Random random(9);
    EngineRandomSource source(random);
    return BlockGenerateHelper::GenerateAlgorithmHard(board, Candidates(), stopwatch, source);
}

BlockDataMap PlayedBoard(engine::Random& random, float fill) {
    BlockDataMap board(8, 8);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            if (random.Value() < fill) board.SetPos(x, y, BlockColor::None);
        }
    }
    board.ClearFullLine();
    return board;
}

// The board on which the search tries the most sets (one stopwatch reading per set), a count,
// so the choice is the same on every run.
const BlockDataMap& SlowestBoard() {
    static const BlockDataMap slowest = [] {
        engine::Random random(314);
        UnboundedStopwatch unbounded;
        BlockDataMap worst(8, 8);
        int worstSets = 0;
        for (int i = 0; i < 300; ++i) {
            const BlockDataMap board = PlayedBoard(random, 0.45f + 0.3f * random.Value());
            UnboundedStopwatch counting;
            Hard(board, counting);
            if (counting.Readings() > worstSets) {
                worstSets = counting.Readings();
                worst = board;
            }
        }
        BlockDataMap grid = worst.Clone();
        grid.SetMaskPathEnabled(false);
        engine::SteadyStopwatch budget;
        const auto answer = Hard(worst, unbounded);
        if (Hard(grid, unbounded) != answer || Hard(worst, budget) != answer) {
            throw std::logic_error("hard sets: the paths or the budget disagree");
        }
        return worst;
    }();
    return slowest;
}

void BM_HardSet(benchmark::State& state) {
    BlockDataMap board = SlowestBoard().Clone();
    board.SetMaskPathEnabled(state.range(0) != 0);
    UnboundedStopwatch unbounded;
    for (auto _ : state)
        benchmark::DoNotOptimize(Hard(board, unbounded));
    state.counters["budget_ms"] = 100;
    state.SetLabel(state.range(0) != 0 ? "word" : "grid");
}
BENCHMARK(BM_HardSet)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
