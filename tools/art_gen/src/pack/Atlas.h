#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "io/Bitmap.h"
#include "pack/RectPacker.h"
#include "pack/Sprite.h"

namespace artgen {

struct Frame {
    std::string name;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    std::optional<Border> border;
};

struct Atlas {
    std::string name;
    Bitmap page;
    std::vector<Frame> frames;  // sorted by name
};

// Packs the sprites onto one page, each surrounded by copies of its own edge pixels.
// Throws when they do not fit or two sprites share a name.
Atlas buildAtlas(const std::string& name, const std::vector<Sprite>& sprites,
                 const PackOptions& options = {});

// The frames file the game reads next to the page:
// {"frames": {"<name>": {"x","y","w","h", "border": [l, t, r, b]}}, "size": [w, h]}.
nlohmann::json framesJson(const Atlas& atlas);
// The reverse, for checks; throws nlohmann::json errors on a malformed document.
std::vector<Frame> parseFrames(const nlohmann::json& doc);

}  // namespace artgen
