/*
 * Stores a clip's tracks and its time-ordered events, and samples by passing one normalised time
 * to every track.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/core/DurationConversion.h"

namespace engine::anim {

AnimationClip::AnimationClip(double seconds, bool looping)
    : length_(std::max(FromSeconds(seconds), Duration::zero())), looping_(looping) {}

AnimationClip& AnimationClip::AddTrack(Track track) {
    // An empty function is dropped here, because calling it in Sample would throw.
    if (track) tracks_.push_back(std::move(track));
    return *this;
}

AnimationClip& AnimationClip::AddEvent(double seconds, std::string name) {
    const Duration at = std::clamp(FromSeconds(seconds), Duration::zero(), length_);
    const auto after =
        std::upper_bound(events_.begin(), events_.end(), at,
                         [](Duration t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(after, AnimationEvent{at, std::move(name)});
    return *this;
}

void AnimationClip::Sample(double normalizedTime) const {
    for (const auto& track : tracks_)
        track(normalizedTime);
}

}  // namespace engine::anim
