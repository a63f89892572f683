/*
 * Packs triangle lists into the queue's shared buffers, growing the last item while texture, clip
 * and blending stay the same. OpenTriangles writes the item and its indexes first; AddTriangles
 * must then append exactly vertexCount vertices, because the item's count already includes them.
 * AddQuad takes the same path.
 */
#include "engine/render/RenderQueue.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

bool RenderQueue::OpenTriangles(const std::shared_ptr<Texture>& texture, std::size_t vertexCount,
                                std::span<const int> indices, const std::optional<Rect>& clip,
                                BlendMode blend) {
    // Both checks run before anything is changed, so a throw leaves the queue as it was.
    if (indices.size() % 3 != 0)
        throw std::invalid_argument(
            fmt::format("RenderQueue - {0} indexes do not make whole triangles", indices.size()));
    for (int index : indices)
        if (index < 0 || static_cast<std::size_t>(index) >= vertexCount)
            throw std::invalid_argument(
                fmt::format("RenderQueue - index {0} outside {1} vertices", index, vertexCount));
    if (indices.empty()) return false;

    // Runs of the same texture, clip and blending become one item, so a screen of sprites
    // from one atlas is a handful of draw calls.
    const bool extend = !items_.empty() && items_.back().texture == texture &&
                        items_.back().clip == clip && items_.back().blend == blend;
    if (!extend) {
        items_.push_back({texture, static_cast<std::uint32_t>(vertices_.size()), 0,
                          static_cast<std::uint32_t>(indices_.size()), 0, clip, blend});
    }
    DrawItem& item = items_.back();
    // Shifts the new indexes past the vertices the item already holds: a second quad joined to a
    // first has base 4, so 0, 1, 2, 0, 2, 3 is stored as 4, 5, 6, 4, 6, 7.
    const int base = static_cast<int>(vertices_.size() - item.firstVertex);
    for (int index : indices)
        indices_.push_back(base + index);
    item.vertexCount += static_cast<std::uint32_t>(vertexCount);
    item.indexCount += static_cast<std::uint32_t>(indices.size());
    return true;
}

void RenderQueue::AddQuad(const std::shared_ptr<Texture>& texture,
                          const std::array<Vector2, 4>& corners, Vector2 uvMin, Vector2 uvMax,
                          Color color, std::optional<Rect> clip, BlendMode blend) {
    // Screen y runs up but v runs down, so the bottom corners take uvMax.y.
    const std::array<Vertex, 4> vertices{
        Vertex{corners[0], color, {uvMin.x, uvMax.y}}, Vertex{corners[1], color, uvMin},
        Vertex{corners[2], color, {uvMax.x, uvMin.y}}, Vertex{corners[3], color, uvMax}};
    // RotateLargeQuads in the SDL backend recognises a quad by this order: fourth index equal to
    // the first, fifth to the third.
    static constexpr std::array<int, 6> kIndices{0, 1, 2, 0, 2, 3};
    AddTriangles(texture, vertices, kIndices, clip, blend);
}

void RenderQueue::Clear() {
    items_.clear();
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
