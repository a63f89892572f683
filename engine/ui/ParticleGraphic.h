#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A particle system as a scene component: simulated in the frame loop's particle phase (the
// last pass of a frame's updates), drawn by its canvas like any graphic, in that canvas's
// sorting order. The emitter sits at the object's pivot; particles live in the parent's
// space, so moving the object leaves them behind while moving the parent carries them along.
// Each particle is a square of its size, turned by its rotation, showing the atlas sprite the
// settings name (a plain square without an atlas or with a name it lacks), tinted by the
// particle's colour times the graphic's. It never takes the pointer.
class ParticleGraphic final : public Graphic {
  public:
    explicit ParticleGraphic(particles::ParticleSettings settings,
                             std::uint64_t seed = particles::ParticleSystem::kDefaultSeed);

    // Emit and Play from where the object is now, even when it moved since the last frame:
    // a burst placed and fired in one go starts at its new place.
    void Emit(int count);
    void Play();
    particles::ParticleSystem& System() { return system_; }
    const particles::ParticleSystem& System() const { return system_; }

    void SetAtlas(std::shared_ptr<const SpriteAtlas> atlas);
    BlendMode Blend() const { return blend_; }
    void SetBlend(BlendMode blend) { blend_ = blend; }
    // Simulates on unscaled time: effects of a paused game's menus.
    void SetUnscaled(bool unscaled) { system_.SetUnscaled(unscaled); }

    bool IsHit(Vector2 /*screenPosition*/) const override { return false; }
    void Render(const RenderContext& context) override;

  protected:
    void Awake() override;
    void Update(const Time& time) override;
    UpdatePhase GetUpdatePhase() const override { return UpdatePhase::Particles; }

  private:
    const std::optional<Sprite>& SpriteFor(std::string_view name);

    particles::ParticleSystem system_;
    std::shared_ptr<const SpriteAtlas> atlas_;
    BlendMode blend_ = BlendMode::Alpha;
    std::vector<particles::ParticleQuad> quads_;
    std::string cachedName_;
    std::optional<Sprite> cachedSprite_;
    bool cached_ = false;
};

}  // namespace engine
