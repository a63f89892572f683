#pragma once

#include "engine/core/CallbackList.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>

namespace Velmora::scripts {

// Fires its trigger after a run of quick taps on its object (a hidden door into the debug
// tools): TriggerClickCount taps, each at most ClickTimeThreshold seconds after the one
// before. A slower tap starts a new run; the run starts over after it fires.
class TouchCountTrigger final : public engine::Component, public engine::IPointerClickHandler {
  public:
    using Handle = engine::CallbackList<>::Handle;

    int TriggerClickCount() const { return triggerClickCount_; }
    void SetTriggerClickCount(int count) { triggerClickCount_ = count; }
    double ClickTimeThreshold() const { return clickTimeThreshold_; }
    void SetClickTimeThreshold(double seconds) { clickTimeThreshold_ = seconds; }
    int CurrentCount() const { return count_; }

    [[nodiscard]] Handle OnTrigger(std::function<void()> callback) {
        return trigger_->Add(std::move(callback));
    }

    // Counts a tap at the scene's game time.
    void OnPointerClick(engine::PointerEventData& event) override;
    // Counts a tap at `now` seconds.
    void RegisterClick(double now);

  private:
    int triggerClickCount_ = 5;
    double clickTimeThreshold_ = 0.5;
    int count_ = 0;
    double lastClickTime_ = 0.0;
    std::shared_ptr<engine::CallbackList<>> trigger_ = engine::CallbackList<>::Create();
};

}  // namespace Velmora::scripts
