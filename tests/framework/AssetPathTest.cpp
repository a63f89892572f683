/*
 * Checks that MapAssetPath swaps the asset prefix for a data folder, and gives nullopt for paths
 * it will not map.
 */
#include "framework/resource/AssetPath.h"

#include <gtest/gtest.h>

#include <string>

using GameFramework::MapAssetPath;

TEST(AssetPath, GameAssetsMapIntoTheDataFolder) {
    EXPECT_EQ(MapAssetPath("Assets/Velmora/DataTables/Form.txt", "data"),
              std::filesystem::path("data") / "DataTables" / "Form.txt");
    EXPECT_EQ(MapAssetPath("Assets/Velmora/x.json", "/opt/game/data"),
              std::filesystem::path("/opt/game/data/x.json"));
}

TEST(AssetPath, PathsOutsideThePrefixOrLeavingTheFolderAreRefused) {
    // Dot segments and doubled slashes are refused rather than tidied up, and the prefix is
    // case-sensitive. The last case needs its length, 15 for the prefix plus 3, to keep the zero
    // byte.
    const std::string refused[] = {
        "Assets/Other/Form.txt",
        "assets/velmora/Form.txt",
        "Assets/Velmora/",
        "Assets/Velmora/../secrets.txt",
        "Assets/Velmora/DataTables/../../x",
        "Assets/Velmora/./Form.txt",
        "Assets/Velmora//etc/passwd",
        "Assets/Velmora/DataTables/",
        "Assets/Velmora/..\\x",
        "Assets/Velmora/C:/x",
        std::string("Assets/Velmora/a\0b", 18),
    };
    for (const auto& path : refused)
        EXPECT_EQ(MapAssetPath(path, "data"), std::nullopt) << path;
}
