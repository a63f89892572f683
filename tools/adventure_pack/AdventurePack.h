#pragma once

#include "framework/package/PackageManifest.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace adventure_pack {

inline constexpr const char* kPackageName = "Adventure";

struct PackSources {
    // data/: the tables (DataTables/) and the authored level files, by asset path.
    std::filesystem::path ShippedData;
    // What art_gen wrote (the covers and level pictures), by asset path.
    std::filesystem::path GeneratedData;
};

// Every level of the AdventureLevel table against its file: the file exists and parses, its
// Level is the row's, its board is the game's 8 x 8 with a free cell and no full line, a score
// level has a positive target, and a collection level lists Treasure item ids with positive
// counts, each with at least that many treasures on occupied cells of the board (so every
// target can be met even before the dealt groups bring more). One text per problem.
std::vector<std::string> CheckAdventureLevels(const std::filesystem::path& shippedData);

// The package's manifest of every cover, level picture and level file the tables name, with
// tags "Adventure_<id>", "Adventure_Cover_<id>" (the cover, also at "adventure_cover_<id>")
// and "LevelConfig" (level files); names are the asset paths below "Assets/Velmora/". The
// version is a digest of the files, so changed content is a new version. None, with the
// problems, when a file is missing or a level fails its check.
std::optional<GameFramework::PackageManifest> BuildManifest(const PackSources& sources,
                                                            std::vector<std::string>& problems);

// The package laid out as the content server serves it: "Adventure.version", the manifest
// "Adventure_<version>.json" and every file by its name. The folder is emptied first.
bool WritePack(const PackSources& sources, const std::filesystem::path& out,
               std::vector<std::string>& problems);

}  // namespace adventure_pack
