#pragma once

#include "engine/input/InputEvent.h"
#include "engine/math/Vector2.h"
#include "game_rules/Vector2Int.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Velmora::scripts::AppShell {
class Application;
}

namespace engine {
class GameObject;
}

namespace Velmora::scripts::UI {

struct PlayScreen;

// A player made of pointer events, for demonstrations and screenshot runs: it waits until the
// game screen (Classic, or an Adventure level) waits for a move, picks the placement that
// clears the most lines (then leaves the fewest exposed edges), and drags that group there as
// a finger would — press on the slot, lift, glide to the cell, release — through the same
// input road as the mouse. At the end of a game it declines the revival (it asks for the video
// and closes it at once) and taps the result popup's way on: "Play Again" in Classic (and five
// stars when that opens the rating popup), "Next" (or "Continue") after a won level, "Retry"
// after a lost one. It reads the screen, never the save. Each turn it is offered is logged
// ("Autoplay - turn: placements P, score S, board B").
class Autoplay {
  public:
    struct Options {
        // Games to finish before Done() turns true.
        int Games = 1;
        // Frames between two pointer steps, so the motion is visible.
        int StepFrames = 4;
        // When set, a screenshot of the window is written here at each clear and each result.
        std::optional<std::filesystem::path> ScreenshotFolder;
        // When set, this Adventure level (adventure id, level id) is opened once start-up
        // has shown its first screen, and play goes on from level to level.
        std::optional<std::pair<int, int>> Adventure;
    };
    // "A:L" (two whole numbers above 0) to an adventure and level; none for other text.
    static std::optional<std::pair<int, int>> ParseAdventureLevel(std::string_view text);

    Autoplay(AppShell::Application& app, Options options);

    // After each frame. Sends at most one pointer event.
    void Step();
    bool Done() const { return gamesFinished_ >= options_.Games; }
    int Placements() const { return placements_; }
    // No move under way: the last drop was released and its frames have passed.
    bool Idle() const { return script_.empty() && wait_ == 0; }
    // The Classic screen is open and its game waits for the player's next move.
    static bool ClassicWaitsForPlayer();
    // The Adventure screen is open and its game waits for the player's next move.
    static bool AdventureWaitsForPlayer();

  private:
    bool OpenAdventure();
    bool PlanMove();
    bool PlanClassicFromHome();
    bool PlanRevival();
    bool PlanRate();
    bool PlanReplay();
    bool PlanAdventureResult();
    void TapButton(engine::GameObject& root, std::string_view name);
    void WatchAdventure();
    void LogTurn(const PlayScreen& screen);
    void Send(const engine::InputEvent& event);
    void Screenshot(const char* what);

    AppShell::Application& app_;
    Options options_;
    std::deque<engine::InputEvent> script_;
    int wait_ = 0;
    int placements_ = 0;
    int gamesFinished_ = 0;
    int shots_ = 0;
    int lastScore_ = 0;
    std::string lastTurn_;
    static constexpr int kResultPauseFrames = 45;
    bool resultSeen_ = false;
    bool replayTapped_ = false;
    bool adventureOpened_ = false;
    // What the Adventure screenshots have shown of the level under way.
    int bannerShots_ = 0;
    int flightFrames_ = 0;
    bool resultCounted_ = false;
    bool revivalSeen_ = false;
    bool revivalTapped_ = false;
    // The move under way: which slot, the cell its top-left shape cell goes to, and where the
    // pointer was after the lift.
    std::size_t pendingSlot_ = 0;
    GameLogic::Vector2Int pendingAnchor_;
    engine::Vector2 pendingLift_;
};

}  // namespace Velmora::scripts::UI
