#pragma once

#include "engine/audio/AudioDevice.h"
#include "framework/sound/SoundTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace GameFramework {

// One group's agents: the plays it may have sounding at once, and which one a new play
// takes. The device decides when a play has ended; an agent whose play has ended is free.
class SoundGroup {
  public:
    struct Agent {
        int serialId = 0;  // 0: free
        engine::SoundId soundId = engine::kNoSound;
        int priority = 0;
        std::uint64_t startOrder = 0;
        float volumeInGroup = 1.0f;
        float spatialBlend = 0.0f;
    };

    // Throws std::invalid_argument for fewer than one agent or a volume outside 0-1.
    SoundGroup(std::string name, const SoundGroupSettings& settings);

    const std::string& Name() const { return name_; }
    int AgentCount() const { return static_cast<int>(agents_.size()); }
    bool AvoidBeingReplacedBySamePriority() const { return avoidSamePriority_; }
    bool Mute() const { return mute_; }
    float Volume() const { return volume_; }
    // Both apply at once to what the group has sounding.
    void SetMute(bool mute, engine::AudioDevice& audio);
    void SetVolume(float volume, engine::AudioDevice& audio);

    // The loudness a play of volumeInGroup has in this group now.
    float EffectiveVolume(float volumeInGroup) const {
        return mute_ ? 0.0f : volume_ * volumeInGroup;
    }

    // The agent a play of `priority` goes to: a free one first, else the oldest of the lowest
    // priority it may replace (whose play it stops). None when every agent is kept.
    Agent* TakeAgent(int priority, engine::AudioDevice& audio);
    Agent* FindAgent(int serialId, const engine::AudioDevice& audio);
    // Plays sounding (paused ones included).
    int PlayingCount(const engine::AudioDevice& audio) const;
    void StopAll(engine::AudioDevice& audio);

  private:
    static bool IsBusy(const Agent& agent, const engine::AudioDevice& audio);
    void ApplyVolume(engine::AudioDevice& audio);

    std::string name_;
    std::vector<Agent> agents_;
    bool avoidSamePriority_;
    bool mute_;
    float volume_;
};

}  // namespace GameFramework
