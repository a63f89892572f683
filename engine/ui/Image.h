#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mesh.h"

namespace engine {

// A sprite (or, without one, a plain rectangle of its colour) over its rectangle, tinted by
// its colour.
class Image final : public Graphic {
  public:
    enum class Type {
        Simple,  // the sprite stretched over the rectangle
        Sliced,  // nine-slice by the sprite's borders (simple when it has none)
        Filled,  // a radial 360-degree fill: FillAmount of a turn from FillOrigin
    };

    const std::optional<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::optional<Sprite> sprite) { sprite_ = std::move(sprite); }

    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to [0, 1]
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

    // Sizes the rectangle to the sprite's pixels (anchors kept); nothing without a sprite.
    void SetNativeSize();

    // The triangles it draws, in its local space.
    Mesh BuildMesh() const;
    // The same, added to `into`.
    void BuildMeshInto(Mesh& into) const;
    void Render(const RenderContext& context) override;

  protected:
    bool TakesUpdates() const override { return false; }

  private:
    std::optional<Sprite> sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1;
    FillOrigin fillOrigin_ = FillOrigin::Bottom;
    bool fillClockwise_ = true;
    Mesh mesh_;  // rebuilt each frame in the same buffers
};

}  // namespace engine
