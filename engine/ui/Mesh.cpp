#include "engine/ui/Mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

void Mesh::AddQuad(const Rect& r, Vector2 uvMin, Vector2 uvMax) {
    if (r.width <= 0 || r.height <= 0) return;
    const int base = static_cast<int>(vertices.size());
    vertices.push_back({{r.XMin(), r.YMin()}, {uvMin.x, uvMax.y}});
    vertices.push_back({{r.XMin(), r.YMax()}, {uvMin.x, uvMin.y}});
    vertices.push_back({{r.XMax(), r.YMax()}, {uvMax.x, uvMin.y}});
    vertices.push_back({{r.XMax(), r.YMin()}, {uvMax.x, uvMax.y}});
    for (int i : {0, 1, 2, 0, 2, 3})
        indices.push_back(base + i);
}

namespace mesh {

Mesh Simple(const Rect& r, Vector2 uvMin, Vector2 uvMax) {
    Mesh m;
    m.AddQuad(r, uvMin, uvMax);
    return m;
}

Mesh Sliced(const Rect& r, const Sprite& sprite) {
    const Vector2 uvMin = sprite.UvMin(), uvMax = sprite.UvMax();
    SpriteBorder b = sprite.border;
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
    const float us[4] = {uvMin.x, uvMin.x + t.left * texel.x, uvMax.x - t.right * texel.x, uvMax.x};
    // v grows downwards in the texture while y grows upwards.
    const float vs[4] = {uvMax.y, uvMax.y - t.bottom * texel.y, uvMin.y + t.top * texel.y, uvMin.y};
    Mesh m;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            m.AddQuad(Rect::MinMax({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}),
                      {us[col], vs[row + 1]}, {us[col + 1], vs[row]});
    return m;
}

namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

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
    if (std::fabs(dir.x) > 1e-6f) t = std::min(t, half.x / std::fabs(dir.x));
    if (std::fabs(dir.y) > 1e-6f) t = std::min(t, half.y / std::fabs(dir.y));
    return r.Center() + dir * t;
}

// How far past `start` an angle lies in the sweep's direction, in [0, 360).
float SweepOffset(float start, float angle, bool clockwise) {
    const float d = clockwise ? start - angle : angle - start;
    return std::fmod(std::fmod(d, 360.0f) + 360.0f, 360.0f);
}

}  // namespace

Mesh Radial360(const Rect& r, Vector2 uvMin, Vector2 uvMax, float amount, FillOrigin origin,
               bool clockwise) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount >= 1) return Simple(r, uvMin, uvMax);
    Mesh m;
    if (amount <= 0 || r.width <= 0 || r.height <= 0) return m;

    const float start = StartAngle(origin);
    const float sweep = amount * 360;
    const float end = clockwise ? start - sweep : start + sweep;
    std::vector<std::pair<float, Vector2>> rim;  // offset along the sweep, point
    rim.push_back({0, BoundaryPoint(r, start)});
    const Vector2 c = r.Center();
    for (Vector2 corner :
         {r.Min(), Vector2{r.XMin(), r.YMax()}, r.Max(), Vector2{r.XMax(), r.YMin()}}) {
        const float angle = std::atan2(corner.y - c.y, corner.x - c.x) * kDegrees;
        const float offset = SweepOffset(start, angle, clockwise);
        if (offset > 0 && offset < sweep) rim.push_back({offset, corner});
    }
    rim.push_back({sweep, BoundaryPoint(r, end)});
    std::sort(rim.begin(), rim.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    auto uvAt = [&](Vector2 p) {
        const float fx = (p.x - r.XMin()) / r.width, fy = (p.y - r.YMin()) / r.height;
        return Vector2{uvMin.x + fx * (uvMax.x - uvMin.x), uvMax.y - fy * (uvMax.y - uvMin.y)};
    };
    m.vertices.push_back({c, uvAt(c)});
    for (const auto& [offset, p] : rim)
        m.vertices.push_back({p, uvAt(p)});
    for (int i = 1; i + 1 < static_cast<int>(m.vertices.size()); ++i) {
        m.indices.push_back(0);
        m.indices.push_back(i);
        m.indices.push_back(i + 1);
    }
    return m;
}

}  // namespace mesh

}  // namespace engine
