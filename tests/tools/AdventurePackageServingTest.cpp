/*
 * Checks the generated adventure pack from three sides: how the content server hands it out,
 * whether its manifest agrees with the files on disk, and whether the level checker accepts the
 * shipped levels and explains broken ones. The first two read the built pack directly, so it must
 * exist before they run. The broken-level cases work on a temporary copy of the shipped data,
 * which itself stays untouched.
 */
#include "engine/io/AtomicFile.h"
#include "framework/package/PackageManifest.h"
#include "framework/resource/update/Crc32.h"
#include "support/ScopedTempDir.h"
#include "tools/adventure_pack/AdventurePack.h"
#include "tools/content_server/ContentServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

const fs::path kShipped = GAME_SHIPPED_DATA_DIR;
const fs::path kPack = fs::path(GAME_GENERATED_DATA_DIR) / "AdventurePack";

TEST(AdventurePackage, TheServerServesThePackForEachPlatformNameAndNothingOutsideIt) {
    testsupport::ScopedTempDir temp("adventure-serving");
    engine::WriteFileAtomically(temp.Path() / "secret.txt", "outside");
    content_server::ContentServerOptions options;
    options.ContentRoot = kShipped / "Content";
    options.AdventureRoot = kPack;
    content_server::ContentServer server(options);
    server.Start();
    httplib::Client client("127.0.0.1", server.Port());
    // Kept with its trailing newline, if there is one, because the served body must match the file
    // byte for byte.
    const auto version = engine::ReadWholeFile(kPack / "Adventure.version").value();
    for (const char* platform : {"Android", "IOS", "Windows", "MacOS"}) {
        // The query string must not take part in finding the file.
        const auto result =
            client.Get(std::string("/xv/adventure/") + platform + "/Adventure.version?t=5");
        ASSERT_TRUE(result) << platform;
        EXPECT_EQ(result->status, 200) << platform;
        EXPECT_EQ(result->body, version) << platform;
    }
    // An unknown platform is a plain 404, and so is a known one in the wrong case: "Android" is
    // served, "android" is not.
    EXPECT_EQ(client.Get("/xv/adventure/Linux/Adventure.version")->status, 404);
    EXPECT_EQ(client.Get("/xv/adventure/android/Adventure.version")->status, 404)
        << "the game writes platform names as they are";
    EXPECT_EQ(client.Get("/xv/adventure/MacOS/../../secret.txt")->status, 403);
    EXPECT_EQ(client.Get("/xv/v1.0.6/app/version_linux.json")->status, 200) << "old routes stay";
}

TEST(AdventurePackage, TheBuiltPackAnnouncesWhatItHoldsAndTheShippedLevelsPassTheCheck) {
    EXPECT_EQ(adventure_pack::CheckAdventureLevels(kShipped), std::vector<std::string>{});
    std::string version = engine::ReadWholeFile(kPack / "Adventure.version").value();
    // The version becomes part of a file name next, so trailing newlines go. For "12\n" the last
    // other character is at 1, so erasing starts at 2; for a text of newlines alone npos + 1 wraps
    // to 0 and everything is erased.
    version.erase(version.find_last_not_of("\n") + 1);
    std::string error;
    const auto manifest = GameFramework::ReadPackageManifest(
        engine::ReadWholeFile(kPack / ("Adventure_" + version + ".json")).value(), error);
    ASSERT_TRUE(manifest) << error;
    EXPECT_EQ(manifest->PackageVersion, version);
    int levels = 0;
    for (const auto& file : manifest->Files) {
        const auto bytes = engine::ReadWholeFile(kPack / file.Name);
        ASSERT_TRUE(bytes) << file.Name;
        EXPECT_EQ(bytes->size(), file.Size) << file.Name;
        // The manifest stores the checksum as text, so the computed CRC goes through
        // PackageHashText before the comparison.
        EXPECT_EQ(GameFramework::PackageHashText(GameFramework::Crc32(*bytes)), file.Hash);
        if (file.HasAnyTag({"LevelConfig"})) ++levels;
    }
    EXPECT_EQ(levels, 4 * 12);
    // Address and tag carry the same number but differ in case: adventure_cover_1 is tagged
    // Adventure_Cover_1.
    for (int id = 1; id <= 4; ++id) {
        const auto* cover = manifest->FindByAddress("adventure_cover_" + std::to_string(id));
        ASSERT_NE(cover, nullptr);
        EXPECT_TRUE(cover->HasAnyTag({"Adventure_Cover_" + std::to_string(id)}));
    }
}

