#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenManager.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace engine

// Tweens that act on scene objects: the moves, fades and shakes the screens play.
//
// Each tween's target is the component it writes into (the rect transform, the graphic or
// the canvas group), so TweenManager::Kill(&component) stops whatever moves it. Each holds
// its object weakly and is tied to its game object's DestroyToken: when the object is
// destroyed a top-level tween is killed at once (OnKill runs, awaiters get TaskCanceled), and
// no tween ever reads or writes it again. A tween inside a sequence only stops writing, so the
// rest of the sequence plays on.
namespace engine::tween {

// The anchored position, the usual way a widget moves. With snapping, to whole units.
ValueTweenHandle<Vector2> MoveAnchored(TweenManager& tweens, RectTransform& rect, Vector2 end,
                                       double seconds, bool snapping = false);
// The world position (screen pixels), whatever the parents are.
ValueTweenHandle<Vector3> MoveWorld(TweenManager& tweens, RectTransform& rect, Vector3 end,
                                    double seconds, bool snapping = false);
ValueTweenHandle<Vector3> ScaleTo(TweenManager& tweens, RectTransform& rect, Vector3 end,
                                  double seconds);
// The local z rotation in degrees, turning the short way round.
ValueTweenHandle<float> RotateZ(TweenManager& tweens, RectTransform& rect, float endDegrees,
                                double seconds);
ValueTweenHandle<Vector2> SizeTo(TweenManager& tweens, RectTransform& rect, Vector2 endSizeDelta,
                                 double seconds);

// The alpha of the graphic's colour; its red, green and blue stay as they are then.
ValueTweenHandle<float> Fade(TweenManager& tweens, Graphic& graphic, float endAlpha,
                             double seconds);
ValueTweenHandle<float> Fade(TweenManager& tweens, CanvasGroup& group, float endAlpha,
                             double seconds);
ValueTweenHandle<Color> ColorTo(TweenManager& tweens, Graphic& graphic, Color end, double seconds);

// Shakes the anchored position about where it is when the shake begins (x and y of the
// settings' strength), ending exactly there.
MotionHandle ShakeAnchored(TweenManager& tweens, RectTransform& rect,
                           const ShakeSettings& settings);
// Along a smooth path through the anchored positions, from the first to the last.
MotionHandle PathAnchored(TweenManager& tweens, RectTransform& rect,
                          const std::vector<Vector2>& waypoints, double seconds);

}  // namespace engine::tween
