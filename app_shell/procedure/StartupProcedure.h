#pragma once

#include "app_shell/procedure/StartupContext.h"
#include "framework/events/EventBus.h"
#include "framework/procedure/ProcedureBase.h"
#include "framework/procedure/ProcedureManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmora::scripts::Procedure {

// The base of every start-up step: the shared context, answers that cannot reach a step that
// has been left, and the problem panel's choices, acted on from the step's next update.
class StartupProcedure : public GameFramework::ProcedureBase {
  public:
    explicit StartupProcedure(StartupContext& context) : context_(context) {}

    void OnEnter(GameFramework::ProcedureManager& owner) override;
    void OnUpdate(GameFramework::ProcedureManager& owner, double elapseSeconds,
                  double realElapseSeconds) override;
    void OnLeave(GameFramework::ProcedureManager& owner, bool isShutdown) override;

  protected:
    struct Choice {
        std::string Label;
        std::function<void(GameFramework::ProcedureManager&)> Action;
    };

    StartupContext& Context() const { return context_; }

    // Steps override these instead of OnEnter, OnUpdate and OnLeave.
    virtual void Enter(GameFramework::ProcedureManager& owner) = 0;
    virtual void Update(GameFramework::ProcedureManager& /*owner*/) {}
    virtual void Leave(GameFramework::ProcedureManager& /*owner*/, bool /*isShutdown*/) {}

    // A callback that does nothing once this step has been left (or entered again since), so
    // an answer that arrives late never moves a step that is no longer running.
    template <class F>
    auto Guarded(F callback) {
        return [life = std::weak_ptr<int>(life_), visit = visit_,
                callback = std::move(callback)](auto&&... args) mutable {
            const auto alive = life.lock();
            if (alive && *alive == visit) callback(std::forward<decltype(args)>(args)...);
        };
    }

    // Shows the problem with its ways on; logs it as an error. The chosen action runs from
    // the next update, never inside the click.
    void OfferChoices(std::string_view message, std::vector<Choice> choices);

    // Takes back the step's bus subscriptions (on leave) and empties the tokens.
    static void UnsubscribeAll(std::span<GameFramework::SubscriptionToken> tokens);

    static void SendEvent(StartupContext& context, std::string_view name,
                          Analytics::AnalyticsParams params);
    // Whole milliseconds since the app started, rounded up.
    std::int32_t MillisecondsSinceStart() const;

  private:
    StartupContext& context_;
    // Counts visits; Guarded callbacks keep the visit they were made in.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    int visit_ = 0;
    std::shared_ptr<std::optional<std::function<void(GameFramework::ProcedureManager&)>>>
        pendingChoice_ = std::make_shared<
            std::optional<std::function<void(GameFramework::ProcedureManager&)>>>();
};

// Reads a procedure value and removes it, as the step that reads it must.
template <class T>
std::optional<T> TakeData(GameFramework::ProcedureManager& owner, std::string_view name) {
    auto value = owner.GetData<T>(name);
    owner.RemoveData(name);
    return value;
}

}  // namespace Velmora::scripts::Procedure
