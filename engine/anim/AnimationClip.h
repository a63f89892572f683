#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/IClock.h"
#include "engine/tween/KeyframeCurve.h"

namespace engine::anim {

// A named moment of a clip, handed to the animator's handlers of that name when the clip
// plays past it (the game's code reacts to "OnShowCompleted", "PlayFlyAnimation", ...).
struct AnimationEvent {
    Duration time;
    std::string name;
};

// An animation made in code: a length, tracks that set properties from the clip's normalised
// time (0 at its start, 1 at its end), and events at times of the clip. A clip of length 0
// shows its end at once.
class AnimationClip {
  public:
    using Track = std::function<void(double normalizedTime)>;

    AnimationClip() = default;
    // Throws std::invalid_argument for a NaN length; a negative one counts as 0.
    explicit AnimationClip(double seconds, bool looping = false);

    AnimationClip& AddTrack(Track track);
    template <class T>
    AnimationClip& AddCurve(std::function<void(T)> setter, tween::KeyframeCurve<T> curve) {
        return AddTrack([setter = std::move(setter), curve = std::move(curve)](double t) {
            setter(curve.Evaluate(t));
        });
    }
    // At a time of the clip in seconds, kept within its length; events of one time keep the
    // order they were added in.
    AnimationClip& AddEvent(double seconds, std::string name);

    Duration Length() const { return length_; }
    bool IsLooping() const { return looping_; }
    const std::vector<AnimationEvent>& Events() const { return events_; }

    void Sample(double normalizedTime) const;

  private:
    Duration length_{};
    bool looping_ = false;
    std::vector<Track> tracks_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine::anim
