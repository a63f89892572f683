/*
 * Makes sprites and turns their pixel rectangles into texture coordinates: x 113 of a 226-wide
 * texture gives 0.5.
 */
#include "engine/render/Sprite.h"

namespace engine {

Sprite Sprite::FromTexture(std::string name, std::shared_ptr<Texture> texture) {
    // Read before the next line moves the texture pointer away.
    const RectInt rect{0, 0, texture ? texture->Width() : 0, texture ? texture->Height() : 0};
    return Sprite{std::move(name), std::move(texture), rect, {}};
}

Vector2 Sprite::UvMin() const {
    const Vector2 size = texture ? texture->Size() : Vector2::One();
    return {rect.x / size.x, rect.y / size.y};
}

Vector2 Sprite::UvMax() const {
    const Vector2 size = texture ? texture->Size() : Vector2::One();
    return {(rect.x + rect.width) / size.x, (rect.y + rect.height) / size.y};
}

}  // namespace engine
