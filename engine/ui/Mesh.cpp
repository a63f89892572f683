/*
 * Appends quads, nine-slice patches and radial fans to a mesh in local units, with y growing up.
 * Simple and sliced shapes go through AddQuad, which drops empty rectangles; the radial fill
 * writes its own fan and uses a plain quad for a full turn. New indices are offset by the vertices
 * already present, so several shapes can share one mesh.
 */
#include "engine/ui/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <utility>

namespace engine {

void Mesh::AddQuad(const Rect& r, Vector2 uvMin, Vector2 uvMax) {
    // Sliced shapes rely on this: a border of zero gives a patch without area, which adds nothing.
    if (r.width <= 0 || r.height <= 0) return;
    // In a mesh that already has 4 vertices, the new indices are 4, 5, 6, 4, 6, 7.
    const int base = static_cast<int>(vertices.size());
    // The order is bottom-left, top-left, top-right, bottom-right. The bottom corners take uvMax.y
    // because uvMin is the top-left of the region.
    vertices.push_back({{r.XMin(), r.YMin()}, {uvMin.x, uvMax.y}});
    vertices.push_back({{r.XMin(), r.YMax()}, {uvMin.x, uvMin.y}});
    vertices.push_back({{r.XMax(), r.YMax()}, {uvMax.x, uvMin.y}});
    vertices.push_back({{r.XMax(), r.YMin()}, {uvMax.x, uvMax.y}});
    for (int i : {0, 1, 2, 0, 2, 3})
        indices.push_back(base + i);
}

namespace mesh {

void AddSimple(Mesh& into, const Rect& r, Vector2 uvMin, Vector2 uvMax) {
    into.AddQuad(r, uvMin, uvMax);
}

Mesh Simple(const Rect& r, Vector2 uvMin, Vector2 uvMax) {
    Mesh m;
    AddSimple(m, r, uvMin, uvMax);
    return m;
}

void AddSliced(Mesh& into, const Rect& r, const Sprite& sprite) {
    const Vector2 uvMin = sprite.UvMin(), uvMax = sprite.UvMax();
    SpriteBorder b = sprite.border;
    // Borders of 30 and 10 on a width of 20 give k = 0.5, so they become 15 and 5 and the middle
    // column has no width left.
    if (b.left + b.right > r.width && b.left + b.right > 0) {
        const float k = r.width / (b.left + b.right);
        b.left *= k, b.right *= k;
    }
    if (b.bottom + b.top > r.height && b.bottom + b.top > 0) {
        const float k = r.height / (b.bottom + b.top);
        b.bottom *= k, b.top *= k;
    }
    // The texture's borders keep their true width even when the local ones shrank.
    const Vector2 texel{(uvMax.x - uvMin.x) / std::max(1, sprite.rect.width),
                        (uvMax.y - uvMin.y) / std::max(1, sprite.rect.height)};
    const SpriteBorder t = sprite.border;
    const float xs[4] = {r.XMin(), r.XMin() + b.left, r.XMax() - b.right, r.XMax()};
    const float ys[4] = {r.YMin(), r.YMin() + b.bottom, r.YMax() - b.top, r.YMax()};
    // For a sprite 100 pixels wide whose region spans u from 0 to 0.5, a texel is 0.005, so a left
    // border of 20 puts the second line at 0.1.
    const float us[4] = {uvMin.x, uvMin.x + t.left * texel.x, uvMax.x - t.right * texel.x, uvMax.x};
    // v grows downwards in the texture while y grows upwards.
    const float vs[4] = {uvMax.y, uvMax.y - t.bottom * texel.y, uvMin.y + t.top * texel.y, uvMin.y};
    // Rows run from the bottom up while vs falls, so vs[row + 1] is the patch's top edge and
    // belongs in its uvMin.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            into.AddQuad(Rect::MinMax({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}),
                         {us[col], vs[row + 1]}, {us[col + 1], vs[row]});
}

Mesh Sliced(const Rect& r, const Sprite& sprite) {
    Mesh m;
    AddSliced(m, r, sprite);
    return m;
}

namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// Angles are counterclockwise from the positive x axis, the same convention as the atan2 angles of
// the corners.
float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Bottom:
            return -90;
        case FillOrigin::Right:
            return 0;
        case FillOrigin::Top:
            return 90;
        case FillOrigin::Left:
            return 180;
    }
    return -90;
}

