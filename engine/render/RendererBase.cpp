/*
 * Hands each renderer its id and vets a whole queue before counting the frame, so a rejected queue
 * leaves the counts unchanged.
 */
#include "engine/render/RendererBase.h"

#include <fmt/format.h>

#include <atomic>
#include <stdexcept>

namespace engine {

namespace {
// Atomic, so renderers constructed on different threads still get different ids.
std::atomic<std::uint64_t> nextRendererId{1};
}

RendererBase::RendererBase() : id_(nextRendererId++) {}

void RendererBase::BeginFrame(const RenderQueue& queue) {
    const auto items = queue.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        // Untextured items pass. SdlRenderer casts textures to its own type unchecked, relying on
        // this test.
        if (item.texture && item.texture->OwnerId() != id_)
            throw std::invalid_argument(
                fmt::format("Renderer - draw item {0} uses a texture of another renderer", i));
        if (item.firstVertex + item.vertexCount > queue.Vertices().size() ||
            item.firstIndex + item.indexCount > queue.Indices().size())
            throw std::invalid_argument(
                fmt::format("Renderer - draw item {0} lies outside the queue's buffers", i));
    }
    ++stats_.frames;
    stats_.drawItems = items.size();
    stats_.triangles = queue.TriangleCount();
}

}  // namespace engine
