// Board-model queries on a fixed seeded set of random 8 x 8 boards, on the occupancy-word path
// (mask:1) and on the plain grid path (mask:0) of the same boards and shapes.
#include "block_generation/search/MaskSearchOps.h"
#include "engine/core/Random.h"
#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/BoardMask.h"
#include "game_rules/GameConstant.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

using namespace Velmora::scripts::GameLogic;
using Velmora::scripts::BlockGenerate::MaskSearchOps;

namespace {

constexpr int kBoards = 256;
constexpr int kQueries = 4096;

struct Query {
    int board;
    int shape;
    int x;
    int y;
};

struct Fixture {
    std::vector<BlockDataMapExtra> boards[2];  // [0] grid path, [1] word path
    // The 51 template shapes: [0] copies on the plain grid path, [1] the shared templates.
    std::vector<BoolGrid> shapes[2];
    std::vector<Query> queries;

    Fixture() {
        engine::Random random(0xB0A2D);
        for (int id = 1; id <= 51; ++id) {
            const BoolGrid& grid = GameConstant::GetTamselTemplate(id, false)->Grid();
            BoolGrid plain = grid;
            plain.SetMaskEnabled(false);
            shapes[0].push_back(std::move(plain));
            shapes[1].push_back(grid);
        }
        for (int i = 0; i < kBoards; ++i) {
            BlockDataMapExtra board(8, 8);
            // Mid-game boards: half to most cells taken, often with lines about to clear.
            const int fill = random.Range(35, 80);
            for (int x = 0; x < 8; ++x) {
                for (int y = 0; y < 8; ++y) {
                    if (random.Range(0, 100) < fill)
                        board.SetPos(Vector2Int(x, y), BlockColor::Red);
                }
            }
            for (int lines = random.Range(0, 3); lines > 0; --lines) {
                const int at = random.Range(0, 8);
                const bool row = random.Range(0, 2) == 0;
                for (int k = 0; k < 8; ++k) {
                    board.SetPos(row ? Vector2Int(k, at) : Vector2Int(at, k), BlockColor::Blue);
                }
            }
            BlockDataMapExtra plain(board);
            plain.SetMaskPathEnabled(false);
            boards[0].push_back(std::move(plain));
            boards[1].push_back(std::move(board));
        }
        for (int i = 0; i < kQueries; ++i) {
            Query q{random.Range(0, kBoards), random.Range(0, 51), 0, 0};
            // Drag anchors: the shape's bounding box on the board.
            q.x = random.Range(0, 9 - shapes[1][q.shape].Width());
            q.y = random.Range(0, 9 - shapes[1][q.shape].Height());
            queries.push_back(q);
        }
    }
};

const Fixture& Data() {
    static const Fixture fixture;
    return fixture;
}

// One iteration tests one shape at each of the 64 cells of one board as anchor, as a drag
// does when the pointer crosses the board; ns_per_fit_test is the time of one test.
void BM_CanPutAtAnchor(benchmark::State& state) {
    const auto& data = Data();
    const auto& boards = data.boards[state.range(0)];
    std::size_t i = 0;
    for (auto _ : state) {
        const Query& q = data.queries[i++ % kQueries];
        const BlockDataMap& board = boards[q.board];
        const BoolGrid& shape = data.shapes[state.range(0)][q.shape];
        // Counting the fitting anchors keeps every answer live without forcing the board
        // back to memory after each test.
        int fits = 0;
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 8; ++y)
                fits += board.CanPut(shape, x, y) ? 1 : 0;
        }
        benchmark::DoNotOptimize(fits);
    }
    state.counters["ns_per_fit_test"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 64 / 1e9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CanPutAtAnchor)->ArgName("mask")->Arg(1)->Arg(0);

