// Frames drawn by SDL's software renderer into an offscreen window (SDL's dummy video driver),
// on the copy road (with copies kept as drawn, and without: SDL resampling every scaled copy
// each frame) and on the old geometry-only road, in the same run:
// - the real Classic screen mid-game, the game itself brought there by its scripted player;
// - a made-up frame of what that screen draws: two full-window backdrops (the second hides
//   the first), an 8 x 8 board of nine-sliced cells with pieces on half of them, three slots
//   of pieces, and labels, for a frame that does not change with the screen's art.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/support/ClassicMidGame.h"
#include "bench/support/KeptForTheRun.h"
#include "engine/platform/EngineHost.h"
#include "engine/platform/SdlDisplay.h"
#include "engine/render/RenderQueue.h"

namespace {

using engine::Color;
using engine::Vector2;

constexpr Vector2 kWindow{600, 1000};

std::shared_ptr<engine::Texture> Picture(engine::IRenderer& renderer, int w, int h,
                                         std::uint8_t alpha) {
    auto s = engine::Surface::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.SetPixel(x, y,
                       {static_cast<std::uint8_t>(x * 255 / w),
                        static_cast<std::uint8_t>(y * 255 / h), 120, alpha});
    return renderer.CreateTexture(s);
}

void Quad(engine::RenderQueue& q, const std::shared_ptr<engine::Texture>& t, float x, float y,
          float w, float h, Vector2 uvMin, Vector2 uvMax, Color c = Color::White()) {
    q.AddQuad(t, {Vector2{x, y}, Vector2{x, y + h}, Vector2{x + w, y + h}, Vector2{x + w, y}},
              uvMin, uvMax, c, std::nullopt);
}

// Nine quads of a 48-pixel sliced sprite at atlas texels [x0, x0 + 48) with 12-pixel borders.
void Sliced(engine::RenderQueue& q, const std::shared_ptr<engine::Texture>& atlas, float x, float y,
            float w, float h, int x0, Color c) {
    const float tw = static_cast<float>(atlas->Width()), th = static_cast<float>(atlas->Height());
    const float xs[4] = {x, x + 12, x + w - 12, x + w}, ys[4] = {y, y + 12, y + h - 12, y + h};
    const int us[4] = {x0, x0 + 12, x0 + 36, x0 + 48}, vs[4] = {48, 36, 12, 0};
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col)
            Quad(q, atlas, xs[col], ys[r], xs[col + 1] - xs[col], ys[r + 1] - ys[r],
                 {us[col] / tw, vs[r + 1] / th}, {us[col + 1] / tw, vs[r] / th}, c);
}

struct ClassicFrame {
    ClassicFrame() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        engine::DisplayOptions options;
        options.size = kWindow;
        options.softwareRenderer = true;
        display = std::make_unique<engine::SdlDisplay>(options);
        auto& r = display->Renderer();
        const auto backdrop = Picture(r, 1080, 1920, 255);
        const auto sky = Picture(r, 1080, 1920, 255);
        const auto atlas = Picture(r, 256, 64, 230);
        const auto label = Picture(r, 300, 60, 200);
        Quad(queue, backdrop, 0, 0, kWindow.x, kWindow.y, {0, 0}, {1, 1});
        Quad(queue, sky, 0, 0, kWindow.x, kWindow.y, {0, 0}, {1, 1});
        Sliced(queue, atlas, 30, 300, 540, 540, 0, Color(1, 1, 1, 0.9f));  // board frame
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const float px = 42 + x * 65.0f, py = 312 + y * 65.0f;
                Sliced(queue, atlas, px, py, 62, 62, 48, Color::White());
                if ((x + y) % 2 == 0) Sliced(queue, atlas, px, py, 62, 62, 96, Color::White());
            }
        for (int s = 0; s < 3; ++s)
            for (int i = 0; i < 4; ++i)
                Sliced(queue, atlas, 60 + s * 180.0f + i * 30.0f, 150, 28, 28, 96,
                       Color(1, 0.8f, 0.6f, 1));
        Quad(queue, label, 150, 880, 300, 60, {0, 0}, {1, 1});
        Quad(queue, label, 50, 950, 150, 30, {0, 0}, {1, 1}, Color(1, 0.9f, 0.4f, 1));
    }
    std::unique_ptr<engine::SdlDisplay> display;
    engine::RenderQueue queue;
};

ClassicFrame& Frame() {
    static ClassicFrame frame;
    return frame;
}

