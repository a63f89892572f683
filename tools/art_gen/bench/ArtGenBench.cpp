// How long the generator's heavy steps take: the build runs them on every change of the art.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "art/BackgroundArt.h"
#include "art/BlockArt.h"
#include "io/Png.h"
#include "pack/Atlas.h"

namespace {

using namespace artgen;

void BM_BlockFaces(benchmark::State& state) {
    // DoNotOptimize keeps the compiler from dropping a result nobody reads, here and in the loops
    // below.
    for (auto _ : state)
        benchmark::DoNotOptimize(blockSprites());
}
BENCHMARK(BM_BlockFaces)->Unit(benchmark::kMillisecond);

void BM_FullScreenBackground(benchmark::State& state) {
    const Theme& theme = themeById(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(background(theme, Scene::Game));
}
// Runs once for each theme id from 1 to 4 and reports them separately; the id arrives as
// state.range(0).
BENCHMARK(BM_FullScreenBackground)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

void BM_PackBlockAtlas(benchmark::State& state) {
    // Drawn outside the timed loop, so that only the packing is measured.
    const std::vector<Sprite> sprites = blockSprites();
    for (auto _ : state)
        benchmark::DoNotOptimize(buildAtlas("bench", sprites));
}
BENCHMARK(BM_PackBlockAtlas)->Unit(benchmark::kMillisecond);

void BM_EncodeBackgroundPng(benchmark::State& state) {
    const Bitmap bmp = toBitmap(background(themeById(4), Scene::Game));
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "art_gen_bench.png";
    // Each pass writes the same file again, so the time includes the disk write as well as the
    // encoding.
    for (auto _ : state)
        writePng(bmp, file);
    std::filesystem::remove(file);
}
BENCHMARK(BM_EncodeBackgroundPng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
