// Reading an options string must stay linear in its length, also with many distinct names.
#include "ad_sdk/config/OptionsMap.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_ParseManyNames(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < state.range(0); ++i)
        text += "n" + std::to_string(i) + "=" + std::to_string(i) + ";";
    for (auto _ : state)
        benchmark::DoNotOptimize(ZQ::OptionsMap::Parse(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseManyNames)->RangeMultiplier(4)->Range(16, 4096)->Complexity();

}  // namespace