void Draw(benchmark::State& state, engine::SdlRenderer::DrawRoad road) {
    ClassicFrame& frame = Frame();
    auto& renderer = static_cast<engine::SdlRenderer&>(frame.display->Renderer());
    renderer.SetDrawRoad(road);
    for (auto _ : state) {
        // The whole frame, as if everything had changed since the last.
        renderer.InvalidateWindow();
        renderer.Render(frame.queue, Color(0, 0, 0, 1));
        // SDL batches; the frame is drawn once its commands have run.
        SDL_RenderFlush(renderer.Native());
    }
    state.counters["copied_quads"] = static_cast<double>(renderer.CopiedQuads());
    state.counters["hidden_triangles"] = static_cast<double>(renderer.HiddenTriangles());
    state.counters["textures_created"] = static_cast<double>(renderer.Stats().texturesCreated);
}

void BM_ClassicFrame_GeometryRoad(benchmark::State& state) {
    Draw(state, engine::SdlRenderer::DrawRoad::Geometry);
}
void BM_ClassicFrame_CopyRoad(benchmark::State& state) {
    Draw(state, engine::SdlRenderer::DrawRoad::Copy);
}

// --- the real screen

using bench_support::ClassicMidGame;
using bench_support::ServedGame;

ClassicMidGame* SoftwareGame(benchmark::State& state) {
    static ClassicMidGame& game =
        bench_support::MakeForTheRun<ClassicMidGame>(ServedGame::Display::SoftwareWindow);
    if (game.Ready()) return &game;
    state.SkipWithError("the Classic game never waited for a move");
    return nullptr;
}

// One frame as the window draws it when all of it changed: the scene into the queue, the
// queue into SDL's software renderer, every command run, the picture presented.
void DrawRealFrame(engine::Stage& stage, engine::SdlRenderer& renderer) {
    // Drawn whole: an unchanged frame would otherwise draw nothing.
    renderer.InvalidateWindow();
    stage.Renderer().Render(stage.GetScene());
    SDL_RenderFlush(renderer.Native());
    renderer.Present();
}

double RealFrameSeconds(engine::Stage& stage, engine::SdlRenderer& renderer,
                        engine::SdlRenderer::DrawRoad road, int frames) {
    renderer.SetDrawRoad(road);
    DrawRealFrame(stage, renderer);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        DrawRealFrame(stage, renderer);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

void DrawReal(benchmark::State& state, engine::SdlRenderer::DrawRoad road) {
    ClassicMidGame* const game = SoftwareGame(state);
    if (!game) return;
    engine::Stage& stage = game->App().Host().GetStage();
    auto& renderer = static_cast<engine::SdlRenderer&>(stage.Display().Renderer());
    // Both roads timed side by side in this run for the ratio, then the asked one measured.
    const double geometry =
        RealFrameSeconds(stage, renderer, engine::SdlRenderer::DrawRoad::Geometry, 20);
    // Copies resampled by SDL every frame, as before copies were kept as drawn.
    renderer.SetKeepCopies(false);
    const double afresh =
        RealFrameSeconds(stage, renderer, engine::SdlRenderer::DrawRoad::Copy, 20);
    renderer.SetKeepCopies(true);
    const double copy = RealFrameSeconds(stage, renderer, engine::SdlRenderer::DrawRoad::Copy, 20);
    renderer.SetDrawRoad(road);
    const auto texturesBefore = renderer.Stats().texturesCreated;
    for (auto _ : state)
        DrawRealFrame(stage, renderer);
    state.counters["geometry_road_ms"] = geometry * 1e3;
    state.counters["copy_road_ms"] = copy * 1e3;
    state.counters["speedup_vs_geometry"] = geometry / copy;
    state.counters["copies_resampled_ms"] = afresh * 1e3;
    state.counters["speedup_vs_resampled"] = afresh / copy;
    state.counters["kept_copies"] = static_cast<double>(renderer.KeptCopies());
    state.counters["copied_quads"] = static_cast<double>(renderer.CopiedQuads());
    state.counters["hidden_triangles"] = static_cast<double>(renderer.HiddenTriangles());
    state.counters["textures_created_while_drawing"] =
        static_cast<double>(renderer.Stats().texturesCreated - texturesBefore);
    state.counters["triangles"] = static_cast<double>(stage.Renderer().LastQueue().TriangleCount());
}

void BM_RealClassicScreen_GeometryRoad(benchmark::State& state) {
    DrawReal(state, engine::SdlRenderer::DrawRoad::Geometry);
}
void BM_RealClassicScreen_CopyRoad(benchmark::State& state) {
    DrawReal(state, engine::SdlRenderer::DrawRoad::Copy);
}

}  // namespace

BENCHMARK(BM_RealClassicScreen_GeometryRoad)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_RealClassicScreen_CopyRoad)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_ClassicFrame_GeometryRoad)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_ClassicFrame_CopyRoad)->Unit(benchmark::kMillisecond)->Repetitions(5);
