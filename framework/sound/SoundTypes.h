#pragma once

namespace GameFramework {

// How one play sounds.
struct PlaySoundParams {
    // Seconds of the clip to skip: the game plays the end of a long sound when only a short
    // moment is left for it. Ignored by a looping play, which always starts at the beginning.
    float Time = 0.0f;
    bool Loop = false;
    // 0 to 1, times the group's volume.
    float VolumeInSoundGroup = 1.0f;
    // 0 is flat stereo, 1 fully placed in the scene. The game mixes every sound flat, so it is
    // only carried with the play (see SoundManager::GetSpatialBlend) for rows that set it.
    float SpatialBlend = 0.0f;
};

struct SoundGroupSettings {
    // How many of the group's plays may sound at once (1 or more).
    int AgentCount = 1;
    // When all agents are busy a play replaces the oldest of the lowest priority not above its
    // own; with this set, an equal priority does not replace (the first of a burst is kept).
    bool AvoidBeingReplacedBySamePriority = false;
    bool Mute = false;
    float Volume = 1.0f;
};

}  // namespace GameFramework
