/*
 * Turns anchor-based settings into a rectangle and a world matrix, computed only when asked for.
 * Setters store local values through Change, which marks this transform and its subtree dirty; the
 * next read of the rectangle, matrix or world z runs Refresh, which recomputes them from the
 * parent's. Rotation and lossy scale are not cached but gathered up the parent chain on each call.
 * Setters taking world values first convert them into the parent's space.
 */
#include "engine/scene/RectTransform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = GetGameObject().Parent();
    return parent ? &parent->Transform() : nullptr;
}

Rect RectTransform::ParentRectangle() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->GetRect() : Rect{};
}

void RectTransform::MarkDirty() {
    // Stopping early misses nothing, because Refresh cleans a parent before its child and so
    // leaves no clean transform below a dirty one.
    if (dirty_) return;
    dirty_ = true;
    const GameObject& object = GetGameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        object.Child(i).Transform().MarkDirty();
}

void RectTransform::Refresh() const {
    if (!dirty_) return;
    const RectTransform* parent = ParentRect();
    // The parent's cached fields are read directly below, so they must be current first.
    if (parent) parent->Refresh();
    const Rect parentRect = parent ? parent->rect_ : Rect{};
    // With a parent 1080 wide, anchors at 0 and 1 and a size delta of -40, the width is 1040. When
    // both anchors coincide the parent's size drops out and the size delta is the size itself.
    const Vector2 size = Vector2::Scale(parentRect.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
    // Puts the pivot at the local origin: a width of 100 with pivot 0.5 runs from -50 to 50.
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    const Vector3 local = LocalPositionIn(parentRect);
    const Affine2D toParent = Affine2D::Trs(local.XY(), localRotation_, localScale_.XY());
    localToWorld_ = parent ? parent->localToWorld_ * toParent : toParent;
    worldZ_ = parent ? parent->worldZ_ + local.z : local.z;
    dirty_ = false;
}

Rect RectTransform::GetRect() const {
    Refresh();
    return rect_;
}

Vector2 RectTransform::AnchorReference() const {
    return AnchorReferenceIn(ParentRectangle());
}

Vector2 RectTransform::AnchorReferenceIn(const Rect& parent) const {
    // The pivot also picks the point between the anchors: anchors 0.2 and 0.6 with pivot 0.5 give
    // 0.4. In a parent that starts at -540 and is 1080 wide, that lands at -108.
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parent.Min() + Vector2::Scale(parent.Size(), anchor);
}

Vector3 RectTransform::LocalPositionIn(const Rect& parent) const {
    const Vector2 xy = AnchorReferenceIn(parent) + anchoredPosition_;
    return {xy.x, xy.y, localZ_};
}

// The parent's size cancels out, so no refresh is needed. Anchored position 10, size delta 100 and
// pivot 0.5 give -40 here and 60 from OffsetMax.
Vector2 RectTransform::OffsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

// The opposite edge is read before anything changes, and the size delta is stored before the
// position, which is computed from the new value. With offsets -40 and 60 and pivot 0.5, setting 0
// gives size delta 60 and position 30, so the upper offset is still 60.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 keep = OffsetMax();
    Change(sizeDelta_, keep - v);
    Change(anchoredPosition_, v + Vector2::Scale(sizeDelta_, pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 keep = OffsetMin();
    Change(sizeDelta_, v - keep);
    Change(anchoredPosition_, keep + Vector2::Scale(sizeDelta_, pivot_));
}

// Solves the size formula in Refresh for the size delta: 1000 in a parent 1080 wide with anchors 0
// and 1 stores -80. Only that difference is kept, so with spread anchors a later resize of the
// parent changes the size again.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parentSize = ParentRectangle().Size();
    Vector2 sizeDelta = sizeDelta_;
    if (axis == Axis::Horizontal)
        sizeDelta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    Change(sizeDelta_, sizeDelta);
}

void RectTransform::Stretch() {
    Change(anchorMin_, {0, 0});
    Change(anchorMax_, {1, 1});
    Change(anchoredPosition_, {0, 0});
    Change(sizeDelta_, {0, 0});
}

Vector3 RectTransform::LocalPosition() const {
    return LocalPositionIn(ParentRectangle());
}

void RectTransform::SetLocalPosition(Vector3 position) {
    // Stored relative to the anchor reference, so the object still follows its anchors when the
    // parent's rectangle changes later.
    Change(anchoredPosition_, position.XY() - AnchorReference());
    Change(localZ_, position.z);
}

Affine2D RectTransform::LocalToParentMatrix() const {
    return Affine2D::Trs(LocalPosition().XY(), localRotation_, localScale_.XY());
}

Affine2D RectTransform::LocalToWorldMatrix() const {
    Refresh();
    return localToWorld_;
}

std::optional<Affine2D> RectTransform::WorldToLocalMatrix() const {
    return LocalToWorldMatrix().Inverse();
}

Vector3 RectTransform::Position() const {
    const RectTransform* parent = ParentRect();
    const Vector3 local = LocalPosition();
    if (!parent) return local;
    // The pivot is the local origin, so this object's own rotation and scale cannot move it; the
    // parent's matrix is enough.
    return parent->TransformPoint(local);
}

float RectTransform::WorldZ() const {
    Refresh();
    return worldZ_;
}

void RectTransform::SetPosition(Vector3 position) {
    const RectTransform* parent = ParentRect();
    if (!parent) {
        SetLocalPosition(position);
        return;
    }
    const auto toParent = parent->WorldToLocalMatrix();
    if (!toParent) return;
    const Vector2 xy = toParent->Apply(position.XY());
    // World z is a plain sum up the chain, so it is undone by subtraction rather than by the
    // matrix.
    SetLocalPosition({xy.x, xy.y, position.z - parent->Position().z});
}

// The sum is not wrapped: 270 below a parent at 180 reads 450.
float RectTransform::Rotation() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->Rotation() + localRotation_ : localRotation_;
}