// Where a ray from the centre at `degrees` leaves the rectangle.
Vector2 BoundaryPoint(const Rect& r, float degrees) {
    const float radians = degrees / kDegrees;
    const Vector2 dir{std::cos(radians), std::sin(radians)};
    const Vector2 half = r.Size() / 2;
    float t = std::numeric_limits<float>::max();
    // The ray leaves at the nearer of the side and top or bottom crossings; an axis it barely
    // moves along is skipped to avoid dividing by almost zero. In a 200 by 100 rectangle, 0
    // degrees gives t = 100 and 90 degrees gives t = 50.
    if (std::fabs(dir.x) > 1e-6f) t = std::min(t, half.x / std::fabs(dir.x));
    if (std::fabs(dir.y) > 1e-6f) t = std::min(t, half.y / std::fabs(dir.y));
    return r.Center() + dir * t;
}

// How far past `start` an angle lies in the sweep's direction, in [0, 360).
float SweepOffset(float start, float angle, bool clockwise) {
    const float d = clockwise ? start - angle : angle - start;
    // fmod keeps the sign of its input, hence the added turn and the second fmod. Clockwise from
    // -90 to 135, d is -225 and the result is 135.
    return std::fmod(std::fmod(d, 360.0f) + 360.0f, 360.0f);
}

}  // namespace

void AddRadial360(Mesh& into, const Rect& r, Vector2 uvMin, Vector2 uvMax, float amount,
                  FillOrigin origin, bool clockwise) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount >= 1) {
        AddSimple(into, r, uvMin, uvMax);
        return;
    }
    if (amount <= 0 || r.width <= 0 || r.height <= 0) return;

    const float start = StartAngle(origin);
    const float sweep = amount * 360;
    // This may fall outside -180..180, which does no harm because only its sine and cosine are
    // used.
    const float end = clockwise ? start - sweep : start + sweep;
    // Offset along the sweep and point: the start, the corners swept past, the end.
    std::array<std::pair<float, Vector2>, 6> rim;
    std::size_t rimCount = 0;
    rim[rimCount++] = {0, BoundaryPoint(r, start)};
    const Vector2 c = r.Center();
    for (Vector2 corner :
         {r.Min(), Vector2{r.XMin(), r.YMax()}, r.Max(), Vector2{r.XMax(), r.YMin()}}) {
        const float angle = std::atan2(corner.y - c.y, corner.x - c.x) * kDegrees;
        const float offset = SweepOffset(start, angle, clockwise);
        // A corner exactly at the start or end is left out, since the boundary point there already
        // covers it. For a square filled a quarter clockwise from the bottom, the sweep is 90 and
        // the corner offsets are 45, 135, 225 and 315, so only the bottom-left corner joins the
        // rim.
        if (offset > 0 && offset < sweep) rim[rimCount++] = {offset, corner};
    }
    rim[rimCount++] = {sweep, BoundaryPoint(r, end)};
    // In sweep order (the offsets all differ): an insertion sort of at most six points.
    for (std::size_t i = 1; i < rimCount; ++i)
        for (std::size_t j = i; j > 0 && rim[j].first < rim[j - 1].first; --j)
            std::swap(rim[j], rim[j - 1]);

    auto uvAt = [&](Vector2 p) {
        // The early return for empty rectangles keeps these divisors above zero.
        const float fx = (p.x - r.XMin()) / r.width, fy = (p.y - r.YMin()) / r.height;
        return Vector2{uvMin.x + fx * (uvMax.x - uvMin.x), uvMax.y - fy * (uvMax.y - uvMin.y)};
    };
    const int centre = static_cast<int>(into.vertices.size());
    into.vertices.push_back({c, uvAt(c)});
    for (std::size_t i = 0; i < rimCount; ++i)
        into.vertices.push_back({rim[i].second, uvAt(rim[i].second)});
    // Rim point i - 1 sits at vertex centre + i, so three rim points make two triangles.
    for (int i = 1; i < static_cast<int>(rimCount); ++i) {
        into.indices.push_back(centre);
        into.indices.push_back(centre + i);
        into.indices.push_back(centre + i + 1);
    }
}

Mesh Radial360(const Rect& r, Vector2 uvMin, Vector2 uvMax, float amount, FillOrigin origin,
               bool clockwise) {
    Mesh m;
    AddRadial360(m, r, uvMin, uvMax, amount, origin, clockwise);
    return m;
}

}  // namespace mesh

}  // namespace engine
