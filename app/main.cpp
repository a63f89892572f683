// Velmora Blocks: the game in an SDL window, or headless with no window and no sound.
//   velmora_blocks [--headless] [--frames N] [--data-dir DIR] [--server URL] [--seed N]
#include "app_shell/application/Application.h"
#include "engine/core/FrameTimes.h"
#include "engine/core/Log.h"
#include "engine/platform/EngineHost.h"
#include "engine/platform/UserDataFolder.h"
#include "screens/app/Autoplay.h"
#include "screens/app/GameScreens.h"
#include "screens/debug/DebugSession.h"
#include "screens/editor/EditorSession.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace {

// The frames' own timings at exit: every frame, and the frames after start-up (the game as it
// is played), which the real-window measures read.
void ReportFrameTimes(Velmora::scripts::AppShell::Application& application) {
    const engine::FrameTimes& times = application.Host().GetFrameTimes();
    const auto ms = [](std::optional<engine::Duration> d) {
        // A missing measure prints as 0.00 ms.
        return d ? std::chrono::duration<double, std::milli>(*d).count() : 0.0;
    };
    // Zero when the application has no start-up record, so no frame is left out as start-up.
    const std::size_t startup = application.Startup() ? application.Startup()->Frames : 0;
    const auto longest = times.LongestOf(times.Count());
    // The min keeps the unsigned subtraction from wrapping: with 90 start-up frames, 600 frames in
    // all leave 510, and 40 frames leave 0 and not a huge number.
    engine::Log::Info(
        "Frame times - {0} frames: p50 {1:.2f} ms, p99 {2:.2f} ms, longest {3:.2f} ms; after "
        "start-up ({4} frames): p50 {5:.2f} ms, p99 {6:.2f} ms",
        times.Count(), ms(times.Percentile(0.5)), ms(times.Percentile(0.99)),
        ms(longest ? std::optional(longest->work) : std::nullopt),
        times.Count() - std::min(startup, times.Count()), ms(times.Percentile(0.5, startup)),
        ms(times.Percentile(0.99, startup)));
}

// Frames until the scripted player has finished its games (exit 0), the window closes, or the
// frame limit is reached first (exit 3: the games did not finish).
int RunAutoplay(Velmora::scripts::AppShell::Application& application, int games,
                std::optional<int> frames, const std::optional<std::string>& screenshots,
                std::optional<std::pair<int, int>> adventure, bool headless) {
    Velmora::scripts::UI::Autoplay::Options options;
    options.Games = games;
    options.Adventure = adventure;
    if (screenshots) {
        std::filesystem::create_directories(*screenshots);
        options.ScreenshotFolder = *screenshots;
    }
    Velmora::scripts::UI::Autoplay player(application, options);
    using Clock = std::chrono::steady_clock;
    // Deadline of the paced loop; a headless run skips the sleep and goes as fast as it can.
    auto next = Clock::now();
    for (int frame = 0; !frames || frame < *frames; ++frame) {
        // The application's frame comes first and the player acts after it; a false result ends
        // the loop before the player steps.
        if (!application.Frame()) break;
        player.Step();
        // Checked before the wait, so the last game ends the run without one more sleep.
        if (player.Done()) break;
        if (headless) continue;
        // The wait counts from the last deadline, so the frame's own work lies inside the 16.667
        // ms: after 5 ms of work about 11.7 ms are slept.
        next += std::chrono::microseconds(16'667);
        std::this_thread::sleep_until(next);
        // A frame of 40 ms ends about 23 ms past its deadline. Moving the deadline to now drops
        // that time; otherwise the next frames would run without a sleep to catch up.
        if (next < Clock::now()) next = Clock::now();
    }
    engine::Log::Info("Autoplay - {0} placement(s), {1}.", player.Placements(),
                      player.Done() ? "every game played" : "stopped before the games ended");
    // Asked again after the loop, because a closed window ends it too and then also gives 3.
    return player.Done() ? 0 : 3;
}

// The design tools step once a frame: the editor's screen and the debug panel.
int RunScreens(Velmora::scripts::AppShell::Application& application, std::optional<int> frames) {
    // The callback holds references to both sessions, so they have to live until Run returns.
    Velmora::GameEditor::scripts::EditorSession editor;
    Velmora::scripts::UI::DebugSession debug;
    return application.Run(frames, [&editor, &debug] {
        editor.Step();
        debug.Step();
        return false;
    });
}

// The editor's folder is a package folder as the content server lays it out; an empty one is
// filled from the package the build wrote, so the editor and the game have levels to start from.
bool PrepareEditorFolder(const std::filesystem::path& folder) {
    // Errors are collected here and not thrown, since main calls this outside its try block.
    std::error_code code;
    // The version file marks a filled folder: when it is there nothing is copied. A look-up that
    // fails counts as missing.
    if (std::filesystem::exists(folder / "Adventure.version", code)) return true;
    const std::filesystem::path built =
        std::filesystem::path(GAME_GENERATED_DATA_DIR) / "AdventurePack";
    std::filesystem::create_directories(folder, code);
    // With skip_existing a half-filled folder is completed and no file already in it is
    // overwritten.
    std::filesystem::copy(
        built, folder,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing,
        code);
    // Holds the result of the copy, which replaced that of create_directories; a folder that could
    // not be made fails the copy as well.
    if (code) {
        fmt::print(stderr, "velmora_blocks: {0} not made from {1}: {2}\n", folder.string(),
                   built.string(), code.message());
        return false;
    }
    return true;
}

}  // namespace

