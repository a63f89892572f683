#include "engine/ui/Graphic.h"

#include "engine/scene/RectTransform.h"

namespace engine {

bool Graphic::IsHit(Vector2 screenPosition) const {
    return Transform().ContainsScreenPoint(screenPosition);
}

Color Graphic::DrawColor(const RenderContext& context) const {
    return color_.WithAlpha(color_.a * context.alpha);
}

void Graphic::Submit(const RenderContext& context, std::shared_ptr<Texture> texture,
                     const Mesh& mesh, Color color) const {
    if (mesh.Empty() || color.a <= 0) return;
    const Affine2D toWorld = Transform().LocalToWorldMatrix();
    std::vector<Vertex> vertices;
    vertices.reserve(mesh.vertices.size());
    // World points are screen points.
    for (const auto& v : mesh.vertices)
        vertices.push_back({toWorld.Apply(v.position), color, v.uv});
    context.queue.AddTriangles(std::move(texture), vertices, mesh.indices, context.clip);
}

}  // namespace engine
