/*
 * Scans a render queue from start to end for quads that hide what was drawn before them, and keeps
 * the place of the last one. FirstVisiblePosition walks each item's indexes, MatchAxisQuad
 * recognises the quads, and HidesBelow decides whether one covers the output.
 */
#include "engine/render/WindowCover.h"

#include "engine/render/AxisQuad.h"

namespace engine {

namespace {

bool HidesBelow(const DrawItem& item, const AxisQuad& quad, Vector2 outputSize) {
    if (item.blend != BlendMode::Alpha) return false;
    const Rect window{0, 0, outputSize.x, outputSize.y};
    if (item.clip && !(item.clip->XMin() <= 0 && item.clip->YMin() <= 0 &&
                       item.clip->XMax() >= window.XMax() && item.clip->YMax() >= window.YMax()))
        return false;
    // The test is negated as a whole, so a NaN edge counts as not covering.
    if (!(quad.rect.XMin() <= 0 && quad.rect.YMin() <= 0 && quad.rect.XMax() >= window.XMax() &&
          quad.rect.YMax() >= window.YMax()))
        return false;
    if (!item.texture) return quad.color.a >= 1;
    return item.texture->Opaque() && quad.color == Color::White();
}

}  // namespace

QueuePosition FirstVisiblePosition(const RenderQueue& queue, Vector2 outputSize) {
    QueuePosition first;
    const auto items = queue.Items();
    const auto indices = queue.Indices();
    const auto vertices = queue.Vertices();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        const auto own = vertices.subspan(item.firstVertex, item.vertexCount);
        std::uint32_t at = 0;
        while (at + 3 <= item.indexCount) {
            // A failed match advances by one triangle, not two, so a quad after a lone triangle is
            // still found: with 9 indexes, 0-5 fail, 3-8 match and the position's index is 3.
            if (at + 6 <= item.indexCount) {
                const std::span<const int, 6> six(indices.data() + item.firstIndex + at, 6);
                if (const auto quad = MatchAxisQuad(own, six)) {
                    if (HidesBelow(item, *quad, outputSize)) first = {i, at};
                    at += 6;
                    continue;
                }
            }
            at += 3;
        }
    }
    return first;
}

}  // namespace engine
