#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/IRenderer.h"
#include "engine/render/RenderQueue.h"
#include "engine/ui/DrawOrder.h"

namespace engine {

class Scene;

// Draws a scene: every graphic in draw order (CollectDrawOrder), each with the alpha of its
// canvas groups and clipped to its root canvas (so nothing shows in the letterbox bars) and
// to the rect masks above it. A graphic that fails to draw (a text too large for a texture)
// is left out and logged, and the rest of the frame still draws; the same failure on
// consecutive frames is logged once.
class SceneRenderer {
  public:
    explicit SceneRenderer(IRenderer& renderer) : renderer_(renderer) {}

    // The colour of the bars and of anything no graphic covers.
    Color Background() const { return background_; }
    void SetBackground(Color color) { background_ = color; }

    // Builds the frame and hands it to the renderer (without presenting it).
    void Render(const Scene& scene) {
        Build(scene);
        Submit();
    }
    // Builds the frame without handing it over.
    void Build(const Scene& scene);
    // The frame built last would show what the renderer was last given: the same queue on
    // the same background at the same size. False before the first hand-over.
    bool BuiltSameAsSubmitted() const;
    // Hands the frame built last to the renderer.
    void Submit();
    // What the last Render drew.
    const RenderQueue& LastQueue() const { return queue_; }
    IRenderer& Renderer() const { return renderer_; }

  private:
    IRenderer& renderer_;
    Color background_ = Color::Black();
    RenderQueue queue_;
    DrawOrderCollector drawOrder_;
    struct Submitted {
        RenderQueue queue;
        Color background;
        Vector2 size;
    };
    std::optional<Submitted> submitted_;
    std::set<std::string> lastErrors_;
};

}  // namespace engine
