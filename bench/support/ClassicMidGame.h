#pragma once

#include <memory>

#include "app_shell/application/Application.h"
#include "bench/support/ServedGame.h"
#include "engine/scene/Scene.h"

namespace bench_support {

// The real game after a few placements of a seeded Classic game, waiting for the next move,
// reached by the scripted player on a fixed step.
class ClassicMidGame {
  public:
    explicit ClassicMidGame(ServedGame::Display display);
    ~ClassicMidGame();

    bool Ready() const { return ready_; }
    Velmora::scripts::AppShell::Application& App() { return *app_; }
    engine::Scene& Scene();

  private:
    ServedGame served_;
    std::unique_ptr<Velmora::scripts::AppShell::Application> app_;
    bool ready_ = false;
};

}  // namespace bench_support
