#pragma once

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Velmora::scripts::UI {

// The parts of a Classic result popup that its logic drives, built in code: a dimmed screen,
// a panel with a header picture, the score and best labels, and the button row.
struct ClassicResultView {
    engine::Text* txtScore = nullptr;
    engine::Text* txtBestScore = nullptr;
    // The button row; it grows in when the popup's "ShowButton" turns true.
    engine::GameObject* objBtn = nullptr;
    engine::Button* btnPlay = nullptr;
    engine::Button* btnHome = nullptr;
    // On the popup's root: the bool "ShowButton".
    engine::Animator* popupAnimator = nullptr;
    // The header picture: the bool "newbest" and the trigger "Show".
    engine::Animator* spineAnimator = nullptr;
    // The record popup's fireworks, inactive until shown; null in the plain popup.
    engine::GameObject* fireworksParticleSystem = nullptr;
};

// Fills a popup's root (already stretched over the screen by the form base).
ClassicResultView BuildClassicResultView(engine::GameObject& root, bool newRecord);

}  // namespace Velmora::scripts::UI
