#include "engine/platform/EngineHost.h"

namespace engine {

EngineHost::EngineHost(const EngineOptions& options, const IClock* clock)
    : clock_(clock ? *clock : steadyClock_),
      headless_(options.display.headless),
      loop_(clock_),
      display_(CreateDisplay(options.display)),
      audio_(headless_ ? AudioDevice::OpenSilent(options.audio) : AudioDevice::Open(options.audio)),
      audioRegistration_(loop_.Register(*audio_)),
      stage_(*display_, loop_),
      tweens_(loop_) {}

}  // namespace engine
