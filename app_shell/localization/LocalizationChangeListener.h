#pragma once

#include "app_shell/framework_ext/UGuiFormBehaviour.h"
#include "framework/events/EventBus.h"

#include <functional>
#include <vector>

namespace REDivu::GFExtend {

// A child of a form that refreshes itself when the form opens and whenever a dictionary has
// been read while the form is open. Its form (UGuiForm) calls the hooks as it inits, opens,
// closes and recycles; between OnOpen and OnClose it is subscribed exactly once.
class LocalizationChangeListener : public UGuiFormBehaviour {
  public:
    // Without a bus it takes GameEntry::Event at OnInit.
    explicit LocalizationChangeListener(GameFramework::EventBus* event = nullptr) : Event(event) {}

    // Run before UpdateLocalization on every refresh (set up with the form's view).
    std::vector<std::function<void()>> updateLocalizationListener;

    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;
    virtual void UpdateLocalization() {}

    // A refresh on demand (a text whose parameters changed).
    void TrigUpdateLocalization();
    bool IsSubscribed() const { return token_.IsValid(); }

  protected:
    void OnDestroy() override { Unsubscribe(); }

    GameFramework::EventBus* Event;

  private:
    void Unsubscribe();

    GameFramework::SubscriptionToken token_;
};

}  // namespace REDivu::GFExtend
