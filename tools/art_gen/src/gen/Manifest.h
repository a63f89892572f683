#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "pack/Sprite.h"

namespace artgen {

inline constexpr const char* kAssetRoot = "Assets/Velmora";
inline constexpr const char* kManifestFile = "art_manifest.json";

struct SpriteEntry {
    std::string name;
    int w = 0;
    int h = 0;
    std::optional<Border> border;
};

struct AtlasEntry {
    std::string name;
    int theme = 0;
    std::string image;   // page, relative to the output folder
    std::string frames;  // frames file, relative to the output folder
    int width = 0;
    int height = 0;
    std::vector<SpriteEntry> sprites;  // sorted by name
};

struct ImageEntry {
    std::string name;
    int theme = 0;
    std::string file;  // relative to the output folder
    int width = 0;
    int height = 0;
    std::optional<Border> border;
};

// What the generator wrote: every atlas with its sprites and every separate picture, with
// the asset names the game's tables use ("Assets/Velmora/<file>").
struct Manifest {
    std::vector<AtlasEntry> atlases;  // sorted by name
    std::vector<ImageEntry> images;   // sorted by file
};

// The atlas's asset name as the game's atlas rule builds it:
// "Assets/Velmora/Theme_<t>/SpriteAtlas/<name>.spriteatlas"; its frames file has the same
// path with ".json", its page ".png".
std::string atlasAssetName(const AtlasEntry& atlas);
std::string imageAssetName(const ImageEntry& image);

nlohmann::json toJson(const Manifest& m);
// Throws nlohmann::json errors on a malformed document.
Manifest manifestFromJson(const nlohmann::json& j);

}  // namespace artgen
