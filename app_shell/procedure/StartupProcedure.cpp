/*
 * Gives a start-up step its visits: entering opens a numbered visit, leaving closes it, and the
 * step's own Enter, Update and Leave run within. Guarded callbacks carry the number they were made
 * with and compare it with the shared one, so an old answer finds a mismatch. A click on the
 * problem panel only stores its action in a shared slot, which the next update empties and runs in
 * place of Update.
 */
#include "app_shell/procedure/StartupProcedure.h"

#include "app_shell/entry/GameEntry.h"
#include "engine/core/Log.h"

#include <cmath>
#include <limits>

namespace Velmora::scripts::Procedure {

// Visits count from 1, so the 0 that OnLeave writes matches no callback made during a visit.
void StartupProcedure::OnEnter(GameFramework::ProcedureManager& owner) {
    *life_ = ++visit_;
    pendingChoice_->reset();
    Enter(owner);
}

void StartupProcedure::OnUpdate(GameFramework::ProcedureManager& owner, double, double) {
    if (pendingChoice_->has_value()) {
        // Taken out of the slot before it runs: the action may leave this step, and OnLeave resets
        // the same slot.
        auto action = std::move(**pendingChoice_);
        pendingChoice_->reset();
        action(owner);
        return;
    }
    Update(owner);
}

void StartupProcedure::OnLeave(GameFramework::ProcedureManager& owner, bool isShutdown) {
    // Late answers to this visit are dropped from here on.
    *life_ = 0;
    pendingChoice_->reset();
    if (context_.View.IsProblemShown()) context_.View.HideProblem();
    Leave(owner, isShutdown);
}

void StartupProcedure::OfferChoices(std::string_view message, std::vector<Choice> choices) {
    engine::Log::Warning("Start-up - {0}", message);
    std::vector<LaunchChoice> shown;
    for (auto& choice : choices) {
        shown.push_back({choice.Label, Guarded([pending = pendingChoice_,
                                                action = std::move(choice.Action)]() mutable {
                             if (action) *pending = std::move(action);
                         })});
    }
    context_.View.ShowProblem(message, std::move(shown));
}

void StartupProcedure::UnsubscribeAll(std::span<GameFramework::SubscriptionToken> tokens) {
    auto* bus = GameEntry::Event;
    for (auto& token : tokens) {
        if (bus != nullptr && token.IsValid()) bus->Unsubscribe(token);
        token = {};
    }
}

void StartupProcedure::SendEvent(StartupContext& context, std::string_view name,
                                 Analytics::AnalyticsParams params) {
    context.Analytics.OnEvent(name, params);
}

std::int32_t StartupProcedure::MillisecondsSinceStart() const {
    const double seconds = context_.SecondsSinceStart ? context_.SecondsSinceStart() : 0.0;
    const double ms = std::ceil(seconds * 1000.0);
    // Written as a negation so that NaN, which fails the comparison, gives 0 just as a negative
    // time does.
    if (!(ms >= 0)) return 0;
    // Casting a double beyond the int32 range is undefined, so times past about 24.8 days stay at
    // the maximum.
    if (ms > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(ms);
}

}  // namespace Velmora::scripts::Procedure
