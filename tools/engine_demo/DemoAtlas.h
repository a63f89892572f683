#pragma once

#include <memory>

#include "engine/render/IRenderer.h"
#include "engine/render/SpriteAtlas.h"

namespace demo {

// The demo's sprites, drawn in code into one texture: "cell" (a board slot), "face" (a white
// bevelled block face that colours tint), "button" (nine-sliced) and "spark" (a soft dot).
std::shared_ptr<engine::SpriteAtlas> MakeDemoAtlas(engine::IRenderer& renderer);

}  // namespace demo
