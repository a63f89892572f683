/*
 * Holds the application's speed, frame rate and life-cycle flags, and runs the hooks that go with
 * them. A paused game is simply a game speed of zero, so PauseGame and ResumeGame both go through
 * SetGameSpeed, while the application's own pause is a separate flag that leaves the speed alone.
 */
#include "framework/base/BaseComponent.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "framework/settings/SettingsStore.h"

#include <algorithm>
#include <cmath>

namespace GameFramework {

BaseComponent::BaseComponent(engine::FrameLoop* loop, SettingsStore* setting)
    : loop_(loop), setting_(setting) {}

void BaseComponent::SetFrameRate(int framesPerSecond) {
    frameRate_ = std::clamp(framesPerSecond, 1, kMaxFrameRate);
}

bool BaseComponent::SetGameSpeed(double speed) {
    // NaN compares false with everything, so the sign test alone would let it through.
    if (!std::isfinite(speed) || speed < 0) {
        engine::Log::Error("BaseComponent - Game speed {0} refused.", speed);
        return false;
    }
    gameSpeed_ = speed;
    if (loop_ != nullptr) loop_->SetTimeScale(speed);
    return true;
}

void BaseComponent::PauseGame() {
    // Without this a second pause would remember 0 as the speed to come back to.
    if (IsGamePaused()) return;
    speedBeforePause_ = gameSpeed_;
    SetGameSpeed(0.0);
}

void BaseComponent::ResumeGame() {
    if (!IsGamePaused()) return;
    SetGameSpeed(speedBeforePause_ > 0 ? speedBeforePause_ : 1.0);
}

void BaseComponent::Restart() {
    engine::Log::Info("BaseComponent - Restart requested.");
    restartRequested_ = true;
}

void BaseComponent::OnApplicationPause(bool paused) {
    if (paused == applicationPaused_) return;
    // Set before the hooks run, so they already see the new state.
    applicationPaused_ = paused;
    if (paused) {
        SaveSettings("pause");
        pauseHooks_->Invoke("BaseComponent pause");
    } else {
        resumeHooks_->Invoke("BaseComponent resume");
    }
}

void BaseComponent::Quit() {
    if (quitRequested_) return;
    // Set first, so a hook that calls Quit again returns at once instead of running the hooks
    // twice.
    quitRequested_ = true;
    SaveSettings("quit");
    quitHooks_->Invoke("BaseComponent quit");
}

BaseComponent::Hook::Handle BaseComponent::AddPauseHook(std::function<void()> hook) {
    return pauseHooks_->Add(std::move(hook));
}

BaseComponent::Hook::Handle BaseComponent::AddResumeHook(std::function<void()> hook) {
    return resumeHooks_->Add(std::move(hook));
}

BaseComponent::Hook::Handle BaseComponent::AddQuitHook(std::function<void()> hook) {
    return quitHooks_->Add(std::move(hook));
}

// A failed save is only logged; the pause or quit hooks still run after it.
void BaseComponent::SaveSettings(const char* why) {
    // The store logs its own reason when the file cannot be written.
    if (setting_ != nullptr && !setting_->Save())
        engine::Log::Error("BaseComponent - Settings not saved on {0}.", why);
}

}  // namespace GameFramework
