#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/IRenderer.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Component.h"
#include "engine/ui/Mesh.h"

namespace engine {

// What a graphic is handed when its canvas draws.
struct RenderContext {
    IRenderer& renderer;  // makes the textures the graphic needs
    RenderQueue& queue;
    float alpha = 1;           // the canvas groups' alpha for this graphic
    std::optional<Rect> clip;  // screen rectangle the graphic must stay inside
    // Screen pixels per unit of the root canvas, as the scene renderer knows it from its walk;
    // none: the graphic looks it up.
    std::optional<float> canvasScale = std::nullopt;
};

// Base of everything a canvas draws and the pointer can hit: a rectangle (its rect transform)
// with a colour. Drawn only under a canvas, while active and enabled.
class Graphic : public Component {
  public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Whether the pointer can hit it (and so whether it blocks what lies below).
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // Whether the screen point hits it; by default, inside its rectangle.
    virtual bool IsHit(Vector2 screenPosition) const;
    // Adds its triangles to the queue.
    virtual void Render(const RenderContext& context) = 0;

  protected:
    // The graphic's colour with the context's alpha applied.
    Color DrawColor(const RenderContext& context) const;
    // Places a mesh of its local space in the world and queues it.
    void Submit(const RenderContext& context, const std::shared_ptr<Texture>& texture,
                const Mesh& mesh, Color color) const;

  private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine
