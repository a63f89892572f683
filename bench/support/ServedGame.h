#pragma once

#include <filesystem>
#include <string>

#include "app_shell/application/Application.h"
#include "tools/content_server/ContentServer.h"

namespace bench_support {

// Where a benchmark's real game stands: the shipped content served on a loopback port, a
// player folder of its own (emptied when made and when gone), and the game's options pointing
// at both, with the build's generated art and the screens installed.
class ServedGame {
  public:
    enum class Display {
        Headless,        // the null renderer, no sound device
        SoftwareWindow,  // SDL's software renderer in a window of SDL's dummy video driver
    };

    ServedGame(std::string name, Display display);
    ~ServedGame();
    ServedGame(const ServedGame&) = delete;
    ServedGame& operator=(const ServedGame&) = delete;

    // A fresh copy each call: benchmarks change what they need.
    Velmora::scripts::AppShell::ApplicationOptions Options() const;

  private:
    std::filesystem::path folder_;
    Display display_;
    content_server::ContentServer server_;
};

}  // namespace bench_support
