#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine::anim {

struct Condition {
    enum class Kind { Trigger, IsTrue, IsFalse };
    Kind kind;
    std::string parameter;
};

// A trigger holds until a transition that needs it is taken, which resets it.
inline Condition Trigger(std::string name) {
    return {Condition::Kind::Trigger, std::move(name)};
}
inline Condition IsTrue(std::string name) {
    return {Condition::Kind::IsTrue, std::move(name)};
}
inline Condition IsFalse(std::string name) {
    return {Condition::Kind::IsFalse, std::move(name)};
}

struct Transition {
    std::string from{};  // empty: from any state
    std::string to{};
    std::vector<Condition> when{};  // all of them
    // Only once the state's clip has played to its end (a looping clip: at the end of a loop).
    bool atEnd = false;
    // From any state: also while the destination is the current state already (restarts it).
    bool toSelf = false;
};

// What an animator can do, written in code: its parameters (triggers and bools), its states
// (each a clip played at a speed), and the transitions between them. The first state added
// is the one the animator starts in. Transitions from any state are tried before those of
// the current state; the first whose conditions hold is taken.
class AnimatorController {
  public:
    struct State {
        std::string name;
        AnimationClip clip;
        double speed;
    };
    struct Parameter {
        std::string name;
        bool isTrigger;
        bool initial;
    };

    AnimatorController& AddTrigger(std::string name);
    AnimatorController& AddBool(std::string name, bool initial = false);
    AnimatorController& AddState(std::string name, AnimationClip clip, double speed = 1);
    AnimatorController& AddTransition(Transition transition);

    // Throws std::invalid_argument naming the fault: no state, a name used twice, a negative
    // speed, a transition with an unknown state, with no condition and no atEnd, or with a
    // condition on an unknown parameter or one of the other kind.
    void Validate() const;

    const std::vector<State>& States() const { return states_; }
    const std::vector<Parameter>& Parameters() const { return parameters_; }
    const std::vector<Transition>& Transitions() const { return transitions_; }
    const State* FindState(std::string_view name) const;
    const Parameter* FindParameter(std::string_view name) const;

  private:
    std::vector<State> states_;
    std::vector<Parameter> parameters_;
    std::vector<Transition> transitions_;
};

}  // namespace engine::anim
