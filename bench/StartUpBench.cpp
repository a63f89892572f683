// The real game's start-up in an offscreen window (SDL's dummy video driver, software
// renderer), from making the application to the frame that reaches the last start-up step, on
// a warm player folder: today's overlapped road beside the serial one it replaced (pictures
// decoded on the main thread, the first picture read twice, every step a paced frame), in
// the same run; and the overlapped road without the list of the last start-up's pictures
// (a folder's first window start), which shows what decoding them from the first moment gains.
// Also the longest frame of each start-up, whose goal is under 50 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "app_shell/application/Application.h"
#include "bench/support/KeptForTheRun.h"
#include "bench/support/ServedGame.h"

namespace {

using bench_support::ServedGame;
using Velmora::scripts::AppShell::Application;

struct StartUp {
    double ms = 0;
    double longestFrameMs = 0;
    double frames = 0;
};

// Made once: the first start fetches the served content into the player folder.
const ServedGame& Served() {
    static const ServedGame& served = bench_support::MakeForTheRun<ServedGame>(
        "velmora-start-up-bench", ServedGame::Display::SoftwareWindow);
    return served;
}

enum class Road { Overlapped, WithoutPictureList, Serial };

std::optional<StartUp> StartOnce(Road road) {
    auto options = Served().Options();
    options.SerialStartUp = road == Road::Serial;
    if (road == Road::WithoutPictureList) {
        std::error_code ignored;
        std::filesystem::remove(
            options.DataFolder / std::string(Application::kStartupPicturesFileName), ignored);
    }
    Application app(options);
    // As the game runs: paced frames, an idle window's naps.
    app.Run(std::nullopt, [&app] { return app.Startup().has_value(); });
    const auto& figures = app.Startup();
    if (!figures) return std::nullopt;
    const auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
    return StartUp{ms(figures->SinceApplication), ms(figures->LongestFrame),
                   static_cast<double>(figures->Frames)};
}

void BM_StartUpToTheLastStep(benchmark::State& state) {
    if (!StartOnce(Road::Overlapped) || !StartOnce(Road::Serial)) {
        state.SkipWithError("start-up never reached its last step");
        return;
    }
    StartUp overlapped, serial;
    double longest = 0, serialLongest = 0, withoutListMs = 0;
    int runs = 0;
    for (auto _ : state) {
        const auto before = StartOnce(Road::Serial);
        // Writes the list again for the overlapped start that follows.
        const auto withoutList = StartOnce(Road::WithoutPictureList);
        const auto now = StartOnce(Road::Overlapped);
        if (!before || !withoutList || !now) {
            state.SkipWithError("start-up never reached its last step");
            return;
        }
        state.SetIterationTime(now->ms / 1e3);
        overlapped.ms += now->ms;
        overlapped.frames += now->frames;
        serial.ms += before->ms;
        withoutListMs += withoutList->ms;
        serial.frames += before->frames;
        longest = std::max(longest, now->longestFrameMs);
        serialLongest = std::max(serialLongest, before->longestFrameMs);
        ++runs;
    }
    if (runs == 0) return;
    state.counters["start_up_ms"] = overlapped.ms / runs;
    state.counters["serial_road_ms"] = serial.ms / runs;
    state.counters["speedup_vs_serial"] = serial.ms / overlapped.ms;
    state.counters["without_picture_list_ms"] = withoutListMs / runs;
    state.counters["speedup_vs_without_list"] = withoutListMs / overlapped.ms;
    state.counters["longest_frame_ms"] = longest;
    state.counters["serial_longest_frame_ms"] = serialLongest;
    state.counters["frames"] = overlapped.frames / runs;
    state.counters["serial_frames"] = serial.frames / runs;
}
BENCHMARK(BM_StartUpToTheLastStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace
