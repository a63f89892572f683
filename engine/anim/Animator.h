#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/IUpdatable.h"
#include "engine/core/Time.h"

namespace engine::anim {

// Plays the states of a controller, one at a time, as one of the frame loop's updatables.
//
// Time: a state is measured from the frame time it was entered at, in scaled time unless
// SetUnscaled. Parameters set in a frame are looked at in the animator's next turn, all
// together (so the order of SetBool and SetTrigger within a frame does not matter), as of
// that frame's time: the state they lead to starts then. Play switches at once.
//
// Events: each fires once when the clip's time passes it, in time order, also when one long
// frame passes several of them, runs a clip to its end and through states that follow at its
// end (the time left over carries on into them), or passes several loops of a looping clip.
// A clip that plays to its end shows its end before the next state starts.
//
// Handlers and completion callbacks may set parameters, play states or destroy the animator;
// whatever the animator was doing stops there. Tracks must not destroy it. Exceptions from
// handlers and callbacks are logged.
class Animator final : public IUpdatable {
  public:
    using Handler = std::function<void()>;

    // Throws what AnimatorController::Validate throws.
    Animator(FrameLoop& loop, AnimatorController controller,
             UpdatePhase phase = UpdatePhase::Update);
    ~Animator() override;
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;

    // An unknown name, or a bool set as a trigger and the other way round, is logged and
    // changes nothing.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    bool IsTriggerSet(std::string_view name) const;

    // Starts the state from its beginning now; onComplete runs once if this play reaches the
    // end of the clip (never for a looping clip, not when another state comes first). False,
    // logged, for an unknown state.
    bool Play(std::string_view state, Handler onComplete = {});

    // Handlers of an event name, run in the order added.
    void On(std::string eventName, Handler handler);

    // Multiplies every state's speed; throws std::invalid_argument when negative or NaN.
    void SetSpeed(double speed);
    double Speed() const { return speed_; }
    // A disabled animator keeps its state and its time stands still.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    void SetUnscaled(bool unscaled);

    std::string_view CurrentState() const;
    double StateSeconds() const;
    double NormalizedTime() const;
    // A clip that does not loop has played to its end.
    bool IsStateEnded() const { return ended_; }

    void OnUpdate(const Time& time) override;
    bool IsActive() const override { return enabled_; }

  private:
    struct Resolved {
        int from;  // -1: any state
        int to;
        std::vector<std::pair<int, Condition::Kind>> when;
        bool atEnd;
        bool toSelf;
    };

    Duration Now() const;
    int FindParameter(std::string_view name, bool trigger) const;
    void MarkChanged();
    bool TryTransition(bool atEnd);
    bool Holds(const Resolved& t) const;
    void Enter(int state);
    void AdvanceTo(Duration now);
    void Advance(Duration frameDelta);
    bool FireEventsUpTo(Duration clipTime);
    bool Dispatch(const std::string& name);
    bool RunGuarded(const Handler& handler, const char* what);
    const AnimatorController::State& Current() const { return controller_.States()[current_]; }

    AnimatorController controller_;
    FrameLoop& loop_;
    const Time& time_;
    std::vector<Resolved> transitions_;
    std::vector<bool> values_;
    std::map<std::string, std::vector<Handler>, std::less<>> handlers_;

    int current_ = 0;
    Duration stateTime_{};
    std::size_t nextEvent_ = 0;
    bool ended_ = false;
    std::uint64_t generation_ = 0;
    Handler onComplete_;

    double speed_ = 1;
    bool enabled_ = true;
    bool unscaled_ = false;
    bool advancing_ = false;
    Duration lastTime_{};
    std::optional<Duration> changedAt_;
    // Expires with the animator: the code after a handler checks it before going on.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    UpdateRegistration registration_;
};

}  // namespace engine::anim
