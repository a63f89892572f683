// Per-frame cost of the awaitable runtime: how much a frame pays for the coroutines that
// wait on it, and what one await of an already-finished step costs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/ManualClock.h"

using namespace std::chrono_literals;

namespace {

engine::Task<void> EveryFrame(int* resumes) {
    for (;;) {
        co_await engine::NextFrame();
        ++*resumes;
    }
}

engine::Task<void> FarTimer() {
    co_await engine::Delay(1h);
}

engine::Task<int> Ready(int v) {
    co_return v;
}

engine::Task<int> SumOfReady(int n) {
    int sum = 0;
    for (int i = 0; i < n; ++i)
        sum += co_await Ready(i);
    co_return sum;
}

}  // namespace

// A frame with N coroutines resuming on it (effects, per-frame polls).
static void BM_FrameResumingWaiters(benchmark::State& state) {
    engine::ManualClock clock;
    engine::FrameLoop loop(clock);
    int resumes = 0;
    std::vector<engine::Task<void>> tasks;
    for (int i = 0; i < state.range(0); ++i)
        tasks.push_back(EveryFrame(&resumes));
    for (auto _ : state) {
        clock.Advance(16ms);
        loop.Tick();
    }
    state.SetItemsProcessed(resumes);
}
BENCHMARK(BM_FrameResumingWaiters)->Arg(1)->Arg(64)->Arg(1024);

// A frame with N timers pending that are not due: the loop should not pay for them.
static void BM_FrameWithPendingTimers(benchmark::State& state) {
    engine::ManualClock clock;
    engine::FrameLoop loop(clock);
    std::vector<engine::Task<void>> tasks;
    for (int i = 0; i < state.range(0); ++i)
        tasks.push_back(FarTimer());
    for (auto _ : state) {
        clock.Advance(16ms);
        loop.Tick();
    }
}
BENCHMARK(BM_FrameWithPendingTimers)->Arg(0)->Arg(1024);

// Awaiting steps that finish without waiting (a base virtual step, a turn with no line).
static void BM_AwaitFinishedTasks(benchmark::State& state) {
    for (auto _ : state) {
        engine::Task<int> task = SumOfReady(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(task.GetResult());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AwaitFinishedTasks)->Arg(100);