// A copy of the shipped data whose one level file is replaced.
struct BrokenLevelCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    const char* level;  // the text of adventure 1's level 2
    // A fragment the reported problem must contain, not the whole message.
    const char* problem;
};

class AdventureLevelCheck : public ::testing::TestWithParam<BrokenLevelCase> {};

// Builds the "Map" member of a level as JSON text, without the braces of the level around it. The
// grid is 8 by 8 with only cell (0, 0) true. extraCell lands after "Height", outside the grid, so
// it must be empty or begin with a comma.
std::string Board(const std::string& extraCell) {
    std::string columns;
    for (int x = 0; x < 8; ++x) {
        std::string column;
        for (int y = 0; y < 8; ++y)
            column += std::string(y ? "," : "") + (x == 0 && y == 0 ? "true" : "false");
        columns += std::string(x ? "," : "") + "[" + column + "]";
    }
    return R"("Map":{"Grid":[)" + columns + R"(],"Width":8,"Height":8)" + extraCell + "}";
}

TEST_P(AdventureLevelCheck, ReportsTheLevelAndWhy) {
    testsupport::ScopedTempDir temp("adventure-check");
    fs::create_directories(temp.Path());
    fs::copy(kShipped / "DataTables", temp.Path() / "DataTables", fs::copy_options::recursive);
    fs::copy(kShipped / "Adventure", temp.Path() / "Adventure", fs::copy_options::recursive);
    // Must follow the copies: fs::copy without an overwrite option fails on a file that already
    // exists.
    engine::WriteFileAtomically(temp.Path() / "Adventure/adventure_1/config/level_2.json",
                                GetParam().level);
    const auto problems = adventure_pack::CheckAdventureLevels(temp.Path());
    // The rest of the data is the shipped set, which passes the check, so the one problem comes
    // from the replaced file. Adventure 1's level 2 is reported as level 102.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("level 102"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find(GetParam().problem), std::string::npos) << problems[0];
}

// Each text below breaks one rule. This one asks for two of item 3 while the board holds none.
const std::string kTooFewTreasures =
    R"({"Level":2,"WinCondition":1,"TargetCollections":{"3":2},)" + Board("") + "}";
const std::string kUnknownItem =
    R"({"Level":2,"WinCondition":1,"TargetCollections":{"9":1},)" + Board("") + "}";
const std::string kNoTarget = R"({"Level":2,"WinCondition":0,"TargetScore":-1,)" + Board("") + "}";
// Valid in itself, but it says level 3 inside the file of level 2.
const std::string kWrongLevel =
    R"({"Level":3,"WinCondition":0,"TargetScore":50,)" + Board("") + "}";
const std::string kSmallBoard =
    R"({"Level":2,"WinCondition":0,"TargetScore":50,"Map":{"Grid":[[false]],"Width":1,"Height":1}})";

// The cases keep c_str() pointers, which stay good because the strings above are constants at
// namespace scope.
INSTANTIATE_TEST_SUITE_P(
    Levels, AdventureLevelCheck,
    ::testing::Values(BrokenLevelCase{"NotJson", "{", "read failed"},
                      BrokenLevelCase{"TooFewTreasures", kTooFewTreasures.c_str(),
                                      "0 on the board"},
                      BrokenLevelCase{"UnknownItem", kUnknownItem.c_str(), "not in Treasure"},
                      BrokenLevelCase{"NoScoreTarget", kNoTarget.c_str(), "positive TargetScore"},
                      BrokenLevelCase{"WrongLevel", kWrongLevel.c_str(), "Level is 3"},
                      BrokenLevelCase{"SmallBoard", kSmallBoard.c_str(), "board is 1 x 1"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
