// The engine demo: a board to drop block faces on, in a window or headless.
//   engine_demo [--headless] [--frames N] [--script] [--screenshot out.png] [--sounds DIR]
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <optional>

#include "engine/core/ManualClock.h"
#include "engine/platform/EngineHost.h"
#include "engine/scene/RectTransform.h"
#include "tools/engine_demo/DemoBoard.h"
#include "tools/engine_demo/DemoScript.h"

namespace {

// Positions come from the live transforms, so a run stopped mid-flight prints where a face is, not
// where it is heading.
void PrintFaces(const demo::DemoBoard& board) {
    for (int i = 0; i < demo::DemoBoard::kFaceCount; ++i) {
        const engine::Vector2 at = board.Face(i).Transform().Position().XY();
        const auto cell = board.CellOf(i);
        if (cell)
            fmt::print("face {0} cell ({1}, {2}) at ({3}, {4})\n", i, cell->x, cell->y, at.x, at.y);
        else
            fmt::print("face {0} in the tray at ({1}, {2})\n", i, at.x, at.y);
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Engine demo: drag block faces onto the board"};
    bool headless = false;
    bool scripted = false;
    int frames = 0;
    std::string screenshot;
    std::string sounds = DEMO_SOUNDS_DIR;
    app.add_flag("--headless", headless, "No window and no sound output");
    app.add_flag("--script", scripted, "Play two scripted drags, then stop");
    app.add_option("--frames", frames, "Stop after this many frames (0: run until closed)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--screenshot", screenshot, "Save the last frame as a PNG");
    app.add_option("--sounds", sounds, "Folder of the generated WAV sounds");
    // Returns from main on a bad argument or --help, so no host is created in those cases.
    CLI11_PARSE(app, argc, argv);

    engine::EngineOptions options;
    options.display.headless = headless;
    options.display.title = "Engine demo";
    // The same pixels on every machine for screenshots.
    options.display.softwareRenderer = !screenshot.empty();
    // Headless and scripted runs step a fixed 1/60 s a frame, so they repeat exactly.
    const bool fixedStep = headless || scripted;
    // Declared before the host, which is given its address, so the clock is destroyed after it.
    // The board and the script follow for the same reason: each refers to the one before.
    engine::ManualClock clock;
    engine::EngineHost host(options, fixedStep ? &clock : nullptr);
    demo::DemoBoard board(host, sounds);
    std::optional<demo::DemoScript> script;
    if (scripted) script.emplace(board);

    // 0 means no limit. An explicit --frames wins over the script's own length, which is 6 + 40 *
    // 1 + 20 + 1 + 28 = 95 for two drags. The second release comes at frame 67, so --frames 50
    // would stop too early and the landing check below would fail.
    int lastFrame = frames;
    if (script && lastFrame == 0) lastFrame = script->LastFrame();
    // With no window to close, an unlimited headless run would have nothing to end it.
    if (headless && lastFrame == 0) lastFrame = 1;
    for (int frame = 0; lastFrame == 0 || frame < lastFrame; ++frame) {
        // Time moves before the events and the frame, so frame 0 already gets a full step.
        if (fixedStep) clock.Advance(std::chrono::microseconds(16667));
        if (script)
            for (const auto& event : script->EventsFor(frame))
                host.Events().Dispatch(event);
        if (!host.Frame()) break;
    }

    if (!screenshot.empty() && !engine::SaveScreenshot(host.Display().Renderer(), screenshot) &&
        !headless)
        return 1;
    PrintFaces(board);
    if (script) {
        // The check compares positions exactly, so a face still easing into its cell counts as a
        // miss and the exit code is 1.
        if (!script->AllLanded()) {
            fmt::print("script: a face missed its cell\n");
            return 1;
        }
        fmt::print("script: every face landed\n");
    }
    return 0;
}
