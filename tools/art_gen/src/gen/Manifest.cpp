/*
 * Converts the manifest to JSON and back, and derives the asset names from the stored file paths.
 * Those names are written for readers of the JSON but not read back, since they follow from the
 * other fields.
 */
#include "gen/Manifest.h"

namespace artgen {

namespace {

// Drops only the last extension and gives forward slashes on every platform.
std::string withoutExtension(const std::string& path) {
    return std::filesystem::path(path).replace_extension().generic_string();
}

}  // namespace

// Frames "Theme_1/SpriteAtlas/SpriteAtlas_1_Main.json" gives the same path under kAssetRoot,
// ending in ".spriteatlas".
std::string atlasAssetName(const AtlasEntry& atlas) {
    return std::string(kAssetRoot) + "/" + withoutExtension(atlas.frames) + ".spriteatlas";
}

std::string imageAssetName(const ImageEntry& image) {
    return std::string(kAssetRoot) + "/" + image.file;
}

nlohmann::json toJson(const Manifest& m) {
    nlohmann::json atlases = nlohmann::json::array();
    for (const AtlasEntry& a : m.atlases) {
        // Keyed by sprite name, so names must be unique within an atlas: a second sprite of the
        // same name would replace the first.
        nlohmann::json sprites = nlohmann::json::object();
        for (const SpriteEntry& s : a.sprites) {
            nlohmann::json e{{"w", s.w}, {"h", s.h}};
            // The key is left out when there is no border, and manifestFromJson takes its absence
            // to mean just that.
            if (s.border) e["border"] = *s.border;
            sprites[s.name] = std::move(e);
        }
        atlases.push_back({{"name", a.name},
                           {"theme", a.theme},
                           {"asset", atlasAssetName(a)},
                           {"image", a.image},
                           {"frames", a.frames},
                           {"size", {a.width, a.height}},
                           {"sprites", std::move(sprites)}});
    }
    nlohmann::json images = nlohmann::json::array();
    for (const ImageEntry& i : m.images) {
        nlohmann::json e{{"name", i.name},
                         {"theme", i.theme},
                         {"asset", imageAssetName(i)},
                         {"file", i.file},
                         {"size", {i.width, i.height}}};
        if (i.border) e["border"] = *i.border;
        images.push_back(std::move(e));
    }
    return {
        {"assetRoot", kAssetRoot}, {"atlases", std::move(atlases)}, {"images", std::move(images)}};
}

// Required keys are read with at(), which throws if one is missing, so a damaged manifest does not
// yield a half-filled result.
Manifest manifestFromJson(const nlohmann::json& j) {
    Manifest m;
    for (const auto& a : j.at("atlases")) {
        AtlasEntry e{a.at("name").get<std::string>(),
                     a.at("theme").get<int>(),
                     a.at("image").get<std::string>(),
                     a.at("frames").get<std::string>(),
                     a.at("size").at(0).get<int>(),
                     a.at("size").at(1).get<int>(),
                     {}};
        // Sprites come back in the order of the JSON object's keys, which need not be the order
        // they had in the atlas.
        for (const auto& [name, s] : a.at("sprites").items()) {
            SpriteEntry se{name, s.at("w").get<int>(), s.at("h").get<int>(), std::nullopt};
            if (s.contains("border")) se.border = s.at("border").get<Border>();
            e.sprites.push_back(std::move(se));
        }
        m.atlases.push_back(std::move(e));
    }
    for (const auto& i : j.at("images")) {
        ImageEntry e{i.at("name").get<std::string>(), i.at("theme").get<int>(),
                     i.at("file").get<std::string>(), i.at("size").at(0).get<int>(),
                     i.at("size").at(1).get<int>(),   std::nullopt};
        if (i.contains("border")) e.border = i.at("border").get<Border>();
        m.images.push_back(std::move(e));
    }
    return m;
}

}  // namespace artgen
