#pragma once

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Velmora::scripts::UI {

class UIGameScoreTarget;
class UIGameTreasureCollect;

// The parts of the four Adventure result popups, built in code.
struct AdventureResultView {
    engine::Text* txtScore1 = nullptr;
    engine::Text* txtScore2 = nullptr;
    UIGameScoreTarget* scoreTarget = nullptr;
    UIGameTreasureCollect* treasureCollect = nullptr;
    engine::GameObject* objBtnNext = nullptr;
    engine::GameObject* objBtnContinue = nullptr;
    engine::Button* btnNext = nullptr;
    engine::Button* btnContinue = nullptr;
    engine::Button* btnRetry = nullptr;
    engine::Button* btnHome = nullptr;
    // Holds the bool "ShowButton": the button row pops up when it turns true.
    engine::Animator* popupAnimator = nullptr;
};

enum class AdventureResultKind { ScoreWin, CollectionWin, ScoreLose, CollectionLose };

AdventureResultView BuildAdventureResultView(engine::GameObject& root, AdventureResultKind kind);

}  // namespace Velmora::scripts::UI
