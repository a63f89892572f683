/*
 * Builds tweens, keeps them in one list and moves their playheads from the frame loop. The factory
 * methods wrap their arguments in a tween object and pass it through Adopt, which stamps it with
 * the current frame times and appends it to the list. OnUpdate turns those stamps into positions,
 * then Compact drops entries that have ended or moved into a sequence. Entries are therefore not
 * all live: queries and kills filter out ended and nested tweens themselves. While updating_ is
 * set the list may grow but is not compacted, because OnUpdate walks it by index.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/CatchError.h"
#include "engine/core/Log.h"

namespace engine::tween {

namespace {

// A stack rather than one pointer, so managers made in tests may end in any order.
std::vector<TweenManager*>& ThreadManagers() {
    thread_local std::vector<TweenManager*> managers;
    return managers;
}

}  // namespace

TweenManager::TweenManager(FrameLoop& loop, std::uint64_t seed)
    : loop_(loop),
      time_(loop.GetTime()),
      random_(seed),
      registration_(loop.Register(*this, UpdatePhase::Tweens)) {
    // Pushed only after the members are built, so if registering with the loop throws, no pointer
    // to a half-made manager stays in the list.
    ThreadManagers().push_back(this);
}

TweenManager::~TweenManager() {
    auto& managers = ThreadManagers();
    // Removes this manager wherever it stands: with A made before B, ending A leaves B current,
    // and ending B makes A current again.
    managers.erase(std::remove(managers.begin(), managers.end(), this), managers.end());
    // Awaiters resume from here and may make tweens; those end too.
    while (!tweens_.empty()) {
        // Takes the list out before walking it, so a tween adopted by a resumed awaiter lands in
        // the new, empty list instead of growing the one being iterated. The outer loop then picks
        // it up.
        auto tweens = std::exchange(tweens_, {});
        for (const auto& tween : tweens)
            if (!tween->IsNested()) tween->Abandon();
    }
}

TweenManager& TweenManager::Current() {
    if (auto* manager = TryCurrent()) return *manager;
    throw std::logic_error("TweenManager - none on this thread");
}

TweenManager* TweenManager::TryCurrent() {
    const auto& managers = ThreadManagers();
    return managers.empty() ? nullptr : managers.back();
}

void TweenManager::Adopt(const std::shared_ptr<Tween>& tween) {
    // Both clocks are stamped because SetUnscaled may be called after this; StartTime picks the
    // matching one when asked.
    tween->SetStartTimes(time_.Elapsed(), time_.UnscaledElapsed());
    tweens_.push_back(tween);
}

ValueTweenHandle<float> TweenManager::ToAngle(std::function<float()> getter,
                                              std::function<void(float)> setter, float endDegrees,
                                              double seconds) {
    auto tween = std::make_shared<ValueTween<float>>(std::move(getter), std::move(setter),
                                                     endDegrees, FromSeconds(seconds));
    tween->SetShortestTurn(true);
    return Add<float>(std::move(tween));
}

MotionHandle TweenManager::Shake(std::function<Vector3()> getter,
                                 std::function<void(Vector3)> setter,
                                 const ShakeSettings& settings) {
    auto tween =
        std::make_shared<ShakeTween>(std::move(getter), std::move(setter), settings, random_);
    Adopt(tween);
    return MotionHandle(std::move(tween));
}

MotionHandle TweenManager::Shake(std::function<Vector2()> getter,
                                 std::function<void(Vector2)> setter,
                                 const ShakeSettings& settings) {
    // Checked before wrapping: the lambdas below are never empty, so a missing function would
    // otherwise surface only when the tween calls it.
    if (!getter || !setter) throw std::invalid_argument("ShakeTween - no getter or setter");
    return Shake([getter = std::move(getter)] { return Vector3(getter()); },
                 [setter = std::move(setter)](Vector3 v) { setter(v.XY()); }, settings);
}

MotionHandle TweenManager::Path(std::function<void(Vector3)> setter, std::vector<Vector3> waypoints,
                                double seconds, int samplesPerSegment) {
    auto tween = std::make_shared<PathTween>(
        std::move(setter), CatmullRomPath(std::move(waypoints), samplesPerSegment),
        FromSeconds(seconds));
    Adopt(tween);
    return MotionHandle(std::move(tween));
}

MotionHandle TweenManager::Path(std::function<void(Vector2)> setter,
                                const std::vector<Vector2>& waypoints, double seconds,
                                int samplesPerSegment) {
    // Has to be tested here, since the lambda passed on below hides an empty setter from the other
    // overload.
    if (!setter) throw std::invalid_argument("PathTween - no setter");
    std::vector<Vector3> points;
    points.reserve(waypoints.size());
    for (Vector2 p : waypoints)
        points.push_back(Vector3(p));
    return Path([setter = std::move(setter)](Vector3 v) { setter(v.XY()); }, std::move(points),
                seconds, samplesPerSegment);
}

SequenceHandle TweenManager::Sequence() {
    // Qualified because inside the class the plain name Sequence finds this method, not the type.
    auto sequence = std::make_shared<tween::Sequence>();
    Adopt(sequence);
    return SequenceHandle(std::move(sequence));
}

template <class F>
int TweenManager::KillWhere(F matches, bool complete) {
    int killed = 0;
    // Callbacks may add tweens (they are not killed here) or kill others.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto tween = tweens_[i];
        if (!tween->IsActive() || tween->IsNested() || !matches(*tween)) continue;
        tween->Kill(complete);
        ++killed;
    }
    // During an update, erasing would shift the entries under OnUpdate's index; it compacts by
    // itself once its loop is done.
    if (!updating_) Compact();
    return killed;
}

int TweenManager::Kill(const void* target, bool complete) {
    // Null is also what a tween holds until SetTarget is called, so it is not accepted as a target
    // to look for.
    if (target == nullptr) return 0;
    // Nested tweens are skipped as entries and reached through their sequence, so a sequence with
    // three matching pieces adds 1 to the result.
    return KillWhere([target](const Tween& t) { return t.Targets(target); }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const Tween&) { return true; }, complete);
}

bool TweenManager::IsTweening(const void* target) const {
    return target != nullptr && std::any_of(tweens_.begin(), tweens_.end(), [target](auto& t) {
               return t->IsActive() && !t->IsNested() && t->Targets(target);
           });
}

std::size_t TweenManager::Count() const {
    // The list size would be too high, as ended and newly nested tweens stay listed until the next
    // Compact.
    return static_cast<std::size_t>(std::count_if(
        tweens_.begin(), tweens_.end(), [](auto& t) { return t->IsActive() && !t->IsNested(); }));
}

void TweenManager::OnUpdate(const Time& time) {
    // A second pass would end by compacting the list while the outer one still indexes it.
    if (updating_) throw std::logic_error("TweenManager - OnUpdate is not reentrant");
    updating_ = true;
    // Indexes: callbacks may make tweens, which wait for the next frame, and grow the list.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A plain pointer is enough: growing the list moves the shared pointers, not the tweens,
        // and nothing is erased while updating_ is set.
        Tween* tween = tweens_[i].get();
        if (!tween->IsActive() || tween->IsNested()) continue;
        // The frame time must come from the same clock as StartTime. A tween made at 2 s with a
        // 0.5 s delay and a 1 s loop is at position 0.5 s in the frame at 2.5 s, where it begins,
        // and at its end, 1.5 s, in the frame at 3.5 s.
        const Duration now = tween->IsUnscaled() ? time.UnscaledElapsed() : time.Elapsed();
        if (auto error = CatchError([&] { tween->GotoPosition(now - tween->StartTime()); })) {
            // It would fail again every frame.
            Log::Error("Tween - update failed, tween killed: {0}", *error);
            tween->Kill(false);
        }
    }
    updating_ = false;
    Compact();
    // A tween still waiting or playing moves the screen again soon, even while its delay
    // leaves this frame's picture as it was.
    if (std::any_of(tweens_.begin(), tweens_.end(),
                    [](const std::shared_ptr<Tween>& t) { return t->IsActive(); }))
        loop_.RequestFrame();
}

void TweenManager::Compact() {
    // A nested tween leaves the list with its accessors and callbacks intact, since its sequence
    // goes on playing it; only an ended top-level tween has them released.
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) {
        if (t->IsNested()) return true;
        // One still moving has a setter or callback running: let go of it next time.
        if (t->IsActive() || t->IsMoving()) return false;
        t->ReleaseCaptures();
        return true;
    });
}

}  // namespace engine::tween
