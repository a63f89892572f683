#include "engine/render/AxisQuad.h"

#include <algorithm>
#include <array>

namespace engine {

std::optional<AxisQuad> MatchAxisQuad(std::span<const Vertex> vertices,
                                      std::span<const int, 6> indices) {
    const int a = indices[0], b = indices[1], c = indices[2], d = indices[5];
    if (indices[3] != a || indices[4] != c || a == c || b == d) return std::nullopt;
    const Vertex& va = vertices[a];
    const Vertex& vb = vertices[b];
    const Vertex& vc = vertices[c];
    const Vertex& vd = vertices[d];
    if (!(va.color == vb.color && va.color == vc.color && va.color == vd.color))
        return std::nullopt;
    const Vector2 pa = va.position, pc = vc.position;
    if (pa.x == pc.x || pa.y == pc.y) return std::nullopt;
    // b and d are the other two corners, in either order.
    const Vertex* onA = nullptr;  // the corner that shares a's x
    const Vertex* onC = nullptr;  // the corner that shares c's x
    for (const Vertex* v : {&vb, &vd}) {
        if (v->position.x == pa.x && v->position.y == pc.y) onA = v;
        if (v->position.x == pc.x && v->position.y == pa.y) onC = v;
    }
    if (!onA || !onC) return std::nullopt;
    // u follows x alone and v follows y alone.
    if (onA->uv.x != va.uv.x || onC->uv.x != vc.uv.x || onA->uv.y != vc.uv.y ||
        onC->uv.y != va.uv.y)
        return std::nullopt;

    AxisQuad q;
    q.rect = Rect::MinMax({std::min(pa.x, pc.x), std::min(pa.y, pc.y)},
                          {std::max(pa.x, pc.x), std::max(pa.y, pc.y)});
    const bool aLeft = pa.x < pc.x, aBottom = pa.y < pc.y;
    q.uLeft = aLeft ? va.uv.x : vc.uv.x;
    q.uRight = aLeft ? vc.uv.x : va.uv.x;
    q.vBottom = aBottom ? va.uv.y : vc.uv.y;
    q.vTop = aBottom ? vc.uv.y : va.uv.y;
    q.color = va.color;
    return q;
}

}  // namespace engine
