/*
 * Moves content inside a view by finger, by code and by its own momentum, measuring both in the
 * content's parent space. Drag events place the content while Update measures its speed; after
 * release Update runs the glide, the spring or the clamp. OffsetAt is the shared edge test: zero
 * means in place, anything else is the move needed to get back. Code-driven moves go through
 * MoveContent, so that the finger's grip and lastPosition_ stay in step.
 */
#include "engine/widgets/ScrollRect.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"
#include "engine/widgets/ScrollMath.h"

namespace engine {

namespace {

// Axis 0 is x and 1 is y, matching the order of axes_, so one loop body serves both directions.
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float MinOf(const Rect& r, int axis) {
    return axis == 0 ? r.XMin() : r.YMin();
}
float SizeOf(const Rect& r, int axis) {
    return axis == 0 ? r.width : r.height;
}

}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
    content_ = content ? WeakRef<RectTransform>(*content) : WeakRef<RectTransform>();
    dragging_ = false;
    velocity_ = {};
    // Starting from the new content's place keeps Update from reading the swap as a sudden move.
    if (content) lastPosition_ = content->AnchoredPosition();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = viewport ? WeakRef<RectTransform>(*viewport) : WeakRef<RectTransform>();
}

RectTransform& ScrollRect::Viewport() const {
    RectTransform* viewport = viewport_.Get();
    return viewport ? *viewport : Transform();
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* content = content_.Get();
    return content ? BoundsInSpace(Viewport(), content->ParentRect()) : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* content = content_.Get();
    return content ? BoundsInSpace(*content, content->ParentRect()) : Rect{};
}

Vector2 ScrollRect::OffsetAt(Vector2 anchoredPosition) const {
    const RectTransform* content = content_.Get();
    // Without edges even content shorter than the view is left where it is.
    if (!content || movement_ == MovementType::Unrestricted) return {};
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    // The bounds are those of the content where it stands now, so a proposed position is tested by
    // sliding them by the difference, without moving anything.
    const Vector2 shift = anchoredPosition - content->AnchoredPosition();
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes_[axis]) continue;
        At(offset, axis) = scroll::OffsetIntoView(MinOf(bounds, axis) + At(shift, axis),
                                                  SizeOf(bounds, axis), MinOf(view, axis),
                                                  SizeOf(view, axis), At(content->Pivot(), axis));
    }
    return offset;
}

Vector2 ScrollRect::NormalizedPosition() const {
    if (!content_) return {};
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    Vector2 position;
    for (int axis = 0; axis < 2; ++axis)
        At(position, axis) = scroll::NormalizedPosition(MinOf(bounds, axis), SizeOf(bounds, axis),
                                                        MinOf(view, axis), SizeOf(view, axis));
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    for (int axis = 0; axis < 2; ++axis)
        if (axes_[axis]) SetNormalizedAxis(axis, At(position, axis));
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedAxis(0, x);
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedAxis(1, y);
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    RectTransform* content = content_.Get();
    if (!content) return;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    // With 1500 of content in a view of 500 at 0, a value of 0.25 puts the low edge at -250.
    const float targetMin = scroll::ContentMinFor(value, SizeOf(bounds, axis), MinOf(view, axis),
                                                  SizeOf(view, axis), At(content->Pivot(), axis));
    Vector2 position = content->AnchoredPosition();
    At(position, axis) += targetMin - MinOf(bounds, axis);
    At(velocity_, axis) = 0;
    MoveContent(position);
}

void ScrollRect::SetContentPosition(Vector2 anchoredPosition) {
    if (!content_) return;
    if (movement_ == MovementType::Clamped) anchoredPosition += OffsetAt(anchoredPosition);
    velocity_ = {};
    MoveContent(anchoredPosition);
}

