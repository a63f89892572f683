/*
 * Builds tweens that read and write properties of scene objects without keeping those objects
 * alive. Each function makes a Binding, wraps the property's accessors with it, has the manager
 * create the tween and passes the handle through Bind, which ties it to the object's destruction.
 * The order matters: the accessors must exist before the tween, and the tween before Bind. Binding
 * copies share one state, which the accessors own and through which the destruction callback finds
 * the tween.
 */
#include "engine/tween/SceneTweens.h"

#include <memory>
#include <utility>

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Graphic.h"

namespace engine::tween {

namespace {

// What a scene tween keeps of its object: a weak handle, and (once made) the tween itself, so
// the object's destruction can end it. A piece of a sequence only stops writing: killing it
// would end the whole sequence, which may move other objects too.
template <class Object>
class Binding {
  public:
    // The state is made empty here, before any accessor copies the binding, so that all copies
    // point at the one that Bind fills in later.
    explicit Binding(Object& object) : object_(object), state_(std::make_shared<State>()) {}

    // The object, or null once it was destroyed.
    Object* Live() const { return object_.Get(); }

    template <class T, class Get>
    auto Getter(Get get) const {
        // Captures a copy of the binding, as the original is a local of the function that makes
        // the tween. Once the object is gone a default T comes back, and the matching setter drops
        // whatever is computed from it.
        return [self = *this, get = std::move(get)]() -> T {
            const Object* object = self.Live();
            return object ? get(*object) : T{};
        };
    }
    template <class T, class Set>
    auto Setter(Set set) const {
        return [self = *this, set = std::move(set)](T value) {
            if (Object* object = self.Live()) set(*object, value);
        };
    }

    // Links a tween made from this binding's accessors to its object and gives the same handle
    // back, so that callers can go on configuring it.
    template <class Handle>
    Handle Bind(Handle handle) const {
        // Not checked for null: the binding was made from a reference to the object within the
        // same call.
        Object& object = *object_.Get();
        // Held weakly, since the tween's accessors own this state; a strong pointer would close a
        // cycle and neither would be freed.
        state_->tween = handle.Get();
        // The accessors hold the state, so the link lasts as long as the tween can write.
        state_->link =
            object.GetGameObject().DestroyToken().Register([weak = std::weak_ptr<State>(state_)] {
                // The callback does not own the state either, so it finds nothing once the tween
                // has let go of its accessors.
                const auto state = weak.lock();
                if (!state) return;
                // Whether the tween is nested is asked at destruction, not when binding, because
                // it may be added to a sequence after it was made.
                if (auto tween = state->tween.lock(); tween && !tween->IsNested())
                    tween->Kill(false);
            });
        // Tweens of one component share this target whatever property they write, so a kill by the
        // rect transform's address matches its moves, turns and shakes alike.
        handle.SetTarget(&object);
        return handle;
    }

  private:
    // Joins both directions: the accessors keep it alive, and the destruction callback reaches the
    // tween through it.
    struct State {
        std::weak_ptr<Tween> tween;
        CancellationRegistration link;
    };

