#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "engine/widgets/ContentDrag.h"

namespace engine {

class RectTransform;

// A scroll view: content larger than its viewport, moved by dragging. Put it on an object
// with a raycast-target graphic covering the view, so a drag that starts between the items
// (or on an item without handlers of its own, like an image) reaches it; give the viewport a
// RectMask so what scrolled away neither shows nor takes taps. A button inside keeps its
// taps: a press becomes a scroll only once the pointer moved past the drag threshold, and
// then the button gets its up and no click (EventSystem).
//
// The content is a child of the viewport (the view's own object unless SetViewport); it is
// moved by its anchored position. Edges, after each drag step and each frame:
//   Elastic       past an edge the content follows the finger less and less (a rubber
//                 band) and springs back within Elasticity seconds once let go;
//   Clamped       it never passes an edge;
//   Unrestricted  no edges.
// Content shorter than the view rests where its pivot puts it (a top pivot: at the top).
// Released while moving, the content glides on and slows down (Inertia), on unscaled time.
class ScrollRect final : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    void SetContent(RectTransform* content);
    RectTransform* Content() const { return content_.Get(); }
    // Null: the view's own rectangle.
    void SetViewport(RectTransform* viewport);
    RectTransform& Viewport() const;

    bool Horizontal() const { return axes_[0]; }
    bool Vertical() const { return axes_[1]; }
    void SetHorizontal(bool value) { axes_[0] = value; }
    void SetVertical(bool value) { axes_[1] = value; }

    MovementType Movement() const { return movement_; }
    void SetMovement(MovementType type) { movement_ = type; }
    double Elasticity() const { return elasticity_; }
    void SetElasticity(double seconds) { elasticity_ = seconds; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    // The fraction of the glide's speed kept after one second.
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }

    bool IsDragging() const { return dragging_; }
    // Units per second in the content's parent space.
    Vector2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    // Where the content stands between its two ends: 0 with the left or bottom edges
    // together, 1 with the right or top edges together; 0 when there is nothing to scroll.
    Vector2 NormalizedPosition() const;
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    // Moves the content there at once and stops any glide. Only the scrolling axes move.
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);
    // Puts the content at that anchored position at once and stops any glide (code-driven
    // scrolling). Clamped views keep it inside their edges.
    void SetContentPosition(Vector2 anchoredPosition);

    // The view's and the content's rectangles in the content's parent space.
    Rect ViewBounds() const;
    Rect ContentBounds() const;

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

  protected:
    void Update(const Time& time) override;
    void OnDisable() override;

  private:
    // How far the content must move on each scrolling axis to sit inside the view, were it
    // at that anchored position.
    Vector2 OffsetAt(Vector2 anchoredPosition) const;
    void SetNormalizedAxis(int axis, float value);
    void MoveContent(Vector2 anchoredPosition);

    WeakRef<RectTransform> content_;
    WeakRef<RectTransform> viewport_;
    bool axes_[2] = {false, true};
    MovementType movement_ = MovementType::Elastic;
    double elasticity_ = 0.1;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;

    bool dragging_ = false;
    ContentDrag drag_;
    Vector2 velocity_;
    Vector2 lastPosition_;
};

}  // namespace engine
