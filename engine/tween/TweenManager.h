#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/DurationConversion.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/IUpdatable.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTween.h"

namespace engine::tween {

// Makes the game's tweens and moves them once a frame, in the frame loop's tween phase (after
// the game's own updates).
// A tween is measured from the time of the frame it was made in (scaled time, or the clock
// with SetUnscaled): made in a frame at time t, it shows position now - t in every later
// frame, and in the same frame too when it was made before the manager's turn in it. So a
// tween of d seconds completes in the first frame whose time is t + delay + d or later, the
// frame in which Delay(delay + d) started at t would resume. Setting a tween up right after
// making it is always in time.
//
// The manager made last on a thread, and still alive, is that thread's current one.
// Destroying it ends every tween without running callbacks; awaiters get TaskCanceled.
// Main thread only, like the loop.
class TweenManager final : public IUpdatable {
  public:
    static constexpr std::uint64_t kDefaultSeed = 0x7e3e5eedULL;

    explicit TweenManager(FrameLoop& loop, std::uint64_t seed = kDefaultSeed);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Throws std::logic_error when this thread has none.
    static TweenManager& Current();
    static TweenManager* TryCurrent();

    // From the property's value when the tween begins to end. Durations of 0 or less set the
    // end on the manager's next turn; a NaN duration throws std::invalid_argument.
    template <class T>
    ValueTweenHandle<T> To(std::function<T()> getter, std::function<void(T)> setter, T end,
                           double seconds) {
        return Add<T>(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end,
                                                      FromSeconds(seconds)));
    }
    // From a given start, whatever the property holds.
    template <class T>
    ValueTweenHandle<T> FromTo(std::function<void(T)> setter, T from, T end, double seconds) {
        auto tween =
            std::make_shared<ValueTween<T>>(nullptr, std::move(setter), end, FromSeconds(seconds));
        tween->SetFrom(from);
        return Add<T>(std::move(tween));
    }
    // An angle in degrees, turning the short way round.
    ValueTweenHandle<float> ToAngle(std::function<float()> getter,
                                    std::function<void(float)> setter, float endDegrees,
                                    double seconds);

    MotionHandle Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       const ShakeSettings& settings);
    MotionHandle Shake(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                       const ShakeSettings& settings);

    // Along a Catmull-Rom curve from the first waypoint to the last.
    MotionHandle Path(std::function<void(Vector3)> setter, std::vector<Vector3> waypoints,
                      double seconds, int samplesPerSegment = 10);
    MotionHandle Path(std::function<void(Vector2)> setter, const std::vector<Vector2>& waypoints,
                      double seconds, int samplesPerSegment = 10);

    SequenceHandle Sequence();

    // Kills every tween set on the target, and every sequence holding one; the number killed.
    int Kill(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const void* target) const;
    // Live top-level tweens and sequences.
    std::size_t Count() const;

    Random& GetRandom() { return random_; }

    void OnUpdate(const Time& time) override;

  private:
    template <class T>
    ValueTweenHandle<T> Add(std::shared_ptr<ValueTween<T>> tween) {
        Adopt(tween);
        return ValueTweenHandle<T>(std::move(tween));
    }
    void Adopt(const std::shared_ptr<Tween>& tween);
    template <class F>
    int KillWhere(F matches, bool complete);
    void Compact();

    FrameLoop& loop_;
    const Time& time_;
    Random random_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    bool updating_ = false;
    UpdateRegistration registration_;
};

}  // namespace engine::tween
