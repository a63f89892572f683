#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTraits.h"

namespace engine::tween {

// A value at a time; the ease shapes the way from this key to the next.
template <class T>
struct Keyframe {
    double time = 0;
    T value{};
    Ease ease = Ease::Linear;
};

// Values over time given by keys, in between eased from key to key; before the first key the
// first value holds, after the last the last. Clips drive properties with curves over their
// normalised time, particles their colour and size over their life.
template <class T>
class KeyframeCurve {
  public:
    KeyframeCurve() = default;
    KeyframeCurve(std::initializer_list<Keyframe<T>> keys) : KeyframeCurve(std::vector(keys)) {}
    explicit KeyframeCurve(std::vector<Keyframe<T>> keys) : keys_(std::move(keys)) {
        std::stable_sort(keys_.begin(), keys_.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
    }

    bool Empty() const { return keys_.empty(); }

    // The default value when there are no keys.
    T Evaluate(double time) const {
        if (keys_.empty()) return T{};
        const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                           [](double t, const auto& key) { return t < key.time; });
        if (next == keys_.begin()) return keys_.front().value;
        if (next == keys_.end()) return keys_.back().value;
        const auto& from = *(next - 1);
        const double local = (time - from.time) / (next->time - from.time);
        return Interpolate(from.value, next->value, tween::Evaluate(from.ease, local), false);
    }

  private:
    std::vector<Keyframe<T>> keys_;
};

}  // namespace engine::tween
