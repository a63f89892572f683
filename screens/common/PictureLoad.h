#pragma once

#include "engine/render/Sprite.h"

#include <functional>
#include <memory>
#include <string>

namespace Velmora::scripts::UI {

// Loads a picture file (a background, a thumbnail) through the game's resource service and
// hands `shown` a sprite of the whole picture once it has arrived, while `alive` still holds
// true. A failed load, or no resource service, shows nothing: the view keeps what it had.
void LoadPicture(std::string assetName, std::weak_ptr<bool> alive,
                 std::function<void(engine::Sprite)> shown);

}  // namespace Velmora::scripts::UI
