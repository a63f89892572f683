/*
 * Runs a particle system as a graphic. Update passes the object's local position to the system and
 * advances it; Render turns the system's quads into queued world quads. Those quads are taken to
 * be in the parent's space, so they are placed with the parent's matrix, not the object's own.
 */
#include "engine/ui/ParticleGraphic.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace engine {

ParticleGraphic::ParticleGraphic(particles::ParticleSettings settings, std::uint64_t seed)
    : system_(std::move(settings), seed) {
    // Particles let the pointer through to what lies below unless a caller turns this back on.
    SetRaycastTarget(false);
}

void ParticleGraphic::Awake() {
    system_.SetPosition(Transform().LocalPosition().XY());
}

void ParticleGraphic::Emit(int count) {
    // The object may have moved since the last Update, so the position is refreshed before the
    // burst.
    system_.SetPosition(Transform().LocalPosition().XY());
    system_.Emit(count);
}

void ParticleGraphic::Play() {
    system_.SetPosition(Transform().LocalPosition().XY());
    system_.Play();
}

void ParticleGraphic::SetAtlas(std::shared_ptr<const SpriteAtlas> atlas) {
    atlas_ = std::move(atlas);
    // The new atlas may hold another sprite under the same name, so the name check alone would
    // keep the old one.
    cached_ = false;
}

void ParticleGraphic::Update(const Time& time) {
    system_.SetPosition(Transform().LocalPosition().XY());
    system_.OnUpdate(time);
    // Asked for again on each update while the system is alive; after that this graphic requests
    // no more frames.
    if (system_.IsAlive()) GetGameObject().GetScene().Loop().RequestFrame();
}

const std::optional<Sprite>& ParticleGraphic::SpriteFor(std::string_view name) {
    // Every particle of a system names the same sprite: one lookup a frame at most.
    if (!cached_ || cachedName_ != name) {
        cachedName_ = std::string(name);
        cachedSprite_ = atlas_ ? atlas_->GetSprite(name) : std::nullopt;
        // Set even when no sprite was found, so a missing one is not looked up again for each
        // quad.
        cached_ = true;
    }
    return cachedSprite_;
}

void ParticleGraphic::Render(const RenderContext& context) {
    quads_.clear();
    system_.BuildQuads(quads_);
    if (quads_.empty()) return;
    const RectTransform* parent = Transform().ParentRect();
    const Affine2D toWorld = parent ? parent->LocalToWorldMatrix() : Affine2D::Identity();
    const Color tint = DrawColor(context);
    for (const auto& quad : quads_) {
        const Color color = quad.color * tint;
        // Tested after tinting, so a faded canvas group or graphic colour also skips the quad.
        if (color.a <= 0 || quad.size <= 0) continue;
        const float radians = quad.rotation * std::numbers::pi_v<float> / 180.0f;
        const float half = quad.size / 2;
        const Vector2 right = Vector2{std::cos(radians), std::sin(radians)} * half;
        // This is right turned by 90 degrees. With size 10 and rotation 90, right is (0, 5) and up
        // is (-5, 0).
        const Vector2 up{-right.y, right.x};
        // Same corner order as Mesh::AddQuad: bottom-left, top-left, top-right, bottom-right
        // before rotation.
        const std::array<Vector2, 4> corners{
            toWorld.Apply(quad.position - right - up), toWorld.Apply(quad.position - right + up),
            toWorld.Apply(quad.position + right + up), toWorld.Apply(quad.position + right - up)};
        const auto& sprite = SpriteFor(quad.sprite);
        context.queue.AddQuad(
            sprite ? sprite->texture : nullptr, corners, sprite ? sprite->UvMin() : Vector2{0, 0},
            sprite ? sprite->UvMax() : Vector2{1, 1}, color, context.clip, blend_);
    }
}

}  // namespace engine
