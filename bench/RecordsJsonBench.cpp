/*
 * Times writing one mid-game Classic snapshot to JSON text and reading it back, as two benchmarks
 * fed by the same builder so that both handle equal content.
 */
#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/GameConstant.h"
#include "game_rules/records/JsonConvertHelper.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace Velmora::scripts::GameLogic;

// The snapshot a Classic game stores after every placement: a half-filled 8 x 8 board and three
// offered groups.
ClassicGameSnapshotData MidGameSnapshot() {
    BlockDataMapExtra board(8, 8);
    for (int x = 0; x < 8; ++x) {
        // The shift by x makes a checkerboard: column 0 fills y 0, 2, 4, 6 and column 1 fills 1,
        // 3, 5, 7. That is 32 cells, four in each row and column, so no line is full.
        for (int y = 0; y < 8; y += 2)
            board.SetPos(Vector2Int(x, (y + x) % 8), BlockColor::Red);
    }
    ClassicGameSnapshotData snapshot;
    snapshot.BoardMap = std::make_shared<BlockDataMapExtra>(board);
    snapshot.CurrentScore = 1460;
    BlockGroupDataList slots;
    for (int id : {9, 27, 41}) {
        auto group = std::make_shared<BlockGroupData<>>(BlockColor::None);
        group->SetBlocksData(GameConstant::GetTamselTemplateCopy(id));
        slots.push_back(group);
    }
    snapshot.BlockGroupDatas = slots;
    return snapshot;
}

void BM_WriteClassicSnapshot(benchmark::State& state) {
    // Built once outside the loop, so only the conversion to text is timed.
    const ClassicGameSnapshotData snapshot = MidGameSnapshot();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = JsonConvertHelper::ToJson(snapshot);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteClassicSnapshot);

void BM_ReadClassicSnapshot(benchmark::State& state) {
    // The text comes from the writer itself, so the reader is timed on exactly the format and size
    // that ToJson produces.
    const std::string text = JsonConvertHelper::ToJson(MidGameSnapshot());
    for (auto _ : state) {
        auto snapshot = JsonConvertHelper::ToObject<ClassicGameSnapshotData>(text);
        benchmark::DoNotOptimize(snapshot);
    }
}
BENCHMARK(BM_ReadClassicSnapshot);

}  // namespace
