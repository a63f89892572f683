/*
 * Supplies the shared parts of a graphic: a hit test, a tinted colour, and the step from a local
 * mesh to queued triangles.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/RectTransform.h"

namespace engine {

bool Graphic::IsHit(Vector2 screenPosition) const {
    return Transform().ContainsScreenPoint(screenPosition);
}

Color Graphic::DrawColor(const RenderContext& context) const {
    return color_.WithAlpha(color_.a * context.alpha);
}

void Graphic::Submit(const RenderContext& context, const std::shared_ptr<Texture>& texture,
                     const Mesh& mesh, Color color) const {
    // A fully faded graphic stops here, before any matrix or vertex work.
    if (mesh.Empty() || color.a <= 0) return;
    const Affine2D toWorld = Transform().LocalToWorldMatrix();
    // World points are screen points.
    context.queue.AddTriangles(texture, mesh.vertices.size(), mesh.indices, context.clip,
                               BlendMode::Alpha, [&](std::size_t i) {
                                   // Vertices are placed as the queue asks for them, so no world
                                   // copy of the mesh is built here.
                                   const Mesh::Vertex& v = mesh.vertices[i];
                                   return Vertex{toWorld.Apply(v.position), color, v.uv};
                               });
}

}  // namespace engine
