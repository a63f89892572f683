// Worst cases of the block-generation searches on 8 x 8 boards, on the 64-bit board word and,
// in the same run, on the plain grids (the board's word switched off).
//
// The boards were built to give the pruning the least to cut: the hunted ones were grown cell
// by cell from random and near-full-line boards, keeping each change that made the search
// slower, the others by hand. Every case is run with a stopwatch that never runs out, so both
// paths cover the whole space; before timing, each case checks that the two paths agree and
// that the word path gives the same answer under the real budget (so it finished in time).
// The counter budget_ms is the search's own budget.

#include "block_generation/random/RandomSource.h"
#include "block_generation/random/RandomUtils.h"
#include "block_generation/search/BoardQueries.h"
#include "block_generation/search/BoardWeight.h"
#include "block_generation/search/DeathSearch.h"
#include "block_generation/search/DieSearch.h"
#include "block_generation/search/EasySetSearches.h"
#include "block_generation/search/EvolutionSearch.h"
#include "block_generation/search/GreedyClearSearch.h"
#include "engine/core/Random.h"
#include "engine/core/Stopwatch.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace BlockGenerateHelper = Velmora::scripts::BlockGenerate::BlockGenerateHelper;
using Velmora::scripts::BlockGenerate::BlockPlaceInfo;
using Velmora::scripts::BlockGenerate::DRBlockGenerateConfig;
using Velmora::scripts::BlockGenerate::EngineRandomSource;
using Velmora::scripts::GameLogic::BlockColor;
using Velmora::scripts::GameLogic::BlockDataMap;

// Reads 0 whatever happens: the search covers its whole space.
class UnboundedStopwatch final : public engine::IStopwatch {
  public:
    void Restart() override {}
    void Stop() override {}
    bool IsRunning() const override { return true; }
    std::int64_t ElapsedMilliseconds() const override { return 0; }
};

// Bit x * 8 + y set: cell (x, y) occupied.
BlockDataMap Board(std::uint64_t cells, bool wordPath) {
    BlockDataMap board(8, 8);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            if ((cells >> (x * 8 + y)) & 1) board.SetPos(x, y, BlockColor::None);
        }
    }
    board.SetMaskPathEnabled(wordPath);
    return board;
}

