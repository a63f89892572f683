#pragma once

#include "engine/scene/Component.h"
#include "framework/events/EventBus.h"

#include <functional>
#include <vector>

namespace REDivu::GFExtend {

// A child of a form that refreshes itself when the form opens and whenever a dictionary has
// been read while the form is open. The form calls the four hooks; between OnOpen and OnClose
// it is subscribed exactly once.
class LocalizationChangeListener : public engine::Component {
  public:
    // Without a bus it takes GameEntry::Event at OnInit.
    explicit LocalizationChangeListener(GameFramework::EventBus* event = nullptr) : Event(event) {}

    // Run before UpdateLocalization on every refresh (set up with the form's view).
    std::vector<std::function<void()>> updateLocalizationListener;

    virtual void OnInit();
    virtual void OnOpen();
    virtual void OnClose();
    virtual void OnRecycle() {}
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
