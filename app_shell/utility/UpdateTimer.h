#pragma once

#include <functional>

namespace ZQ::Timer {

// Runs its action every `executeSpanSeconds` of the time it is fed. The time left over when
// the span is reached is dropped, so a long frame runs the action once, not several times.
class UpdateTimer {
  public:
    explicit UpdateTimer(float executeSpanSeconds) : executeSpanSeconds_(executeSpanSeconds) {}

    std::function<void()> executeAction;

    // An exception from the action is logged as an error; the timer goes on.
    void Update(float elapseSeconds);

    float TotalElapseSeconds() const { return totalElapseSeconds_; }

  private:
    float executeSpanSeconds_;
    float totalElapseSeconds_ = 0.0f;
};

}  // namespace ZQ::Timer