void ScrollRect::MoveContent(Vector2 anchoredPosition) {
    RectTransform* content = content_.Get();
    // The shift must be taken before the content moves, as it is the difference from the old
    // place. Without it the next drag event would pull the content back to the earlier grip.
    if (dragging_) drag_.Shift(anchoredPosition - content->AnchoredPosition());
    content->SetAnchoredPosition(anchoredPosition);
    // Counting the new place as already seen keeps the jump out of the drag speed.
    lastPosition_ = anchoredPosition;
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    RectTransform* content = content_.Get();
    if (event.button != PointerButton::Left || !content) return;
    if (!drag_.Begin(*content, event.position)) return;
    dragging_ = true;
    velocity_ = {};
    lastPosition_ = content->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& event) {
    RectTransform* content = content_.Get();
    if (!dragging_ || !content) return;
    const auto followed = drag_.Follow(*content, event.position);
    if (!followed) return;
    Vector2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis)
        if (axes_[axis]) At(position, axis) = At(*followed, axis);

    const Vector2 offset = OffsetAt(position);
    const Rect view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        // This points back into the view. Content pulled 100 beyond the low edge of a 1000 view
        // gives -100, and the elastic branch adds -100 + 52, leaving about 52 on show.
        const float past = At(offset, axis);
        if (past == 0) continue;
        if (movement_ == MovementType::Clamped) At(position, axis) += past;
        // Back inside, then out again by the band's share of how far it was pulled.
        if (movement_ == MovementType::Elastic)
            At(position, axis) += past - scroll::RubberBand(past, SizeOf(view, axis));
    }
    // lastPosition_ stays untouched here, since Update needs the old place to measure the finger's
    // speed.
    content->SetAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
    if (event.button != PointerButton::Left) return;
    // velocity_ is kept, as the glide in Update starts from it.
    dragging_ = false;
}

void ScrollRect::Update(const Time& time) {
    RectTransform* content = content_.Get();
    const double dt = time.UnscaledDeltaTime();
    // A frame without time would divide by zero below.
    if (!content || dt <= 0) return;
    Vector2 position = content->AnchoredPosition();

    if (dragging_) {
        // The speed the finger gave it lately, smoothed over a few frames.
        const Vector2 moved = (position - lastPosition_) / static_cast<float>(dt);
        // At 0.02 s a frame the new speed weighs 0.2; from 0.1 s on it replaces the old one
        // outright.
        velocity_ =
            inertia_ ? Vector2::Lerp(velocity_, moved, std::min(static_cast<float>(dt) * 10, 1.0f))
                     : Vector2{};
    } else {
        const Vector2 offset = OffsetAt(position);
        for (int axis = 0; axis < 2; ++axis) {
            if (!axes_[axis]) {
                At(velocity_, axis) = 0;
                continue;
            }
            // The spring takes over from the glide once an edge is passed, so a fling overshoots
            // by one frame's travel before it is drawn back.
            if (movement_ == MovementType::Elastic && At(offset, axis) != 0) {
                const float left = scroll::SpringBack(At(offset, axis), dt, elasticity_);
                At(position, axis) += At(offset, axis) - left;
                At(velocity_, axis) = 0;
            } else if (inertia_) {
                At(velocity_, axis) =
                    scroll::Decelerate(At(velocity_, axis), dt, decelerationRate_);
                At(position, axis) += At(velocity_, axis) * static_cast<float>(dt);
            } else {
                At(velocity_, axis) = 0;
            }
        }
        if (movement_ == MovementType::Clamped) {
            // Checked again because the glide may have carried the content over an edge in this
            // very step.
            const Vector2 back = OffsetAt(position);
            for (int axis = 0; axis < 2; ++axis)
                if (At(back, axis) != 0) {
                    At(position, axis) += At(back, axis);
                    At(velocity_, axis) = 0;
                }
        }
        content->SetAnchoredPosition(position);
    }
    lastPosition_ = position;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    // Otherwise an unfinished glide would resume when the view is enabled again.
    velocity_ = {};
}

}  // namespace engine
