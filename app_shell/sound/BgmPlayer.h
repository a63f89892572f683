#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>

namespace Velmora::scripts::FrameworkComponents {

class SoundManagerComponent;

// The music of a game screen, started after a delay and stopped with the screen. Destroying
// the component (the screen's object) drops a pending start.
class BgmPlayer final : public engine::Component {
  public:
    // Without a sound service it uses GameEntry::SoundManager at each call (none: silent).
    explicit BgmPlayer(SoundManagerComponent* sound = nullptr) : sound_(sound) {}

    // Stop(), then the theme's music after `delay` seconds of clock time (at once for 0 or
    // less).
    void Play(float delay);
    // Drops a pending start and stops the music this player started.
    void Stop();
    void Pause();
    void Resume();

    std::int32_t SoundId() const { return soundId_; }
    bool IsPaused() const { return paused_; }
    bool IsStartPending() const { return pending_.has_value() && !pending_->IsCompleted(); }

  protected:
    void OnDestroy() override { pending_.reset(); }

  private:
    SoundManagerComponent* Sound() const;
    void StartMusic();
    engine::Task<void> StartAfter(double delaySeconds);

    SoundManagerComponent* sound_;
    std::int32_t soundId_ = 0;
    bool paused_ = false;
    std::optional<engine::Task<void>> pending_;
};

}  // namespace Velmora::scripts::FrameworkComponents
