#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

namespace engine {

// Triangles of a graphic in its own local space, before they are placed in the world.
struct Mesh {
    struct Vertex {
        Vector2 position;
        Vector2 uv;
    };
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    // Corners of r with the texture region [uvMin, uvMax] (uvMin top-left).
    void AddQuad(const Rect& r, Vector2 uvMin, Vector2 uvMax);
    bool Empty() const { return indices.empty(); }
    // Empty again, keeping the buffers: a graphic rebuilding its mesh each frame reuses them.
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

enum class FillOrigin { Bottom, Right, Top, Left };

namespace mesh {

// Each shape comes in two forms: one that adds it to a mesh (the per-frame form, allocation
// free once the mesh's buffers have grown) and one that returns it as a mesh of its own.

// The sprite's region stretched over r.
void AddSimple(Mesh& into, const Rect& r, Vector2 uvMin, Vector2 uvMax);
Mesh Simple(const Rect& r, Vector2 uvMin, Vector2 uvMax);

// Nine patches: corners keep their size in local units, edges stretch along one axis, the
// centre along both. When r is smaller than two opposite borders, both shrink by the same
// factor so they meet without overlapping.
void AddSliced(Mesh& into, const Rect& r, const Sprite& sprite);
Mesh Sliced(const Rect& r, const Sprite& sprite);

// The part of r swept by a hand turning from `origin` through amount * 360 degrees about
// r's centre, as a fan of triangles; the texture follows the rectangle. amount is clamped to
// [0, 1]: 0 gives nothing, 1 the whole rectangle.
void AddRadial360(Mesh& into, const Rect& r, Vector2 uvMin, Vector2 uvMax, float amount,
                  FillOrigin origin, bool clockwise);
Mesh Radial360(const Rect& r, Vector2 uvMin, Vector2 uvMax, float amount, FillOrigin origin,
               bool clockwise);

}  // namespace mesh

}  // namespace engine
