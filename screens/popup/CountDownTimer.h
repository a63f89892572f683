#pragma once

#include <functional>

namespace Velmora::scripts::UI {

// A countdown stepped by its owner's frames: it reports the time left and its share of the
// total at every step and finishes once, exactly at 0.
class CountDownTimer {
  public:
    using UpdateCallback = std::function<void(float current, float ratio)>;
    using FinishCallback = std::function<void()>;

    CountDownTimer(float total, UpdateCallback onUpdate, FinishCallback onFinish);

    void Update(float deltaTime);
    void Pause() { isPause_ = true; }
    void Resume() { isPause_ = false; }

    float Total() const { return total_; }
    float Current() const { return current_; }
    bool IsFinish() const { return isFinish_; }
    bool IsPause() const { return isPause_; }

  private:
    float total_;
    float current_;
    UpdateCallback onUpdate_;
    FinishCallback onFinish_;
    bool isFinish_ = false;
    bool isPause_ = false;
};

}  // namespace Velmora::scripts::UI
