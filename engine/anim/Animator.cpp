/*
 * Plays one state at a time along the frame clock, firing its clip's events and following
 * transitions on the way. OnUpdate and Play go through AdvanceTo, which turns a clock time into a
 * delta; Advance turns that into clip time, dispatches events and moves on through TryTransition
 * and Enter. A handler may call back into the animator, so generation_ tells the interrupted code
 * that a state was entered meanwhile, and alive_ that the animator is gone.
 */
#include "engine/anim/Animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/CatchError.h"
#include "engine/core/DurationConversion.h"
#include "engine/core/Log.h"

namespace engine::anim {

namespace {

// Clips that end at once and lead into each other would otherwise go round for ever.
constexpr int kMaxStateChangesPerFrame = 64;
// A long frame over a short loop: past this many loops in one frame the events of the
// loops in between are skipped.
constexpr int kMaxLoopsPerFrame = 1000;

// Runs in the initializer list, so a faulty controller throws before names are resolved or the
// loop is told of the animator.
AnimatorController Validated(AnimatorController controller) {
    controller.Validate();
    return controller;
}

int IndexOfState(const AnimatorController& controller, std::string_view name) {
    const auto& states = controller.States();
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

Animator::Animator(FrameLoop& loop, AnimatorController controller, UpdatePhase phase)
    : controller_(Validated(std::move(controller))), loop_(loop), time_(loop.GetTime()) {
    const auto& parameters = controller_.Parameters();
    for (const auto& p : parameters)
        values_.push_back(!p.isTrigger && p.initial);
    for (const auto& t : controller_.Transitions()) {
        // IndexOfState also returns -1 for an unknown name, which would read as "any state" here;
        // Validate has ruled that out.
        Resolved r{t.from.empty() ? -1 : IndexOfState(controller_, t.from),
                   IndexOfState(controller_, t.to),
                   {},
                   t.atEnd,
                   t.toSelf};
        for (const auto& c : t.when) {
            // The pointer lies in the same vector as parameters, so the difference is the index
            // that values_ uses too.
            const auto* p = controller_.FindParameter(c.parameter);
            r.when.emplace_back(static_cast<int>(p - parameters.data()), c.kind);
        }
        transitions_.push_back(std::move(r));
    }
    lastTime_ = Now();
    Enter(0);
    registration_ = loop.Register(*this, phase);
}

Animator::~Animator() = default;

Duration Animator::Now() const {
    return unscaled_ ? time_.UnscaledElapsed() : time_.Elapsed();
}

int Animator::FindParameter(std::string_view name, bool trigger) const {
    const auto* p = controller_.FindParameter(name);
    if (!p) {
        Log::Warning("Animator - no parameter \"{0}\"", name);
        return -1;
    }
    if (p->isTrigger != trigger) {
        Log::Warning("Animator - parameter \"{0}\" is not a {1}", name,
                     trigger ? "trigger" : "bool");
        return -1;
    }
    return static_cast<int>(p - controller_.Parameters().data());
}

void Animator::MarkChanged() {
    // Keeps the time of the first change since the last update; later changes are applied together
    // with it.
    if (!changedAt_) changedAt_ = Now();
}

void Animator::SetTrigger(std::string_view name) {
    const int i = FindParameter(name, true);
    if (i < 0) return;
    values_[i] = true;
    MarkChanged();
}

void Animator::ResetTrigger(std::string_view name) {
    const int i = FindParameter(name, true);
    // No MarkChanged: a trigger condition needs the value set, so clearing one cannot make a
    // transition possible.
    if (i >= 0) values_[i] = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    const int i = FindParameter(name, false);
    if (i < 0 || values_[i] == value) return;
    values_[i] = value;
    MarkChanged();
}

bool Animator::GetBool(std::string_view name) const {
    const auto* p = controller_.FindParameter(name);
    return p && !p->isTrigger && values_[p - controller_.Parameters().data()];
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const auto* p = controller_.FindParameter(name);
    return p && p->isTrigger && values_[p - controller_.Parameters().data()];
}

bool Animator::Play(std::string_view state, Handler onComplete) {
    const int index = IndexOfState(controller_, state);
    if (index < 0) {
        Log::Warning("Animator - no state \"{0}\"", state);
        return false;
    }
    // Skipped inside a handler called by Advance: lastTime_ is already at the frame's time, and
    // advancing again would re-enter Advance.
    if (enabled_ && !advancing_) {
        // The state playing so far first plays up to now.
        const std::weak_ptr<bool> alive = alive_;
        AdvanceTo(Now());
        if (alive.expired()) return false;
    }
    // Enter clears onComplete_, so the new callback has to be stored after it.
    Enter(index);
    onComplete_ = std::move(onComplete);
    return true;
}

void Animator::On(std::string eventName, Handler handler) {
    if (handler) handlers_[std::move(eventName)].push_back(std::move(handler));
}

void Animator::SetSpeed(double speed) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(speed >= 0) || std::isinf(speed))
        throw std::invalid_argument(fmt::format("Animator - invalid speed:{0}", speed));
    speed_ = speed;
}

void Animator::SetEnabled(bool enabled) {
    // Moves the reference time up, so the span spent disabled is not played in one jump.
    if (enabled && !enabled_) lastTime_ = Now();
    enabled_ = enabled;
}

void Animator::SetUnscaled(bool unscaled) {
    if (unscaled == unscaled_) return;
    unscaled_ = unscaled;
    // The two clocks can be far apart, so both stored times restart on the new one; a delta across
    // clocks would be meaningless.
    lastTime_ = Now();
    if (changedAt_) changedAt_ = lastTime_;
}

std::string_view Animator::CurrentState() const {
    return Current().name;
}

double Animator::StateSeconds() const {
    return ToSeconds(stateTime_);
}

double Animator::NormalizedTime() const {
    const Duration length = Current().clip.Length();
    if (length <= Duration::zero()) return 1;
    return static_cast<double>(stateTime_.count()) / static_cast<double>(length.count());
}

void Animator::OnUpdate(const Time& time) {
    const Duration now = unscaled_ ? time.UnscaledElapsed() : time.Elapsed();
    const std::weak_ptr<bool> alive = alive_;
    // Example: last turn at 100 ms, a trigger set later in that frame, next turn at 116 ms. The
    // old state advances to 100, the transition is taken, and the new state plays 16 ms. Set at
    // 116 just before the turn, the old state plays those 16 ms and the new one starts at 0.
    if (changedAt_) {
        const Duration at = std::min(*changedAt_, now);
        changedAt_.reset();
        AdvanceTo(at);
        if (alive.expired()) return;
    }
    // Passing ended_ lets a clip resting at its end still take an atEnd transition whose
    // conditions come true later.
    TryTransition(ended_);
    AdvanceTo(now);
    if (alive.expired()) return;
    // A clip still playing moves the screen next frame; one played to its end rests.
    if (!ended_ && speed_ > 0) loop_.RequestFrame();
}

// Trigger and IsTrue both need a true value. An empty list holds, which leaves atEnd as the only
// gate.
bool Animator::Holds(const Resolved& t) const {
    return std::all_of(t.when.begin(), t.when.end(), [this](const auto& c) {
        const bool value = values_[c.first];
        return c.second == Condition::Kind::IsFalse ? !value : value;
    });
}

// Takes at most one transition: a first pass over those from any state, a second over those of the
// current state, each in the order added.
bool Animator::TryTransition(bool atEnd) {
    for (bool anyState : {true, false}) {
        for (const auto& t : transitions_) {
            if (anyState != (t.from < 0)) continue;
            if (!anyState && t.from != current_) continue;
            if (anyState && t.to == current_ && !t.toSelf) continue;
            if (t.atEnd && !atEnd) continue;
            if (!Holds(t)) continue;
            // Only the triggers of the transition taken are used up; those of rejected ones stay
            // set, and bools are never reset.
            for (const auto& c : t.when)
                if (c.second == Condition::Kind::Trigger) values_[c.first] = false;
            Enter(t.to);
            return true;
        }
    }
    return false;
}

void Animator::Enter(int state) {
    current_ = state;
    stateTime_ = Duration::zero();
    nextEvent_ = 0;
    ended_ = false;
    // Changes even when the same state is entered again, which comparing current_ would miss.
    ++generation_;
    onComplete_ = nullptr;
    const auto& clip = Current().clip;
    clip.Sample(clip.Length() <= Duration::zero() ? 1.0 : 0.0);
}

void Animator::AdvanceTo(Duration now) {
    // A parameter set while the animator was disabled dates from before it went on again.
    if (now < lastTime_) now = lastTime_;
    const Duration delta = now - lastTime_;
    // Set before any handler runs: when a handler switches state, the rest of the frame is dropped
    // and the new state starts at this time.
    lastTime_ = now;
    advancing_ = true;
    const std::weak_ptr<bool> alive = alive_;
    Advance(delta);
    if (!alive.expired()) advancing_ = false;
}

void Animator::Advance(Duration frameDelta) {
    for (int changes = 0;; ++changes) {
        if (changes > kMaxStateChangesPerFrame) {
            Log::Warning("Animator - more than {0} state changes in one frame; the rest waits",
                         kMaxStateChangesPerFrame);
            return;
        }
        if (ended_) return;
        const auto& state = Current();
        const auto& clip = state.clip;
        const Duration length = clip.Length();
        const double rate = speed_ * state.speed;
        const std::uint64_t generation = generation_;
        // In clip time. Example: at 90 ms of a 100 ms clip, a 20 ms frame at rate 2 gives 130 ms;
        // the 30 ms past the end go back through rest as 15 ms of frame time for the next state.
        Duration target = SaturatingAdd(stateTime_, Scale(frameDelta, rate));
        // What is left of the frame once the state hands over, in frame time.
        const auto rest = [rate](Duration clipTime) {
            return rate > 0 ? Scale(clipTime, 1 / rate) : Duration::zero();
        };

        // A looping clip without length cannot wrap, so it takes the path below and ends at once.
        if (clip.IsLooping() && length > Duration::zero()) {
            bool handedOver = false;
            for (int loops = 0; target >= length && !handedOver; ++loops) {
                if (loops == kMaxLoopsPerFrame) {
                    target %= length;
                    nextEvent_ = 0;
                    break;
                }
                // Each pass finishes one loop: its remaining events, then the wrap, then the atEnd
                // transitions. A target of 250 ms over a 100 ms clip makes two passes and leaves
                // 50 ms.
                if (!FireEventsUpTo(length)) return;
                target -= length;
                nextEvent_ = 0;
                if (TryTransition(true)) {
                    frameDelta = rest(target);
                    handedOver = true;
                }
            }
            if (handedOver) continue;
            if (!FireEventsUpTo(target)) return;
            stateTime_ = target;
            clip.Sample(static_cast<double>(target.count()) / static_cast<double>(length.count()));
            return;
        }

        if (target < length) {
            // Events go before the sample: if a handler enters another state, this clip must not
            // write its pose or time over the new one.
            if (!FireEventsUpTo(target)) return;
            stateTime_ = target;
            clip.Sample(static_cast<double>(target.count()) / static_cast<double>(length.count()));
            return;
        }
        if (!FireEventsUpTo(length)) return;
        stateTime_ = length;
        clip.Sample(1.0);
        ended_ = true;
        // Moved out first, so it runs once and a Play inside it can store a new callback without
        // destroying the one running.
        if (auto done = std::exchange(onComplete_, nullptr)) {
            // The order matters: generation_ may be read only once RunGuarded has reported that
            // the animator still exists.
            if (!RunGuarded(done, "completion callback") || generation != generation_) return;
        }
        if (!TryTransition(true)) return;
        frameDelta = rest(target - length);
    }
}

// Returns false when a handler destroyed the animator or entered a state; the caller must then
// return at once. Stops at the first later event, so it relies on the events being in time order.
bool Animator::FireEventsUpTo(Duration clipTime) {
    const auto& events = Current().clip.Events();
    const std::uint64_t generation = generation_;
    while (nextEvent_ < events.size() && events[nextEvent_].time <= clipTime) {
        const std::string& name = events[nextEvent_++].name;
        if (!Dispatch(name) || generation != generation_) return false;
    }
    return true;
}

// A handler that switches state does not stop the other handlers of the same event; only later
// events are dropped.
bool Animator::Dispatch(const std::string& name) {
    const auto it = handlers_.find(name);
    if (it == handlers_.end()) return true;
    // A copy: a handler may add handlers.
    const std::vector<Handler> handlers = it->second;
    for (const auto& handler : handlers)
        if (!RunGuarded(handler, name.c_str())) return false;
    return true;
}

// After false the animator no longer exists, so callers may not touch a member.
bool Animator::RunGuarded(const Handler& handler, const char* what) {
    const std::weak_ptr<bool> alive = alive_;
    if (auto error = CatchError(handler)) Log::Error("Animator - {0} failed: {1}", what, *error);
    return !alive.expired();
}

}  // namespace engine::anim
