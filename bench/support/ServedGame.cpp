/*
 * Starts a content server beside an emptied player folder, then hands out options that carry the
 * server's address and that folder. The destructor puts the default address back and deletes the
 * folder.
 */
#include "bench/support/ServedGame.h"

#include <chrono>
#include <cstdlib>
#include <system_error>

#include "app_shell/constant/AppConstant.h"
#include "screens/app/GameScreens.h"

namespace bench_support {

ServedGame::ServedGame(std::string name, Display display)
    : folder_(std::filesystem::temp_directory_path() / std::move(name)),
      display_(display),
      server_([] {
          content_server::ContentServerOptions options;
          options.ContentRoot = std::filesystem::path(GAME_SHIPPED_DATA_DIR) / "Content";
          options.AdventureRoot = std::filesystem::path(GAME_GENERATED_DATA_DIR) / "AdventurePack";
          return options;
      }()) {
    // Made before this object, so a static bench game that resets it on its way out finds it
    // still there.
    static_cast<void>(Velmora::scripts::Constant::AppConstant::ContentServerAddress());
    // With an error_code, remove_all reports a failure instead of throwing, so a folder that
    // cannot be deleted does not stop the run.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    if (display_ == Display::SoftwareWindow) {
        // An offscreen window: the same software drawing as on screen, with no display.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        // The last argument, 0, keeps a value already set in the environment, here and for the
        // video driver.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    server_.Start();
}

ServedGame::~ServedGame() {
    // The address is static and outlives this object, while server_ is destroyed right after this
    // body.
    Velmora::scripts::Constant::AppConstant::SetContentServerAddress(
        Velmora::scripts::Constant::AppConstant::DefaultContentServerAddress);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

Velmora::scripts::AppShell::ApplicationOptions ServedGame::Options() const {
    Velmora::scripts::AppShell::ApplicationOptions options;
    options.Headless = display_ == Display::Headless;
    options.SoftwareRenderer = display_ == Display::SoftwareWindow;
    options.DataFolder = folder_ / "player";
    options.ShippedDataFolder = GAME_SHIPPED_DATA_DIR;
    options.GeneratedDataFolder = GAME_GENERATED_DATA_DIR;
    options.ServerAddress = server_.BaseUrl();
    // A fixed seed, so that runs start from the same random sequence.
    options.Seed = 7;
    options.InstallComponents = Velmora::scripts::UI::InstallGameScreens;
    return options;
}

}  // namespace bench_support