std::vector<int> Ids(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

// The death candidates of the policies (2 to 40 and 42) in one shuffled order.
const std::vector<int>& DeathIds() {
    static const std::vector<int> ids = [] {
        auto candidates = Ids(2, 40);
        candidates.push_back(42);
        engine::Random random(55);
        EngineRandomSource source(random);
        return Velmora::scripts::BlockGenerate::RandomUtils::GetShuffle(candidates, source);
    }();
    return ids;
}

// A band of the largest size the policies pass: 31 rows, templates 2 to 32.
const std::vector<DRBlockGenerateConfig>& Band() {
    static const std::vector<DRBlockGenerateConfig> band = [] {
        std::vector<DRBlockGenerateConfig> rows;
        for (int id = 2; id <= 32; ++id)
            rows.emplace_back(id, id, 1000, 5);
        return rows;
    }();
    return band;
}

std::string Text(const std::vector<int>& ids) {
    std::string text;
    for (const int id : ids)
        text += std::to_string(id) + " ";
    return text;
}
std::string Text(const std::optional<std::vector<int>>& ids) {
    return ids ? Text(*ids) : "none";
}

// One search on one board: its answer as text, drawing from a source seeded the same way on
// every call so that every iteration does the same work.
using Search = std::function<std::string(const BlockDataMap&, engine::IStopwatch&)>;

struct Case {
    const char* search;
    const char* board;
    std::uint64_t cells;
    int budgetMs;
    Search run;
};

std::string Death(const BlockDataMap& board, engine::IStopwatch& stopwatch) {
    return Text(BlockGenerateHelper::GenerateDeath(board, DeathIds(), stopwatch));
}
std::string Die(const BlockDataMap& board, engine::IStopwatch& stopwatch) {
    engine::Random random(5);
    EngineRandomSource source(random);
    return Text(BlockGenerateHelper::GenerateAlgorithmDie(board, Band(), true, stopwatch, source));
}
Search Evolution(bool findMin) {
    return [findMin](const BlockDataMap& board, engine::IStopwatch& stopwatch) {
        engine::Random random(5);
        EngineRandomSource source(random);
        return Text(BlockGenerateHelper::GenerateAlgorithmEvolution(board, Ids(2, 32), findMin,
                                                                    stopwatch, source));
    };
}
std::string Clear(const BlockDataMap& board, engine::IStopwatch& stopwatch) {
    engine::Random random(5);
    EngineRandomSource source(random);
    std::array<int, 3> ids = {5, 6, 7};
    std::vector<BlockPlaceInfo> infos;
    return Text(
        BlockGenerateHelper::GenerateAlgorithmClear(board, ids, 42, infos, stopwatch, source));
}
std::string AddClear201(const BlockDataMap& board, engine::IStopwatch&) {
    std::array<int, 3> ids = {5, 6, 7};
    const auto result =
        BlockGenerateHelper::OfferNewBlockDramaAddClear201(board, ids, 0, 4119, false, false, 42);
    return Text(std::vector<int>(result.begin(), result.end()));
}
std::string AddNoClear(const BlockDataMap& board, engine::IStopwatch&) {
    engine::Random random(5);
    EngineRandomSource source(random);
    return Text(BlockGenerateHelper::GenerateAlgorithmAddNoClear(board, Band(), source));
}
std::string CanPutNoDie(const BlockDataMap& board, engine::IStopwatch&) {
    engine::Random random(5);
    EngineRandomSource source(random);
    return Text(BlockGenerateHelper::GenerateAlgorithmCanPutNoDie(board, Ids(2, 32), source));
}
Search CanPutBlocks(int a, int b, int c) {
    return [a, b, c](const BlockDataMap& board, engine::IStopwatch&) {
        return std::string(BlockGenerateHelper::CanPutBlocks(board, a, b, c) ? "true" : "false");
    };
}
std::string Weight(const BlockDataMap& board, engine::IStopwatch&) {
    return std::to_string(BlockGenerateHelper::GetBlockBoardWeight(board));
}

// Cells (2, 2), (2, 5), (5, 2), (5, 5): every 3 x 3 window holds one, and no line can be
// cleared by two dominoes, so the square never fits while both dominoes go almost anywhere.
constexpr std::uint64_t SquareBlockers = 0x0000240000240000ULL;

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"Death", "hunted", 0xf9f19010c4f0f010ULL, 100, Death},
        // 39 of the 40 ids fit and every pair lets the last one in: every pair is tried.
        {"Death", "every_pair_tried", 0xc00000fbdf484adfULL, 100, Death},
        {"Die", "hunted", 0xa600002400240000ULL, 500, Die},
        {"Die", "hunted_sparse", 0x0804200405240100ULL, 500, Die},
        {"EvolutionAdd", "hunted", 0xe298fec1e16180f3ULL, 60, Evolution(false)},
        // Not a worst case: every pair reaches its bound at once, so the setup both paths share
        // (each block's placements on the board, sorted) is most of the time.
        {"EvolutionAdd", "empty", 0, 60, Evolution(false)},
        {"EvolutionReduce", "hunted", 0x0600200008002001ULL, 60, Evolution(true)},
        {"EvolutionReduce", "hunted_sparse", 0x2001000808000160ULL, 60, Evolution(true)},
        {"AddNoClear", "hunted", 0xcc1c0e4c282189e9ULL, 0, AddNoClear},
        // Not a worst case either: every id fits and completes no line at its first try.
        {"AddNoClear", "empty", 0, 0, AddNoClear},
        {"CanPutNoDie", "hunted", 0x23a448288a240021ULL, 0, CanPutNoDie},
        // Empty: nothing lowers the edge count, so every id is tried in every slot.
        {"GreedyClear", "empty", 0, 33, Clear},
        {"GreedyClear", "hunted", 0x9180000000008020ULL, 33, Clear},
        {"AddClear201", "empty", 0, 0, AddClear201},
        {"AddClear201", "hunted", 0x0800000000000010ULL, 0, AddClear201},
        {"CanPutBlocks", "square_never_fits", SquareBlockers, 0, CanPutBlocks(2, 3, 13)},
        {"CanPutBlocks", "hunted", 0x1118080808081018ULL, 0, CanPutBlocks(13, 11, 22)},
        {"BoardWeight", "checkerboard", 0xaa55aa55aa55aa55ULL, 0, Weight},
    };
    return cases;
}

void RunCase(benchmark::State& state, const Case& c, bool wordPath) {
    const BlockDataMap board = Board(c.cells, wordPath);
    UnboundedStopwatch unbounded;
    const std::string answer = c.run(board, unbounded);
    if (answer != c.run(Board(c.cells, !wordPath), unbounded)) {
        state.SkipWithError("the word and the grid disagree");
        return;
    }
    engine::SteadyStopwatch steady;
    if (wordPath && c.run(board, steady) != answer) {
        state.SkipWithError("the budget cut the search short");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(c.run(board, unbounded));
    state.counters["budget_ms"] = c.budgetMs;
    state.SetLabel(answer);
}

const bool registered = [] {
    for (const auto& c : Cases()) {
        for (const bool wordPath : {true, false}) {
            const std::string name =
                std::string(c.search) + "/" + c.board + "/" + (wordPath ? "word" : "grid");
            benchmark::RegisterBenchmark(name.c_str(), [&c, wordPath](benchmark::State& state) {
                RunCase(state, c, wordPath);
            })->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

}  // namespace
