/*
 * Builds the engine's parts around one clock and loop, then runs timed frames and sleeps between
 * idle ones.
 */
#include "engine/platform/EngineHost.h"

#include <algorithm>
#include <chrono>

namespace engine {

EngineHost::EngineHost(const EngineOptions& options, const IClock* clock)
    : clock_(clock ? *clock : steadyClock_),
      headless_(options.display.headless),
      loop_(clock_),
      display_(CreateDisplay(options.display)),
      audio_(headless_ ? AudioDevice::OpenSilent(options.audio) : AudioDevice::Open(options.audio)),
      audioRegistration_(loop_.Register(*audio_)),
      stage_(*display_, loop_),
      tweens_(loop_) {
    stage_.SetSkipUnchangedFrames(!headless_);
    loop_.Queue()->SetWakeHandler([display = display_.get()] { display->Wake(); });
}

// The handler holds a raw display pointer, and this body runs before any member is destroyed, so
// it is removed while the display still exists.
EngineHost::~EngineHost() {
    // Workers may outlive the display; their posts stop reaching it here.
    loop_.Queue()->SetWakeHandler({});
}

bool EngineHost::Frame() {
    const auto start = std::chrono::steady_clock::now();
    const bool open = stage_.Frame();
    frameTimes_.Add(std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - start));
    return open;
}

void EngineHost::WaitWhileIdle(Duration cap) {
    if (!stage_.LastFrameIdle()) return;
    // With a timer due in 5 ms and a cap of 100 ms the wait is 5 ms; with no timer it is the cap.
    const auto timer = loop_.TimeToNextTimer();
    display_->WaitForEvent(timer ? std::min(*timer, cap) : cap);
}

}  // namespace engine
