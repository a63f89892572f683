/*
 * Stands in for a drawing backend without touching pixels: a texture here is only a size, an
 * opacity flag and an owner id, and rendering is just the shared BeginFrame checks and counts.
 */
#include "engine/render/NullRenderer.h"

namespace engine {

namespace {

class NullTexture final : public Texture {
  public:
    NullTexture(int width, int height, std::uint64_t owner, bool opaque)
        : Texture(width, height, owner, opaque) {}
};

}  // namespace

std::shared_ptr<Texture> NullRenderer::CreateTexture(const Surface& pixels) {
    CountTexture();
    return std::make_shared<NullTexture>(pixels.Width(), pixels.Height(), RendererId(),
                                         pixels.Opaque());
}

void NullRenderer::Render(const RenderQueue& queue, Color /*background*/) {
    BeginFrame(queue);
}

}  // namespace engine
