/*
 * Takes one piece of music from a timed wait to playing, pausing and stopping. pending_ holds the
 * wait and a soundId_ above 0 marks a started track; Stop clears both. Play goes through Stop
 * first, so a second call replaces the earlier wait or track.
 */
#include "app_shell/sound/BgmPlayer.h"

#include "app_shell/entry/GameEntry.h"
#include "app_shell/sound/SoundManagerComponent.h"
#include "engine/async/Delay.h"
#include "engine/core/Log.h"

namespace Velmora::scripts::FrameworkComponents {

// Reads the global at each call rather than keeping it, so a service set or cleared later is
// noticed.
SoundManagerComponent* BgmPlayer::Sound() const {
    return sound_ != nullptr ? sound_ : GameEntry::SoundManager;
}

void BgmPlayer::Play(float delay) {
    Stop();
    if (delay <= 0.0f) {
        StartMusic();
        return;
    }
    engine::Log::Info("BgmPlayer - music in {0} s", delay);
    pending_.emplace(StartAfter(delay));
}

engine::Task<void> BgmPlayer::StartAfter(double delaySeconds) {
    // Unscaled time keeps the delay the same when the game's time scale is slowed or set to zero.
    co_await engine::DelayUnscaledSeconds(delaySeconds);
    StartMusic();
}

void BgmPlayer::StartMusic() {
    SoundManagerComponent* sound = Sound();
    soundId_ = sound != nullptr ? sound->PlayBgm(0) : 0;
    paused_ = false;
    // A fresh install keeps the music off until the player turns it on.
    if (soundId_ > 0)
        engine::Log::Info("BgmPlayer - music started");
    else
        engine::Log::Info("BgmPlayer - no music: switched off or no track for the theme");
}

void BgmPlayer::Stop() {
    // Destroying the waiting task withdraws its wait: the music never starts.
    pending_.reset();
    if (soundId_ > 0) {
        if (SoundManagerComponent* sound = Sound()) sound->StopSound(soundId_);
    }
    soundId_ = 0;
    paused_ = false;
}

void BgmPlayer::Pause() {
    // During the delay there is no id yet, so a pause then changes nothing and the music still
    // starts.
    if (soundId_ <= 0) return;
    if (SoundManagerComponent* sound = Sound()) sound->PauseSound(soundId_);
    paused_ = true;
}

void BgmPlayer::Resume() {
    if (soundId_ <= 0 || !paused_) return;
    if (SoundManagerComponent* sound = Sound()) sound->ResumeSound(soundId_);
    paused_ = false;
}

}  // namespace Velmora::scripts::FrameworkComponents
