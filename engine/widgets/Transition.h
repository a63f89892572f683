#pragma once

#include <algorithm>

namespace engine {

// A value gliding from where it is to a target over a fixed time, eased out (fast start,
// soft landing): the short motions of widgets (a pressed button shrinking, a toggle's knob,
// a page settling). The widget steps it from its own per-frame update with the UI clock,
// so a paused game does not freeze its buttons.
//
// T needs a + (b - a) * t: float, Vector2 and Vector3 do.
template <class T>
class Transition {
  public:
    explicit Transition(T value = T{}) : from_(value), to_(value), value_(value) {}

    // Starts from the current value. A zero or negative time jumps there at once.
    void Start(T to, double seconds) {
        from_ = value_;
        to_ = to;
        duration_ = seconds;
        elapsed_ = 0;
        running_ = seconds > 0;
        if (!running_) value_ = to;
    }
    // Jumps there and stops.
    void Snap(T value) {
        from_ = to_ = value_ = value;
        running_ = false;
    }

    // Moves on by dt seconds; returns the new value.
    T Advance(double dt) {
        if (!running_) return value_;
        elapsed_ += std::max(dt, 0.0);
        if (elapsed_ >= duration_) {
            value_ = to_;
            running_ = false;
        } else {
            const float t = static_cast<float>(elapsed_ / duration_);
            value_ = from_ + (to_ - from_) * (t * (2 - t));
        }
        return value_;
    }

    bool Running() const { return running_; }
    T Value() const { return value_; }
    T Target() const { return to_; }

  private:
    T from_;
    T to_;
    T value_;
    double duration_ = 0;
    double elapsed_ = 0;
    bool running_ = false;
};

}  // namespace engine