// Where one shape fits on one board, every anchor, four ways in the same run: the fit map of
// all anchors at once from the shape's word (BoardMask::FitMap), the searches' fit map from
// the template's cached cell offsets (MaskSearchOps::FitAnchors), today's per-anchor fit test
// on the word, and the per-anchor test on the plain grids. Each way does the same batch of
// queries back to back; ns_* are per board and shape, *_ratio how many times slower than the
// fit map.
void BM_AllAnchorFits(benchmark::State& state) {
    constexpr int kBatch = 256;
    using Clock = std::chrono::steady_clock;
    const auto& data = Data();
    const MaskSearchOps ops(data.boards[1][0]);
    double fitMap = 0;
    double cached = 0;
    double perAnchor = 0;
    double grid = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        const std::size_t first = next;
        next = (next + kBatch) % kQueries;
        const auto timed = [&](double& total, auto&& count) {
            const auto start = Clock::now();
            int fits = 0;
            for (int k = 0; k < kBatch; ++k)
                fits += count(data.queries[(first + static_cast<std::size_t>(k)) % kQueries]);
            benchmark::DoNotOptimize(fits);
            total += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
            return fits;
        };
        const int a = timed(fitMap, [&](const Query& q) {
            const BoolGrid& board = data.boards[1][static_cast<std::size_t>(q.board)].Grid();
            const BoolGrid& shape = data.shapes[1][static_cast<std::size_t>(q.shape)];
            return std::popcount(
                BoardMask::FitMap(board.Mask(), board.Layout(), shape.Mask(), shape.Layout()));
        });
        const int b = timed(cached, [&](const Query& q) {
            const auto word = data.boards[1][static_cast<std::size_t>(q.board)].Grid().Mask();
            return std::popcount(ops.FitAnchors(word, q.shape + 1));
        });
        const auto perAnchorCount = [&](int path) {
            return [&data, path](const Query& q) {
                const BlockDataMap& board = data.boards[path][static_cast<std::size_t>(q.board)];
                const BoolGrid& shape = data.shapes[path][static_cast<std::size_t>(q.shape)];
                int fits = 0;
                for (int x = 0; x + shape.Width() <= 8; ++x) {
                    for (int y = 0; y + shape.Height() <= 8; ++y)
                        fits += board.CanPut(shape, x, y) ? 1 : 0;
                }
                return fits;
            };
        };
        const int c = timed(perAnchor, perAnchorCount(1));
        const int d = timed(grid, perAnchorCount(0));
        if (a != b || a != c || a != d) {
            state.SkipWithError("the four ways found different anchors");
            break;
        }
    }
    const double queries = static_cast<double>(state.iterations()) * kBatch;
    state.counters["ns_fit_map"] = fitMap / queries;
    state.counters["ns_cached_fit_map"] = cached / queries;
    state.counters["ns_per_anchor_word"] = perAnchor / queries;
    state.counters["ns_per_anchor_grid"] = grid / queries;
    state.counters["cached_ratio"] = cached / fitMap;
    state.counters["per_anchor_word_ratio"] = perAnchor / fitMap;
    state.counters["per_anchor_grid_ratio"] = grid / fitMap;
}
BENCHMARK(BM_AllAnchorFits);

void BM_FindPutPosition(benchmark::State& state) {
    const auto& data = Data();
    const auto& boards = data.boards[state.range(0)];
    std::size_t i = 0;
    for (auto _ : state) {
        const Query& q = data.queries[i++ % kQueries];
        benchmark::DoNotOptimize(
            boards[q.board].FindCanPutPosition(data.shapes[state.range(0)][q.shape]));
    }
}
BENCHMARK(BM_FindPutPosition)->ArgName("mask")->Arg(1)->Arg(0);

// A whole-board query, board after board.
template <auto Query>
void BM_BoardQuery(benchmark::State& state) {
    const auto& boards = Data().boards[state.range(0)];
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize((boards[i++ % kBoards].*Query)());
}
void BM_CountFullLine(benchmark::State& state) {
    BM_BoardQuery<&BlockDataMap::CountFullLine>(state);
}
BENCHMARK(BM_CountFullLine)->ArgName("mask")->Arg(1)->Arg(0);
void BM_GetEdgeNum(benchmark::State& state) {
    BM_BoardQuery<&BlockDataMap::GetEdgeNum>(state);
}
BENCHMARK(BM_GetEdgeNum)->ArgName("mask")->Arg(1)->Arg(0);

// Clearing changes the board, so each iteration refills a batch of scratch boards from the
// next boards of the fixed set outside the timed part, then times clearing the whole batch.
// A batch of 32 keeps its boards in the first-level cache, as a search's few scratch boards are.
void BM_ClearFullLine(benchmark::State& state) {
    constexpr int kBatch = 32;
    const auto& source = Data().boards[state.range(0)];
    std::vector<BlockDataMap> scratch;
    for (int i = 0; i < kBatch; ++i)
        scratch.push_back(source[i].Clone());
    int next = 0;
    for (auto _ : state) {
        for (auto& board : scratch) {
            source[next].CopyTo(board);
            next = (next + 1) % kBoards;
        }
        const auto start = std::chrono::steady_clock::now();
        for (auto& board : scratch)
            board.ClearFullLine();
        benchmark::ClobberMemory();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.counters["ns_per_clear"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kBatch / 1e9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ClearFullLine)->ArgName("mask")->Arg(1)->Arg(0)->UseManualTime();

}  // namespace
