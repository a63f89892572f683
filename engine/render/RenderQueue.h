#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

// A corner of a triangle: screen pixels (y up from the window's bottom-left), a straight
// colour that multiplies the texture, and a texture coordinate (0..1, from the texture's
// top-left corner).
struct Vertex {
    Vector2 position;
    Color color;
    Vector2 uv;
    bool operator==(const Vertex&) const = default;
};

// How an item's pixels meet what is already drawn: straight alpha blending, or adding light
// (sparkles and glows, which brighten whatever lies below).
enum class BlendMode { Alpha, Additive };

// One textured (or, without texture, plain coloured) triangle list, with an optional clip
// rectangle in screen pixels (y up).
struct DrawItem {
    std::shared_ptr<Texture> texture;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::optional<Rect> clip;
    BlendMode blend = BlendMode::Alpha;
    bool operator==(const DrawItem&) const = default;
};

// What one frame draws, in order: the first item is at the back. Vertices and indexes of
// all items share two buffers; an item's indexes count from its own first vertex.
class RenderQueue {
  public:
    // A triangle list; indexes refer to `vertices`.
    void AddTriangles(const std::shared_ptr<Texture>& texture, std::span<const Vertex> vertices,
                      std::span<const int> indices, std::optional<Rect> clip,
                      BlendMode blend = BlendMode::Alpha) {
        AddTriangles(texture, vertices.size(), indices, clip, blend,
                     [vertices](std::size_t i) { return vertices[i]; });
    }
    // The same, each of the `vertexCount` vertices made by vertexAt(i) straight into the
    // queue's buffer: a graphic places its mesh in the world without a buffer of its own.
    template <class VertexAt>
    void AddTriangles(const std::shared_ptr<Texture>& texture, std::size_t vertexCount,
                      std::span<const int> indices, std::optional<Rect> clip, BlendMode blend,
                      VertexAt&& vertexAt) {
        if (!OpenTriangles(texture, vertexCount, indices, clip, blend)) return;
        for (std::size_t i = 0; i < vertexCount; ++i)
            vertices_.push_back(vertexAt(i));
    }
    // A quad from four corners in order (bottom-left, top-left, top-right, bottom-right) with
    // the texture region [uvMin, uvMax] (uvMin is the top-left).
    void AddQuad(const std::shared_ptr<Texture>& texture, const std::array<Vector2, 4>& corners,
                 Vector2 uvMin, Vector2 uvMax, Color color, std::optional<Rect> clip,
                 BlendMode blend = BlendMode::Alpha);

    std::span<const DrawItem> Items() const { return items_; }
    std::span<const Vertex> Vertices() const { return vertices_; }
    std::span<const int> Indices() const { return indices_; }
    std::size_t TriangleCount() const { return indices_.size() / 3; }
    void Clear();
    // The same items over the same textures, vertices and indexes: the same pictures.
    bool operator==(const RenderQueue&) const = default;

  private:
    // Checks the indexes, joins the last item or starts one, and adds the indexes; the caller
    // then appends the vertices. False for an empty list (nothing added).
    bool OpenTriangles(const std::shared_ptr<Texture>& texture, std::size_t vertexCount,
                       std::span<const int> indices, const std::optional<Rect>& clip,
                       BlendMode blend);

    std::vector<DrawItem> items_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
