/*
 * Builds the triangles for the chosen image type and submits them with the sprite's texture and
 * the tinted colour. Render refills the member mesh while BuildMesh fills a new one; both go
 * through BuildMeshInto, so they give the same shape.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& rt = Transform();
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite_->Size().x);
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite_->Size().y);
}

Mesh Image::BuildMesh() const {
    Mesh m;
    BuildMeshInto(m);
    return m;
}

void Image::BuildMeshInto(Mesh& into) const {
    const Rect r = Transform().GetRect();
    const Vector2 uvMin = sprite_ ? sprite_->UvMin() : Vector2{0, 0};
    const Vector2 uvMax = sprite_ ? sprite_->UvMax() : Vector2{1, 1};
    switch (type_) {
        case Type::Sliced:
            // Slicing needs a sprite with a border; otherwise the image is drawn as a simple one.
            if (sprite_ && !sprite_->border.IsZero()) return mesh::AddSliced(into, r, *sprite_);
            return mesh::AddSimple(into, r, uvMin, uvMax);
        case Type::Filled:
            return mesh::AddRadial360(into, r, uvMin, uvMax, fillAmount_, fillOrigin_,
                                      fillClockwise_);
        case Type::Simple:
            break;
    }
    mesh::AddSimple(into, r, uvMin, uvMax);
}

void Image::Render(const RenderContext& context) {
    // BuildMeshInto appends, so without this the previous frame's triangles would be drawn again.
    mesh_.Clear();
    BuildMeshInto(mesh_);
    // One lasting empty pointer serves the images that have no sprite.
    static const std::shared_ptr<Texture> kNoTexture;
    Submit(context, sprite_ ? sprite_->texture : kNoTexture, mesh_, DrawColor(context));
}

}  // namespace engine
