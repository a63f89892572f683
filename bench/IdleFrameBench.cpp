// What an untouched window's frame costs when it skips drawing, against the same frame drawn
// and presented (--always-draw: the software renderer then draws only what changed, here
// nothing) and drawn whole (as every frame was once). Needs SDL video: run it under a display
// (xvfb-run) or with SDL_VIDEODRIVER=dummy.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/core/ManualClock.h"
#include "engine/platform/SdlDisplay.h"
#include "engine/platform/Stage.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/ui/Image.h"

namespace {

// A window with a board's worth of pictures: 8 x 8 cells, each with a piece on it.
struct Window {
    engine::ManualClock clock;
    engine::FrameLoop loop{clock};
    std::unique_ptr<engine::SdlDisplay> display;
    std::unique_ptr<engine::Stage> stage;

    Window() {
        engine::DisplayOptions options;
        options.softwareRenderer = true;
        display = std::make_unique<engine::SdlDisplay>(options);
        stage = std::make_unique<engine::Stage>(*display, loop);
        engine::GameObject& canvas = stage->GetScene().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::CanvasScaler>();
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                engine::GameObject& cell =
                    canvas.CreateChild("Cell", {113, 113}, {(x - 3.5f) * 117, (3.5f - y) * 117});
                cell.AddComponent<engine::Image>();
                cell.CreateChild("Piece", {100, 100}, {})
                    .AddComponent<engine::Image>()
                    .SetColor(engine::Color{0.3f, 0.6f, 0.9f, 0.8f});
            }
    }

    void Frame() {
        clock.Advance(std::chrono::microseconds(16'667));
        if (whole) static_cast<engine::SdlRenderer&>(display->Renderer()).InvalidateWindow();
        stage->Frame();
    }

    bool whole = false;  // every frame drawn whole, as if all of it had changed
};

double MillisecondsPerFrame(Window& window, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        window.Frame();
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    return spent.count() / frames;
}

// The benchmark's window, or none (the run marked skipped) where no window can be opened.
std::unique_ptr<Window> OpenWindow(benchmark::State& state) {
    try {
        return std::make_unique<Window>();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return nullptr;
    }
}

void BM_IdleWindowFrame(benchmark::State& state) {
    std::unique_ptr<Window> window = OpenWindow(state);
    if (!window) return;
    window->stage->SetSkipUnchangedFrames(false);
    const double forced = MillisecondsPerFrame(*window, 60);
    window->whole = true;
    const double whole = MillisecondsPerFrame(*window, 60);
    window->whole = false;
    window->stage->SetSkipUnchangedFrames(true);
    window->Frame();
    for (auto _ : state)
        window->Frame();
    const double idle = MillisecondsPerFrame(*window, 60);
    state.counters["idle_ms"] = idle;
    state.counters["forced_draw_ms"] = forced;
    state.counters["forced_over_idle"] = idle > 0 ? forced / idle : 0;
    state.counters["whole_draw_ms"] = whole;
    state.counters["whole_over_idle"] = idle > 0 ? whole / idle : 0;
    state.counters["idle"] = window->stage->LastFrameIdle() ? 1 : 0;
}
BENCHMARK(BM_IdleWindowFrame)->Unit(benchmark::kMicrosecond);

void BM_ForcedDrawWindowFrame(benchmark::State& state) {
    std::unique_ptr<Window> window = OpenWindow(state);
    if (!window) return;
    window->stage->SetSkipUnchangedFrames(false);
    for (auto _ : state)
        window->Frame();
}
BENCHMARK(BM_ForcedDrawWindowFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
