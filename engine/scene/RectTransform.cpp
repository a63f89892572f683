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

Rect RectTransform::GetRect() const {
    const Vector2 parentSize = ParentRectangle().Size();
    const Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRectangle();
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parent.Min() + Vector2::Scale(parent.Size(), anchor);
}

Vector2 RectTransform::OffsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 keep = OffsetMax();
    sizeDelta_ = keep - v;
    anchoredPosition_ = v + Vector2::Scale(sizeDelta_, pivot_);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 keep = OffsetMin();
    sizeDelta_ = v - keep;
    anchoredPosition_ = keep + Vector2::Scale(sizeDelta_, pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parentSize = ParentRectangle().Size();
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
}

void RectTransform::Stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    anchoredPosition_ = {0, 0};
    sizeDelta_ = {0, 0};
}

Vector3 RectTransform::LocalPosition() const {
    const Vector2 xy = AnchorReference() + anchoredPosition_;
    return {xy.x, xy.y, localZ_};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    anchoredPosition_ = position.XY() - AnchorReference();
    localZ_ = position.z;
}

Affine2D RectTransform::LocalToParentMatrix() const {
    return Affine2D::Trs(LocalPosition().XY(), localRotation_, localScale_.XY());
}

Affine2D RectTransform::LocalToWorldMatrix() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->LocalToWorldMatrix() * LocalToParentMatrix() : LocalToParentMatrix();
}

std::optional<Affine2D> RectTransform::WorldToLocalMatrix() const {
    return LocalToWorldMatrix().Inverse();
}

Vector3 RectTransform::Position() const {
    const RectTransform* parent = ParentRect();
    const Vector3 local = LocalPosition();
    if (!parent) return local;
    return parent->TransformPoint(local);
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
    SetLocalPosition({xy.x, xy.y, position.z - parent->Position().z});
}

float RectTransform::Rotation() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->Rotation() + localRotation_ : localRotation_;
}

void RectTransform::SetRotation(float degrees) {
    const RectTransform* parent = ParentRect();
    localRotation_ = parent ? degrees - parent->Rotation() : degrees;
}

Vector3 RectTransform::LossyScale() const {
    const RectTransform* parent = ParentRect();
    return parent ? Vector3::Scale(parent->LossyScale(), localScale_) : localScale_;
}

Vector3 RectTransform::TransformPoint(Vector3 local) const {
    const Vector2 xy = LocalToWorldMatrix().Apply(local.XY());
    return {xy.x, xy.y, Position().z + local.z};
}

Vector3 RectTransform::TransformVector(Vector3 local) const {
    const Vector2 xy = LocalToWorldMatrix().ApplyVector(local.XY());
    return {xy.x, xy.y, local.z};
}

Vector3 RectTransform::InverseTransformPoint(Vector3 world) const {
    const float z = world.z - Position().z;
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
    const float z = Position().z;
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (auto& corner : corners) {
        const Vector2 xy = toWorld.Apply(corner.XY());
        corner = {xy.x, xy.y, z};
    }
    return corners;
}

Rect RectTransform::GetWorldBounds() const {
    const auto corners = GetWorldCorners();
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
        if (!parent->WorldToLocalMatrix()) return;
        const Vector3 parentScale = parent->LossyScale();
        localRotation_ = rotation - parent->Rotation();
        localScale_ = {scale.x / parentScale.x, scale.y / parentScale.y,
                       parentScale.z != 0 ? scale.z / parentScale.z : localScale_.z};
    } else {
        localRotation_ = rotation;
        localScale_ = scale;
    }
    SetPosition(position);
}

}  // namespace engine
