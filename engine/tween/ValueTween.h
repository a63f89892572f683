#pragma once

#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenTraits.h"

namespace engine::tween {

// Moves one property, reached through a getter and a setter, from its value when the tween
// begins (or a given start) to an end value. T is float, int, Vector2, Vector3 or Color, or any
// type with +, an Interpolate overload and a default value.
template <class T>
class ValueTween final : public Tween {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    // Without a getter the start must be given with SetFrom. Throws std::invalid_argument
    // without a setter.
    ValueTween(Getter getter, Setter setter, T end, Duration duration)
        : Tween(duration, kDefaultEase),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          end_(end) {
        if (!setter_) throw std::invalid_argument("ValueTween - no setter");
    }

    // Starts from this value instead of the property's; applied when the tween begins.
    void SetFrom(T from) {
        RequireConfigurable("SetFrom");
        from_ = from;
        hasFrom_ = true;
    }
    // The end value is an offset from the start.
    void SetRelative(bool relative) {
        RequireConfigurable("SetRelative");
        relative_ = relative;
    }
    // Whole units only.
    void SetSnapping(bool snapping) { snapping_ = snapping; }
    // For angles in degrees: turn the short way round.
    void SetShortestTurn(bool shortest) requires std::is_same_v<T, float> {
        RequireConfigurable("SetShortestTurn");
        shortestTurn_ = shortest;
    }

    void ReleaseCaptures() override {
        Tween::ReleaseCaptures();
        getter_ = nullptr;
        setter_ = nullptr;
    }

  protected:
    void OnBegin() override {
        if (!hasFrom_) {
            if (!getter_) throw std::logic_error("ValueTween - neither a getter nor a start");
            from_ = getter_();
        }
        to_ = relative_ ? from_ + end_ : end_;
        if constexpr (std::is_same_v<T, float>) {
            if (shortestTurn_) to_ = from_ + ShortestTurn(from_, to_);
        }
    }

    void Render(double progress) override {
        if (setter_) setter_(Interpolate(from_, to_, progress, snapping_));
    }

  private:
    Getter getter_;
    Setter setter_;
    T end_;
    T from_{};
    T to_{};
    bool hasFrom_ = false;
    bool relative_ = false;
    bool snapping_ = false;
    bool shortestTurn_ = false;
};

}  // namespace engine::tween
