#pragma once

#include "engine/core/CallbackList.h"

#include <functional>
#include <memory>

namespace engine {
class FrameLoop;
}

namespace GameFramework {

class SettingsStore;

// The application's own switches and life-cycle hooks: where resources come from in a
// development run, the frame pacing and game speed, a restart of the start-up, and what happens
// when the app is paused, resumed or quits.
//
// Pause and quit save the settings store first, so whatever the game changed in memory is on
// disk before the process may be killed. Restart and quit are requests: the application acts on
// them between frames, never inside the call that made them (a button's click, a procedure's
// update), so nothing running is torn down under its own feet.
//
// Main thread only.
class BaseComponent {
  public:
    static constexpr int kDefaultFrameRate = 60;
    static constexpr int kMaxFrameRate = 240;

    // Both are borrowed and may be null (tests): no time scale is applied, nothing is saved.
    BaseComponent(engine::FrameLoop* loop, SettingsStore* setting);
    BaseComponent(const BaseComponent&) = delete;
    BaseComponent& operator=(const BaseComponent&) = delete;

    // Resources straight from the project folders: start-up skips every version and
    // resource step.
    bool EditorResourceMode() const { return editorResourceMode_; }
    void SetEditorResourceMode(bool value) { editorResourceMode_ = value; }

    // Frames per second the windowed loop aims at; clamped into [1, kMaxFrameRate].
    int FrameRate() const { return frameRate_; }
    void SetFrameRate(int framesPerSecond);

    // The game's time scale. Negative or non-finite speeds are refused (false, logged).
    double GameSpeed() const { return gameSpeed_; }
    bool SetGameSpeed(double speed);
    bool IsGamePaused() const { return gameSpeed_ == 0.0; }
    // Speed 0, remembering the speed to come back to; ResumeGame restores it.
    void PauseGame();
    void ResumeGame();
    void ResetNormalGameSpeed() { SetGameSpeed(1.0); }

    // Asks for the start-up to run again from its launch step (a new theme, for instance).
    void Restart();
    bool RestartRequested() const { return restartRequested_; }
    // The application calls this when it begins the restart.
    void ClearRestartRequest() { restartRequested_ = false; }

    // The app went to the background (paused) or came back. Pausing saves the settings store
    // before the hooks run; a second pause in a row does nothing.
    void OnApplicationPause(bool paused);
    bool IsApplicationPaused() const { return applicationPaused_; }

    // Saves the settings store, runs the quit hooks once and asks the loop to end.
    void Quit();
    bool QuitRequested() const { return quitRequested_; }

    using Hook = engine::CallbackList<>;
    [[nodiscard]] Hook::Handle AddPauseHook(std::function<void()> hook);
    [[nodiscard]] Hook::Handle AddResumeHook(std::function<void()> hook);
    [[nodiscard]] Hook::Handle AddQuitHook(std::function<void()> hook);

  private:
    void SaveSettings(const char* why);

    engine::FrameLoop* loop_;
    SettingsStore* setting_;
    bool editorResourceMode_ = false;
    int frameRate_ = kDefaultFrameRate;
    double gameSpeed_ = 1.0;
    double speedBeforePause_ = 1.0;
    bool restartRequested_ = false;
    bool applicationPaused_ = false;
    bool quitRequested_ = false;
    std::shared_ptr<Hook> pauseHooks_ = Hook::Create();
    std::shared_ptr<Hook> resumeHooks_ = Hook::Create();
    std::shared_ptr<Hook> quitHooks_ = Hook::Create();
};

}  // namespace GameFramework
