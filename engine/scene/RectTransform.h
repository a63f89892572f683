#pragma once

#include <array>
#include <optional>

#include "engine/math/Affine2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

// The placement of a scene object: a rectangle in its parent's rectangle.
//
// Anchors (AnchorMin, AnchorMax, fractions of the parent's rectangle) say which part of the
// parent the rectangle follows; SizeDelta is what the rectangle adds to the anchored span;
// Pivot (fractions of the own rectangle) is the point that AnchoredPosition places, relative
// to the anchor reference point, and about which the object rotates and scales. LocalScale
// (z only scales z) and LocalRotation (degrees about z, counter-clockwise) then apply.
//
// Local z is added up the parent chain and never projected; rotations and scales leave it
// alone.
//
// Spaces, all with y up:
//   local   the object's own space; its pivot is the origin;
//   world   the space the whole scene is laid out in. World units are screen pixels: a root
//           canvas with a CanvasScaler maps the 1080 x 1920 reference canvas into the window
//           (letterboxed), so local units under it are reference pixels;
//   screen  window pixels from the bottom-left corner. The scene draws straight into the
//           window, so a screen point and a world point are the same (x, y).
// A root object (no parent) is placed in a zero-size parent rectangle at the world origin,
// so its anchored position is its world position.
//
// Every object has exactly one, created with it (GameObject::Transform()).
class RectTransform final : public Component {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchorMin(Vector2 v) { Change(anchorMin_, v); }
    void SetAnchorMax(Vector2 v) { Change(anchorMax_, v); }
    void SetAnchors(Vector2 min, Vector2 max) { Change(anchorMin_, min), Change(anchorMax_, max); }
    // Changing the pivot moves the rectangle (the anchored position stays), as in the editor.
    void SetPivot(Vector2 v) { Change(pivot_, v); }
    void SetSizeDelta(Vector2 v) { Change(sizeDelta_, v); }
    void SetAnchoredPosition(Vector2 v) { Change(anchoredPosition_, v); }

    // Edges relative to the anchors: lower-left corner minus the anchors' lower-left point,
    // upper-right corner minus the anchors' upper-right point. Setting one keeps the other.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Makes the rectangle exactly `size` long on that axis, anchors kept.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors (0, 0) and (1, 1), zero offsets: covers the parent exactly.
    void Stretch();

    // The rectangle in local space: its pivot at the origin. Kept until this transform, an
    // ancestor's, or the parent changes.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }

    // --- local placement in the parent's space (the pivot's position)
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { Change(localScale_, scale); }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { Change(localRotation_, degrees); }

    // --- world placement
    Vector3 Position() const;
    // Leaves the position unchanged when the parent cannot be inverted (a zero scale).
    void SetPosition(Vector3 position);
    float Rotation() const;  // degrees, the sum of the local rotations up the chain
    void SetRotation(float degrees);
    // The product of the local scales up the chain (exact without rotations in between).
    Vector3 LossyScale() const;

    Affine2D LocalToParentMatrix() const;
    Affine2D LocalToWorldMatrix() const;
    std::optional<Affine2D> WorldToLocalMatrix() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 TransformVector(Vector3 local) const;
    // A transform with a zero scale flattens its space; every world point then maps to the
    // local origin (x, y of 0) rather than to infinity.
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;
    // The axis-aligned world rectangle around the world corners.
    Rect GetWorldBounds() const;

    // --- screen conversions
    static Vector2 WorldToScreenPoint(Vector3 world) { return world.XY(); }
    static Vector3 ScreenToWorldPoint(Vector2 screen) { return {screen.x, screen.y, 0}; }
    // The screen point in this rectangle's local space; none when the transform cannot be
    // inverted.
    std::optional<Vector2> ScreenPointToLocalPoint(Vector2 screen) const;
    // Half-open like Rect::Contains; rotation and scale are honoured.
    bool ContainsScreenPoint(Vector2 screen) const;

    // The parent's rect transform, or null for a root.
    RectTransform* ParentRect() const;

  protected:
    bool TakesUpdates() const override { return false; }

  private:
    friend class GameObject;
    // The parent's rectangle in the parent's local space (zero at the origin for a root).
    Rect ParentRectangle() const;
    Vector2 AnchorReference() const;
    Vector2 AnchorReferenceIn(const Rect& parent) const;
    // The world z of the pivot (Position().z) from the cache.
    float WorldZ() const;
    // After a re-parent: local values that give the object this world pose again.
    void KeepWorldPose(Vector3 position, float rotation, Vector3 scale);

    template <class T>
    void Change(T& field, T value) {
        const bool changed = !(field == value);
        field = value;
        if (changed) MarkDirty();
    }
    // The cached rectangle and world placement of this object and everything below it are
    // out of date. A dirty transform's descendants are always dirty too, so the marking
    // stops at one already dirty.
    void MarkDirty();
    // Brings the cache up to date, parents first.
    void Refresh() const;
    // The position of the pivot in the parent's space, from the parent's rectangle.
    Vector3 LocalPositionIn(const Rect& parent) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 anchoredPosition_{};
    float localZ_ = 0;
    Vector3 localScale_ = Vector3::One();
    float localRotation_ = 0;

    mutable bool dirty_ = true;
    mutable Rect rect_;
    mutable Affine2D localToWorld_;
    mutable float worldZ_ = 0;
};

}  // namespace engine
