#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

// Widths of a sprite's nine-slice edges, in texture pixels. All zero: no slicing.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    bool operator==(const SpriteBorder&) const = default;
};

// A region of a texture, as a widget shows it. Small value; copies share the texture.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    RectInt rect;  // in texture pixels, (x, y) the top-left corner
    SpriteBorder border;

    // The whole texture as one sprite (a background, a cover picture).
    static Sprite FromTexture(std::string name, std::shared_ptr<Texture> texture);

    // Its size in pixels (the native size of an image showing it).
    Vector2 Size() const {
        return {static_cast<float>(rect.width), static_cast<float>(rect.height)};
    }
    // Texture coordinates of the region: top-left and bottom-right.
    Vector2 UvMin() const;
    Vector2 UvMax() const;
};

}  // namespace engine
