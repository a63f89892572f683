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

// The frames file the engine's atlas loader reads (the atlas takes the file's stem as its name):
//   {"texture": "<page file beside it>",
//    "frames": [{"name": "cell_empty", "x": 0, "y": 0, "w": 113, "h": 113,
//                "border": {"left": 8, "bottom": 8, "right": 8, "top": 8}}]}
// in pixels of the page, y down from its top; "border" only on nine-slice sprites.
nlohmann::json framesJson(const Atlas& atlas, const std::string& texture);
// The reverse, for checks; throws nlohmann::json errors on a malformed document.
std::vector<Frame> parseFrames(const nlohmann::json& doc);

}  // namespace artgen
