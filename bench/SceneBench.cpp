/*
 * Builds a game screen in memory, then times two operations on it: rendering the scene into a
 * queue and finding the object under a point. Drawing goes to a null renderer, so no window is
 * needed. Each benchmark makes its own screen before its loop, and neither advances the clock or
 * changes the scene while timing.
 */
#include <benchmark/benchmark.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/ManualClock.h"
#include "engine/input/EventSystem.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/SceneRenderer.h"
#include "engine/ui/Text.h"

namespace {

// A game screen's worth of graphics: an 8 x 8 board of cells with a piece on each, three
// slots of nine pieces, a score and a few labels, under a form canvas.
struct GameScreen {
    // Keep this order: members are initialised as declared, and the loop needs the clock, the
    // scene the loop, the scene renderer the renderer, and the events the scene.
    engine::ManualClock clock;
    engine::FrameLoop loop{clock};
    engine::Scene scene{loop};
    engine::NullRenderer renderer{{1080, 1920}};
    engine::SceneRenderer sceneRenderer{renderer};
    engine::EventSystem events{scene};

    GameScreen() {
        scene.SetScreenSize({1080, 1920});
        engine::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::CanvasScaler>();
        engine::GameObject& form = canvas.CreateChild("Form");
        form.Transform().Stretch();
        engine::Canvas& formCanvas = form.AddComponent<engine::Canvas>();
        formCanvas.SetOverrideSorting(true);
        formCanvas.SetSortingOrder(5000);
        engine::GameObject& board = form.CreateChild("Board");
        board.Transform().SetSizeDelta({936, 936});
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                engine::GameObject& cell = board.CreateChild("Cell");
                cell.Transform().SetSizeDelta({113, 113});
                // Subtracting 3.5 centres the grid: x runs from -409.5 to 409.5 in steps of 117.
                // Eight steps make the board's 936, and 113-wide cells leave gaps of 4.
                cell.Transform().SetAnchoredPosition({(x - 3.5f) * 117, (3.5f - y) * 117});
                cell.AddComponent<engine::Image>();
                // Not a raycast target, so the piece does not take hits meant for the cell under
                // it.
                cell.CreateChild("Piece").AddComponent<engine::Image>().SetRaycastTarget(false);
            }
        for (int s = 0; s < 3; ++s) {
            engine::GameObject& slot = form.CreateChild("Slot");
            // Gives x positions of -340, 0 and 340.
            slot.Transform().SetAnchoredPosition({(s - 1) * 340.0f, -700});
            slot.Transform().SetLocalScale({0.45f, 0.45f, 1});
            for (int i = 0; i < 9; ++i)
                slot.CreateChild("Piece").AddComponent<engine::Image>();
        }
        for (const char* label : {"Score 12 345", "Best 99 999", "Combo x3"}) {
            engine::GameObject& text = form.CreateChild(label);
            text.Transform().SetSizeDelta({600, 120});
            text.AddComponent<engine::Text>().SetText(label);
        }
    }
};

void BM_RenderGameScreen(benchmark::State& state) {
    GameScreen screen;
    for (auto _ : state) {
        screen.sceneRenderer.Render(screen.scene);
        benchmark::DoNotOptimize(screen.sceneRenderer.LastQueue().TriangleCount());
    }
    // Read after the loop, so it describes the last render. The screen holds 64 cells, 64 pieces
    // on them, 27 slot pieces and 3 labels, 158 graphics to compare it with.
    state.counters["draw_items"] =
        static_cast<double>(screen.sceneRenderer.LastQueue().Items().size());
}
BENCHMARK(BM_RenderGameScreen);

void BM_HitTestOverTheBoard(benchmark::State& state) {
    GameScreen screen;
    for (auto _ : state)
        benchmark::DoNotOptimize(screen.events.ObjectUnder({540 + 117, 960 - 117}));
}
BENCHMARK(BM_HitTestOverTheBoard);

}  // namespace