    WeakRef<Object> object_;
    std::shared_ptr<State> state_;
};

// The common case of one property eased to an end value. Callers name only T; the other types are
// deduced from the arguments. The local binding ends with the call, but its copies in the
// accessors keep the state.
template <class T, class Object, class Get, class Set>
ValueTweenHandle<T> TweenProperty(TweenManager& tweens, Object& object, Get get, Set set, T end,
                                  double seconds) {
    const Binding<Object> binding(object);
    return binding.Bind(tweens.To<T>(binding.template Getter<T>(std::move(get)),
                                     binding.template Setter<T>(std::move(set)), end, seconds));
}

}  // namespace

ValueTweenHandle<Vector2> MoveAnchored(TweenManager& tweens, RectTransform& rect, Vector2 end,
                                       double seconds, bool snapping) {
    return TweenProperty<Vector2>(
               tweens, rect, [](const RectTransform& r) { return r.AnchoredPosition(); },
               [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }, end, seconds)
        .SetSnapping(snapping);
}

ValueTweenHandle<Vector3> MoveWorld(TweenManager& tweens, RectTransform& rect, Vector3 end,
                                    double seconds, bool snapping) {
    return TweenProperty<Vector3>(
               tweens, rect, [](const RectTransform& r) { return r.Position(); },
               [](RectTransform& r, Vector3 v) { r.SetPosition(v); }, end, seconds)
        .SetSnapping(snapping);
}

ValueTweenHandle<Vector3> ScaleTo(TweenManager& tweens, RectTransform& rect, Vector3 end,
                                  double seconds) {
    return TweenProperty<Vector3>(
        tweens, rect, [](const RectTransform& r) { return r.LocalScale(); },
        [](RectTransform& r, Vector3 v) { r.SetLocalScale(v); }, end, seconds);
}

// Uses ToAngle, where TweenProperty would use To, so the binding is spelled out here. Turning the
// short way, 350 to 10 degrees is a turn of 20, not of 340.
ValueTweenHandle<float> RotateZ(TweenManager& tweens, RectTransform& rect, float endDegrees,
                                double seconds) {
    const Binding<RectTransform> binding(rect);
    return binding.Bind(tweens.ToAngle(
        binding.Getter<float>([](const RectTransform& r) { return r.LocalRotation(); }),
        binding.Setter<float>([](RectTransform& r, float v) { r.SetLocalRotation(v); }), endDegrees,
        seconds));
}

ValueTweenHandle<Vector2> SizeTo(TweenManager& tweens, RectTransform& rect, Vector2 endSizeDelta,
                                 double seconds) {
    return TweenProperty<Vector2>(
        tweens, rect, [](const RectTransform& r) { return r.SizeDelta(); },
        [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); }, endSizeDelta, seconds);
}

// The setter reads the colour anew on every write and replaces only its alpha, so the other
// channels may change during the fade.
ValueTweenHandle<float> Fade(TweenManager& tweens, Graphic& graphic, float endAlpha,
                             double seconds) {
    return TweenProperty<float>(
        tweens, graphic, [](const Graphic& g) { return g.GetColor().a; },
        [](Graphic& g, float a) { g.SetColor(g.GetColor().WithAlpha(a)); }, endAlpha, seconds);
}

ValueTweenHandle<float> Fade(TweenManager& tweens, CanvasGroup& group, float endAlpha,
                             double seconds) {
    return TweenProperty<float>(
        tweens, group, [](const CanvasGroup& g) { return g.Alpha(); },
        [](CanvasGroup& g, float a) { g.SetAlpha(a); }, endAlpha, seconds);
}

// Writes all four channels, alpha included, so beside a running Fade of the same graphic the alpha
// shown is that of whichever writes last.
ValueTweenHandle<Color> ColorTo(TweenManager& tweens, Graphic& graphic, Color end, double seconds) {
    return TweenProperty<Color>(
        tweens, graphic, [](const Graphic& g) { return g.GetColor(); },
        [](Graphic& g, Color c) { g.SetColor(c); }, end, seconds);
}

// The getter supplies the centre when the shake begins. Both accessors work in Vector2, so the z
// strength does not reach the rect.
MotionHandle ShakeAnchored(TweenManager& tweens, RectTransform& rect,
                           const ShakeSettings& settings) {
    const Binding<RectTransform> binding(rect);
    return binding.Bind(tweens.Shake(
        binding.Getter<Vector2>([](const RectTransform& r) { return r.AnchoredPosition(); }),
        binding.Setter<Vector2>([](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }),
        settings));
}

// Only a setter is bound, so the rect's own position is not read: it jumps to the first waypoint
// unless it is already there.
MotionHandle PathAnchored(TweenManager& tweens, RectTransform& rect,
                          const std::vector<Vector2>& waypoints, double seconds) {
    const Binding<RectTransform> binding(rect);
    return binding.Bind(tweens.Path(
        binding.Setter<Vector2>([](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }),
        waypoints, seconds));
}

}  // namespace engine::tween
