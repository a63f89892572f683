// The main of the benchmarks that keep a real game for their whole run: Google Benchmark's
// own, then the kept games ended while the program still runs.
#include <benchmark/benchmark.h>

#include "bench/support/KeptForTheRun.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench_support::EndKeptObjects();
    return 0;
}
