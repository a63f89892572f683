/*
 * Times one fire-and-update cycle of the event bus with pooled records, in batches of 1, 8 and 64
 * records per iteration.
 */
#include "framework/events/EventBus.h"
#include "game_rules/events/GamePlaceBlockEventArgs.h"

#include <benchmark/benchmark.h>

namespace {

using GameFramework::EventBus;
using GameFramework::ReferencePool;
using Velmora::scripts::Constant::GameType;
using Velmora::scripts::Events::BlockGameEventArgs;
using Velmora::scripts::Events::GamePlaceBlockEventArgs;

// One frame of busy play: a few placement records fired and dispatched to three listeners.
// "records_made" shows that, after warm-up, the pool makes no new record.
void BM_FireAndDispatchPooledRecords(benchmark::State& state) {
    ReferencePool pool;
    // Declared after the pool, so the bus is destroyed first, while the pool it refers to still
    // exists.
    EventBus bus(pool);
    const int perFrame = static_cast<int>(state.range(0));
    std::int64_t sum = 0;
    int listeners[3] = {};
    for (int& listener : listeners) {
        bus.Subscribe<GamePlaceBlockEventArgs>(
            &listener, "OnPlace",
            [&sum](const void*, const GamePlaceBlockEventArgs& a) { sum += a.Score; });
    }
    for (auto _ : state) {
        for (int i = 0; i < perFrame; ++i) {
            auto args =
                BlockGameEventArgs::Create<GamePlaceBlockEventArgs>(GameType::Classic, pool);
            // Has to come before Fire, which takes the record by move.
            args->Score = i;
            bus.Fire(&bus, std::move(args));
        }
        bus.Update();
    }
    benchmark::DoNotOptimize(sum);
    // Counts records fired, not handler calls. With 8 per frame, the scores 0 to 7 add up to 28,
    // and three listeners raise sum by 84.
    state.SetItemsProcessed(state.iterations() * perFrame);
    state.counters["records_made"] =
        static_cast<double>(pool.GetInfo<GamePlaceBlockEventArgs>().Created);
}
BENCHMARK(BM_FireAndDispatchPooledRecords)->Arg(1)->Arg(8)->Arg(64);

}  // namespace
