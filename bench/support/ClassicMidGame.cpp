/*
 * Plays a served game inside the constructor, one scripted step after each frame, until Classic
 * waits for a move.
 */
#include "bench/support/ClassicMidGame.h"

#include <chrono>

#include "engine/platform/EngineHost.h"
#include "screens/app/Autoplay.h"

namespace bench_support {

using Velmora::scripts::UI::Autoplay;

// Each display has its own folder name, so a headless and a software game never empty each other's
// folder.
ClassicMidGame::ClassicMidGame(ServedGame::Display display)
    : served_(display == ServedGame::Display::Headless ? "velmora-classic-frame-bench"
                                                       : "velmora-classic-software-bench",
              display) {
    auto options = served_.Options();
    options.FixedStep = std::chrono::microseconds(16'667);
    app_ = std::make_unique<Velmora::scripts::AppShell::Application>(options);
    Autoplay player(*app_, {});
    // At 16,667 microseconds a step, 20,000 frames are about 333 seconds of game time; running out
    // leaves ready_ false.
    for (int frame = 0; frame < 20'000; ++frame) {
        if (!app_->Frame()) break;
        player.Step();
        if (player.Placements() >= 6 && player.Idle() && Autoplay::ClassicWaitsForPlayer()) {
            ready_ = true;
            break;
        }
    }
}

ClassicMidGame::~ClassicMidGame() {
    // The game goes before its server and folder.
    app_.reset();
}

engine::Scene& ClassicMidGame::Scene() {
    return app_->Host().GetStage().GetScene();
}

}  // namespace bench_support
