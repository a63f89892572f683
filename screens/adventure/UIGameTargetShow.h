#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "game_rules/GameConstant.h"
#include "game_rules/records/GameSnapshotData.h"
#include "game_rules/records/TreasureTargetList.h"

#include <chrono>
#include <functional>

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

namespace Velmora::scripts::UI {

class UIGameScoreTarget;
class UIGameTreasureCollect;

// The banner that opens a level: it shows the goal in the middle of the screen, and as it
// closes the goal flies into the screen's goal widget. Its show, its close and the fly-in are
// all driven from here, so the level's first set never waits for an animation event.
class UIGameTargetShow final : public engine::Component {
  public:
    static constexpr const char* ShowBool = "show";
    static constexpr double HideDelay = 0.5;
    static constexpr double CloseSeconds = 0.3;
    static constexpr auto ShowDuration = std::chrono::milliseconds(1500);
    static constexpr double FlyStagger = 0.1;

    // Builds the score label's flying copy on a fresh object, with that text.
    using ScoreCopyBuilder = std::function<void(engine::GameObject& root, const std::string& text)>;

    struct Parts {
        UIGameTreasureCollect* collect = nullptr;
        engine::GameObject* objScoreTarget = nullptr;
        engine::Text* txtScoreTarget = nullptr;
        engine::Animator* animator = nullptr;
        engine::GameObject* targetFlyContainer = nullptr;
        ScoreCopyBuilder scoreCopy;
    };
    void Bind(Parts parts) { parts_ = std::move(parts); }
    // The game screen's goal widgets, where the banner's goals fly.
    void SetUIGame(UIGameScoreTarget& score, UIGameTreasureCollect& collect) {
        gameScore_ = &score;
        gameCollect_ = &collect;
    }

    void SetScoreTarget(int score);
    void SetCollectionTarget(const GameLogic::TreasureTargetList& targets);
    Constant::GameConstant::WinCondition WinCondition() const { return winCondition_; }
    const Parts& GetParts() const { return parts_; }

    // Shows the banner; it starts closing after 0.5 s (the goal flies in then) and the task
    // ends 1.5 s after the start.
    engine::Task<void> Show(engine::CancellationToken token = {});
    void Hide();
    void PlayFlyAnimation();
    void OnCloseAnimationCompleted();
    // Flights the last fly-in started (its treasure goals).
    int StartedFlights() const { return startedFlights_; }

  protected:
    void OnDisable() override;

  private:
    Parts parts_;
    UIGameScoreTarget* gameScore_ = nullptr;
    UIGameTreasureCollect* gameCollect_ = nullptr;
    Constant::GameConstant::WinCondition winCondition_ =
        Constant::GameConstant::WinCondition::Score;
    int startedFlights_ = 0;
};

}  // namespace Velmora::scripts::UI
