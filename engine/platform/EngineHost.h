#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/FrameTimes.h"
#include "engine/core/IClock.h"
#include "engine/core/SteadyClock.h"
#include "engine/platform/Display.h"
#include "engine/platform/Stage.h"
#include "engine/tween/TweenManager.h"

namespace engine {

struct EngineOptions {
    // headless: the headless display and the silent audio device, no SDL video or sound.
    DisplayOptions display{};
    AudioSettings audio{};
};

// Everything a running game stands on, made in the order each needs the one before and
// destroyed the other way round: the clock, the frame loop, the display (window and
// renderer), the audio device, the stage (scene, event system, scene renderer), the tween
// manager. Tweens go first, without running callbacks, so none writes into the scene as it
// is torn down; the scene goes before the display, so the textures it holds go before their
// renderer.
//
// One Frame, in this order:
//   1. input: the display's events, pointer and back key to the event system, resizes to the
//      scene;
//   2. the loop's tick: posted callbacks, coroutines and timers, then the updates phase by
//      phase: the game's components and services (and the audio device), tweens, animators,
//      particles;
//   3. draw: the scene into the renderer;
//   4. present.
// A window skips 3 and 4 on frames that would show what it shows already; headless draws
// every frame. Posts to the loop's queue wake a display that waits (WaitWhileIdle).
class EngineHost {
  public:
    // Reads time from `clock` when given (tests step a manual one), else the steady clock;
    // the clock must outlive the host. Throws std::runtime_error when a window cannot open.
    explicit EngineHost(const EngineOptions& options, const IClock* clock = nullptr);
    ~EngineHost();
    EngineHost(const EngineHost&) = delete;
    EngineHost& operator=(const EngineHost&) = delete;

    // One frame; false once the window was asked to close.
    bool Frame();
    // After an idle frame (Stage::LastFrameIdle), sleeps until input, a post from another
    // thread, the next timer or `cap`, whichever comes first; otherwise returns at once. The
    // cap bounds how late polling code (a component that checks something each frame) runs.
    void WaitWhileIdle(Duration cap);

    // Each frame's work on the wall clock, whatever clock the game reads.
    const FrameTimes& GetFrameTimes() const { return frameTimes_; }

    FrameLoop& Loop() { return loop_; }
    IDisplay& Display() { return *display_; }
    AudioDevice& Audio() { return *audio_; }
    Stage& GetStage() { return stage_; }
    Scene& GetScene() { return stage_.GetScene(); }
    EventSystem& Events() { return stage_.Events(); }
    tween::TweenManager& Tweens() { return tweens_; }
    bool IsHeadless() const { return headless_; }

  private:
    SteadyClock steadyClock_;
    const IClock& clock_;
    bool headless_;
    FrameLoop loop_;
    std::unique_ptr<IDisplay> display_;
    std::unique_ptr<AudioDevice> audio_;
    UpdateRegistration audioRegistration_;
    Stage stage_;
    tween::TweenManager tweens_;
    FrameTimes frameTimes_;
};

}  // namespace engine
