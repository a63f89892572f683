#include "engine/render/Sprite.h"

namespace engine {

Vector2 Sprite::UvMin() const {
    const Vector2 size = texture ? texture->Size() : Vector2::One();
    return {rect.x / size.x, rect.y / size.y};
}

Vector2 Sprite::UvMax() const {
    const Vector2 size = texture ? texture->Size() : Vector2::One();
    return {(rect.x + rect.width) / size.x, (rect.y + rect.height) / size.y};
}

}  // namespace engine
