/*
 * Turns a list of sprites into one page bitmap with named frames, and converts the frames to and
 * from JSON. buildAtlas checks the sprites, lets packRects choose the page size and positions,
 * then copies the pixels in. A frame covers the sprite's own rectangle, without the extruded rim.
 * framesJson and parseFrames share the same keys, so a change to one needs a matching change in
 * the other.
 */
#include "pack/Atlas.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <stdexcept>

namespace artgen {

namespace {

// Copies the sprite to (x, y) and repeats its outermost pixels `extrude` times outwards.
void blitExtruded(Bitmap& page, const Bitmap& src, int x, int y, int extrude) {
    for (int sy = -extrude; sy < src.height + extrude; ++sy) {
        // Clamping makes positions outside the sprite read its nearest edge pixel: with extrude 2
        // and width 10, sx runs from -2 to 11, and both -2 and -1 read column 0 while 10 and 11
        // read column 9.
        const int cy = std::clamp(sy, 0, src.height - 1);
        for (int sx = -extrude; sx < src.width + extrude; ++sx) {
            const int cx = std::clamp(sx, 0, src.width - 1);
            std::memcpy(page.pixel(x + sx, y + sy), src.pixel(cx, cy), 4);
        }
    }
}

}  // namespace

Atlas buildAtlas(const std::string& name, const std::vector<Sprite>& sprites,
                 const PackOptions& options) {
    std::vector<PackItem> items;
    std::set<std::string> names;
    for (const Sprite& s : sprites) {
        // Checked before packing because packRects also returns nothing for an item without area,
        // which would be reported below as sprites that do not fit.
        if (s.image.empty())
            throw std::runtime_error("art_gen - sprite " + s.name + " in " + name + " is empty");
        if (!names.insert(s.name).second) {
            throw std::runtime_error("art_gen - atlas " + name + " has two sprites named " +
                                     s.name);
        }
        items.push_back({s.name, s.image.width(), s.image.height()});
    }
    const std::optional<PackResult> packed = packRects(items, options);
    if (!packed) throw std::runtime_error("art_gen - sprites do not fit on one page: " + name);

    Atlas atlas{name, Bitmap(packed->width, packed->height), {}};
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // Placements come back in input order, whatever order they were packed in, so index i
        // still matches the sprite and its border.
        const Placement& p = packed->placements[i];
        blitExtruded(atlas.page, toBitmap(sprites[i].image), p.x, p.y, options.extrude);
        atlas.frames.push_back({p.name, p.x, p.y, p.w, p.h, sprites[i].border});
    }
    std::sort(atlas.frames.begin(), atlas.frames.end(),
              [](const Frame& a, const Frame& b) { return a.name < b.name; });
    return atlas;
}

nlohmann::json framesJson(const Atlas& atlas, const std::string& texture) {
    nlohmann::json frames = nlohmann::json::array();
    for (const Frame& f : atlas.frames) {
        nlohmann::json j{{"name", f.name}, {"x", f.x}, {"y", f.y}, {"w", f.w}, {"h", f.h}};
        if (f.border) {
            const Border& b = *f.border;
            j["border"] = {{"left", b[0]}, {"top", b[1]}, {"right", b[2]}, {"bottom", b[3]}};
        }
        frames.push_back(std::move(j));
    }
    return {{"texture", texture}, {"frames", std::move(frames)}};
}

std::vector<Frame> parseFrames(const nlohmann::json& doc) {
    std::vector<Frame> out;
    for (const nlohmann::json& j : doc.at("frames")) {
        Frame f{j.at("name").get<std::string>(),
                j.at("x").get<int>(),
                j.at("y").get<int>(),
                j.at("w").get<int>(),
                j.at("h").get<int>(),
                std::nullopt};
        if (j.contains("border")) {
            const nlohmann::json& b = j.at("border");
            // Sides missing from the object read as 0; a frame with no border object at all keeps
            // an empty optional instead.
            f.border = Border{b.value("left", 0), b.value("top", 0), b.value("right", 0),
                              b.value("bottom", 0)};
        }
        out.push_back(std::move(f));
    }
    return out;
}

}  // namespace artgen
