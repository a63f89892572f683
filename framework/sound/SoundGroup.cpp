/*
 * Limits how many sounds of one group play at once and decides which one gives way to a new one.
 * The agents are created once in the constructor and never resized, so pointers to them stay good
 * as long as the group does. No one reports the end of a play; the methods ask the audio device
 * whenever they need to know if an agent is busy. TakeAgent returns a cleared agent, which the
 * caller fills in once its sound has started.
 */
#include "framework/sound/SoundGroup.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace GameFramework {

namespace {

bool IsUnitVolume(float volume) {
    return std::isfinite(volume) && volume >= 0.0f && volume <= 1.0f;
}

}  // namespace

SoundGroup::SoundGroup(std::string name, const SoundGroupSettings& settings)
    : name_(std::move(name)),
      avoidSamePriority_(settings.AvoidBeingReplacedBySamePriority),
      mute_(settings.Mute),
      volume_(settings.Volume) {
    // Must come before the resize, where a negative count would turn into a huge size. The
    // messages use name_ because the parameter has been moved from.
    if (settings.AgentCount < 1)
        throw std::invalid_argument("SoundGroup '" + name_ + "' - needs at least one agent");
    if (!IsUnitVolume(settings.Volume))
        throw std::invalid_argument("SoundGroup '" + name_ + "' - volume outside 0-1");
    agents_.resize(static_cast<std::size_t>(settings.AgentCount));
}

void SoundGroup::SetMute(bool mute, engine::AudioDevice& audio) {
    // Muting leaves volume_ alone and the plays running at zero, so unmuting restores them: group
    // volume 0.8 and play volume 0.5 give 0.4 again.
    mute_ = mute;
    ApplyVolume(audio);
}

void SoundGroup::SetVolume(float volume, engine::AudioDevice& audio) {
    if (!IsUnitVolume(volume))
        throw std::invalid_argument("SoundGroup '" + name_ + "' - volume outside 0-1");
    volume_ = volume;
    ApplyVolume(audio);
}

void SoundGroup::ApplyVolume(engine::AudioDevice& audio) {
    for (const Agent& agent : agents_)
        if (IsBusy(agent, audio))
            audio.SetVolume(agent.soundId, EffectiveVolume(agent.volumeInGroup));
}

bool SoundGroup::IsBusy(const Agent& agent, const engine::AudioDevice& audio) {
    // An agent keeps its serial id after its sound ends by itself, so the id alone does not prove
    // it is busy.
    return agent.serialId != 0 && audio.IsPlaying(agent.soundId);
}

SoundGroup::Agent* SoundGroup::TakeAgent(int priority, engine::AudioDevice& audio) {
    Agent* chosen = nullptr;
    for (Agent& agent : agents_) {
        if (!IsBusy(agent, audio)) {
            agent = Agent{};
            return &agent;
        }
        // Example: the agents hold priorities 5, 3 and 3, started in that order, and a play of
        // priority 4 arrives. The 5 is kept, and of the two 3s the earlier one is chosen.
        const bool replaceable =
            agent.priority < priority || (agent.priority == priority && !avoidSamePriority_);
        if (!replaceable) continue;
        if (chosen == nullptr || agent.priority < chosen->priority ||
            (agent.priority == chosen->priority && agent.startOrder < chosen->startOrder))
            chosen = &agent;
    }
    if (chosen != nullptr) {
        audio.Stop(chosen->soundId);
        *chosen = Agent{};
    }
    return chosen;
}

SoundGroup::Agent* SoundGroup::FindAgent(int serialId, const engine::AudioDevice& audio) {
    for (Agent& agent : agents_)
        if (agent.serialId == serialId && IsBusy(agent, audio)) return &agent;
    return nullptr;
}

int SoundGroup::PlayingCount(const engine::AudioDevice& audio) const {
    int count = 0;
    for (const Agent& agent : agents_)
        if (IsBusy(agent, audio)) ++count;
    return count;
}

void SoundGroup::StopAll(engine::AudioDevice& audio) {
    for (Agent& agent : agents_) {
        if (IsBusy(agent, audio)) audio.Stop(agent.soundId);
        agent = Agent{};
    }
}

}  // namespace GameFramework
