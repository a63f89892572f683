// Velmora Blocks: the game in an SDL window, or headless with no window and no sound.
//   velmora_blocks [--headless] [--frames N] [--data-dir DIR] [--server URL] [--seed N]
#include "app_shell/application/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/UserDataFolder.h"
#include "screens/app/GameScreens.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>

int main(int argc, char** argv) {
    CLI::App app{"Velmora Blocks"};
    bool headless = false;
    bool softwareRenderer = false;
    std::optional<int> frames;
    std::optional<std::string> dataDir;
    std::optional<std::string> server;
    std::optional<std::uint64_t> seed;
    app.add_flag("--headless", headless, "No window and no sound device");
    app.add_option("--frames", frames, "Exit (code 0) after this many frames")
        ->check(CLI::PositiveNumber);
    app.add_option("--data-dir", dataDir,
                   "The player's data folder (default: the user's XDG data folder)");
    app.add_option("--server", server, "The content server, as http(s)://host:port");
    app.add_option("--seed", seed, "Seed of the block dealing, for repeatable games");
    app.add_flag("--software-renderer", softwareRenderer,
                 "Draw with SDL's software renderer (the same pixels on every machine)");
    CLI11_PARSE(app, argc, argv);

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
    options.DataFolder = *folder;
    options.ShippedDataFolder = GAME_SHIPPED_DATA_DIR;
    options.GeneratedDataFolder = GAME_GENERATED_DATA_DIR;
    options.ServerAddress = server;
    options.Seed = seed;
    // Headless runs step a fixed 1/60 s a frame, so they repeat exactly.
    if (headless) options.FixedStep = std::chrono::microseconds(16'667);
    options.InstallComponents = Velmora::scripts::UI::InstallGameScreens;
    try {
        Velmora::scripts::AppShell::Application application(options);
        return application.Run(frames);
    } catch (const std::exception& e) {
        engine::Log::Error("velmora_blocks - {0}", e.what());
        return 1;
    }
}