// Options are parsed and checked first, then the application is built and run. Of the exit codes,
// 1 stands for an exception, 2 for options or folders that cannot be used, and 3 comes from
// RunAutoplay.
int main(int argc, char** argv) {
    CLI::App app{"Velmora Blocks"};
    bool headless = false;
    bool softwareRenderer = false;
    bool alwaysDraw = false;
    bool frameReport = false;
    // The optionals stay empty when their option is not given, which is how the code below tells
    // an absent option from a value.
    std::optional<int> frames;
    std::optional<std::string> dataDir;
    std::optional<std::string> server;
    std::optional<std::uint64_t> seed;
    std::optional<int> autoplay;
    std::optional<std::string> screenshots;
    bool waveClear = false;
    std::optional<std::string> adventure;
    std::optional<std::string> editor;
    std::optional<std::string> adventureFolder;
    bool debug = false;
    app.add_flag("--headless", headless, "No window and no sound device");
    // PositiveNumber refuses 0 and below, so a limit, when given, allows at least one frame.
    app.add_option("--frames", frames, "Exit (code 0) after this many frames")
        ->check(CLI::PositiveNumber);
    app.add_option("--data-dir", dataDir,
                   "The player's data folder (default: the user's XDG data folder)");
    app.add_option("--server", server, "The content server, as http(s)://host:port");
    app.add_option("--seed", seed, "Seed of the block dealing, for repeatable games");
    app.add_flag("--software-renderer", softwareRenderer,
                 "Draw with SDL's software renderer (the same pixels on every machine)");
    app.add_flag("--always-draw", alwaysDraw,
                 "Draw every frame, also when nothing changed, instead of sleeping");
    app.add_flag("--frame-report", frameReport,
                 "Log the frames' own timings (median, 99th percentile) at exit");
    app.add_option("--autoplay", autoplay,
                   "Play this many Classic games with scripted pointer events, then exit")
        ->check(CLI::PositiveNumber);
    app.add_option("--screenshots", screenshots,
                   "With --autoplay: write a window screenshot at clears and results here");
    app.add_flag("--wave-clear", waveClear,
                 "Clear full lines cell by cell as a wave with a trail along each line");
    app.add_option("--adventure", adventure,
                   "With --autoplay: play Adventure levels from this one (ADVENTURE:LEVEL, "
                   "e.g. 1:1) instead of Classic games")
        ->check([](const std::string& text) {
            // CLI11 takes an empty string as valid and other text as the error message. Since a
            // bad level is refused here, the second parse before RunAutoplay works on a text that
            // has already passed.
            return Velmora::scripts::UI::Autoplay::ParseAdventureLevel(text)
                       ? std::string()
                       : std::string("expected ADVENTURE:LEVEL, two whole numbers above 0");
        });
    app.add_option("--editor", editor,
                   "Open the level editor on this package folder (made from the built package "
                   "when it has none); Play runs the level in the game");
    app.add_option("--adventure-folder", adventureFolder,
                   "Play the Adventure levels of this package folder (an editor folder) in place");
    app.add_flag("--debug", debug,
                 "Debug switch on: the debug panel (jump to a level, scores, popups) over the "
                 "screens");
    // Returns from main by itself on --help or a bad option, with CLI11's own exit code.
    CLI11_PARSE(app, argc, argv);
    // Has to come before the block below, which copies editor into adventureFolder; placed after
    // it, every --editor run would be refused.
    if (editor && adventureFolder) {
        fmt::print(stderr, "velmora_blocks: --editor already plays its own folder\n");
        return 2;
    }
    if (editor) {
        if (!PrepareEditorFolder(*editor)) return 2;
        // From here on the game and the editor share one folder.
        adventureFolder = editor;
    }
    // Only RunAutoplay reads the level, so without --autoplay the option would have no effect.
    if (adventure && !autoplay) {
        fmt::print(stderr, "velmora_blocks: --adventure needs --autoplay N\n");
        return 2;
    }

    const auto folder = engine::ResolveUserDataFolder(
        "velmora_blocks", dataDir ? std::optional<std::filesystem::path>(*dataDir) : std::nullopt);
    if (!folder) {
        fmt::print(stderr,
                   "velmora_blocks: no home folder for the player's data; pass "
                   "--data-dir DIR\n");
        return 2;
    }

    Velmora::scripts::AppShell::ApplicationOptions options;
    options.Headless = headless;
    options.SoftwareRenderer = softwareRenderer;
    options.AlwaysDraw = alwaysDraw;
    options.DataFolder = *folder;
    options.ShippedDataFolder = GAME_SHIPPED_DATA_DIR;
    options.GeneratedDataFolder = GAME_GENERATED_DATA_DIR;
    // Server and seed are passed on as optionals, so the application can tell when they were not
    // given.
    options.ServerAddress = server;
    options.Seed = seed;
    // Headless runs step a fixed 1/60 s a frame, so they repeat exactly.
    if (headless) options.FixedStep = std::chrono::microseconds(16'667);
    Velmora::scripts::UI::GameScreenOptions screenOptions;
    if (waveClear) screenOptions.LineClear = Velmora::scripts::UI::LineClearStyle::Wave;
    if (editor) screenOptions.EditorFolder = std::filesystem::path(*editor);
    screenOptions.Debug = debug;
    if (adventureFolder) options.AdventureFolder = std::filesystem::path(*adventureFolder);
    // Made from screenOptions, so its fields have to be set before this line.
    options.InstallComponents = Velmora::scripts::UI::GameScreensInstaller(screenOptions);
    // Covers both building and running the application: a standard exception from either is logged
    // and gives exit code 1.
    try {
        Velmora::scripts::AppShell::Application application(options);
        const int code =
            autoplay
                ? RunAutoplay(application, *autoplay, frames, screenshots,
                              adventure
                                  ? Velmora::scripts::UI::Autoplay::ParseAdventureLevel(*adventure)
                                  : std::nullopt,
                              headless)
                : RunScreens(application, frames);
        // Has to stay inside the try block, where the application and its timings still exist; an
        // exception during the run skips the report.
        if (frameReport) ReportFrameTimes(application);
        return code;
    } catch (const std::exception& e) {
        engine::Log::Error("velmora_blocks - {0}", e.what());
        return 1;
    }
}