void RectTransform::SetRotation(float degrees) {
    const RectTransform* parent = ParentRect();
    Change(localRotation_, parent ? degrees - parent->Rotation() : degrees);
}

Vector3 RectTransform::LossyScale() const {
    const RectTransform* parent = ParentRect();
    return parent ? Vector3::Scale(parent->LossyScale(), localScale_) : localScale_;
}

Vector3 RectTransform::TransformPoint(Vector3 local) const {
    const Vector2 xy = LocalToWorldMatrix().Apply(local.XY());
    return {xy.x, xy.y, WorldZ() + local.z};
}

Vector3 RectTransform::TransformVector(Vector3 local) const {
    // A vector has no place, so translation is left out, and z passes through unchanged.
    const Vector2 xy = LocalToWorldMatrix().ApplyVector(local.XY());
    return {xy.x, xy.y, local.z};
}

Vector3 RectTransform::InverseTransformPoint(Vector3 world) const {
    const float z = world.z - WorldZ();
    const auto toLocal = WorldToLocalMatrix();
    if (!toLocal) return {0, 0, z};
    const Vector2 xy = toLocal->Apply(world.XY());
    return {xy.x, xy.y, z};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = GetRect();
    return {Vector3{r.XMin(), r.YMin(), 0}, Vector3{r.XMin(), r.YMax(), 0},
            Vector3{r.XMax(), r.YMax(), 0}, Vector3{r.XMax(), r.YMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Affine2D toWorld = LocalToWorldMatrix();
    const float z = WorldZ();
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (auto& corner : corners) {
        const Vector2 xy = toWorld.Apply(corner.XY());
        corner = {xy.x, xy.y, z};
    }
    return corners;
}

Rect RectTransform::GetWorldBounds() const {
    const auto corners = GetWorldCorners();
    // Starting from a real corner keeps the world origin out of the bounds. Taking both extremes
    // over all four corners also copes with rotation and with negative scales that swap the edges.
    Vector2 min = corners[0].XY(), max = corners[0].XY();
    for (const auto& corner : corners) {
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
    }
    return Rect::MinMax(min, max);
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(Vector2 screen) const {
    const auto toLocal = WorldToLocalMatrix();
    if (!toLocal) return std::nullopt;
    return toLocal->Apply(ScreenToWorldPoint(screen).XY());
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    const auto local = ScreenPointToLocalPoint(screen);
    return local && GetRect().Contains(*local);
}

void RectTransform::KeepWorldPose(Vector3 position, float rotation, Vector3 scale) {
    if (const RectTransform* parent = ParentRect()) {
        // A parent scale of zero in x or y makes its matrix singular, so leaving here also guards
        // the divisions below. The matrix does not hold z, which is why that scale has its own
        // zero test and keeps its local value.
        if (!parent->WorldToLocalMatrix()) return;
        const Vector3 parentScale = parent->LossyScale();
        Change(localRotation_, rotation - parent->Rotation());
        Change(localScale_, Vector3{scale.x / parentScale.x, scale.y / parentScale.y,
                                    parentScale.z != 0 ? scale.z / parentScale.z : localScale_.z});
    } else {
        Change(localRotation_, rotation);
        Change(localScale_, scale);
    }
    SetPosition(position);
}

}  // namespace engine
