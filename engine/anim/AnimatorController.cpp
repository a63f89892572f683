/*
 * Collects parameters, states and transitions as plain lists, linked by name only. The Add methods
 * check nothing, so a transition may be added before the states it names; Validate checks the
 * whole once it is complete. The Animator constructor calls it and afterwards relies on every name
 * being found.
 */
#include "engine/anim/AnimatorController.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine::anim {

namespace {

// Being noreturn, it lets Validate use a looked-up pointer right after the null check.
[[noreturn]] void Refuse(const std::string& why) {
    throw std::invalid_argument("AnimatorController - " + why);
}

// Returns the first match, or null. The pointer goes into the vector, so adding another item can
// invalidate it.
template <class Items>
auto FindByName(const Items& items, std::string_view name) {
    const auto it = std::find_if(items.begin(), items.end(),
                                 [name](const auto& item) { return item.name == name; });
    return it == items.end() ? nullptr : &*it;
}

}  // namespace

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    // A trigger starts unset; the Animator ignores the initial value for triggers.
    parameters_.push_back({std::move(name), true, false});
    return *this;
}

AnimatorController& AnimatorController::AddBool(std::string name, bool initial) {
    parameters_.push_back({std::move(name), false, initial});
    return *this;
}

AnimatorController& AnimatorController::AddState(std::string name, AnimationClip clip,
                                                 double speed) {
    states_.push_back({std::move(name), std::move(clip), speed});
    return *this;
}

AnimatorController& AnimatorController::AddTransition(Transition transition) {
    transitions_.push_back(std::move(transition));
    return *this;
}

const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
    return FindByName(states_, name);
}

const AnimatorController::Parameter* AnimatorController::FindParameter(
    std::string_view name) const {
    return FindByName(parameters_, name);
}

void AnimatorController::Validate() const {
    if (states_.empty()) Refuse("no state");
    for (std::size_t i = 0; i < states_.size(); ++i) {
        // The lookup yields the first entry of a name, so a repeat finds another address than its
        // own: with "a", "b", "a" the third entry finds the first.
        if (FindState(states_[i].name) != &states_[i])
            Refuse(fmt::format("state \"{0}\" added twice", states_[i].name));
        // The negated test also refuses NaN.
        if (!(states_[i].speed >= 0))
            Refuse(fmt::format("state \"{0}\" has speed {1}", states_[i].name, states_[i].speed));
    }
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (FindParameter(parameters_[i].name) != &parameters_[i])
            Refuse(fmt::format("parameter \"{0}\" added twice", parameters_[i].name));
    for (const auto& t : transitions_) {
        const std::string name = fmt::format("transition \"{0}\" -> \"{1}\"", t.from, t.to);
        if (!t.from.empty() && !FindState(t.from)) Refuse(name + ": no such source state");
        if (!FindState(t.to)) Refuse(name + ": no such destination state");
        // An empty condition list counts as fulfilled, so without atEnd such a transition would be
        // taken at every check.
        if (t.when.empty() && !t.atEnd) Refuse(name + ": neither a condition nor atEnd");
        for (const auto& c : t.when) {
            const Parameter* p = FindParameter(c.parameter);
            if (!p) Refuse(fmt::format("{0}: no parameter \"{1}\"", name, c.parameter));
            // IsTrue and IsFalse both need a bool; only the Trigger kind matches a trigger.
            if (p->isTrigger != (c.kind == Condition::Kind::Trigger))
                Refuse(fmt::format("{0}: \"{1}\" is not a {2}", name, c.parameter,
                                   p->isTrigger ? "bool" : "trigger"));
        }
    }
}

}  // namespace engine::anim
