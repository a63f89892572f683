/*
 * Checks file writing that replaces a target in one step, through a single call or a writer fed in
 * pieces, and the handling of what damaged files and broken-off writes leave behind. Content goes
 * to a temporary file beside the target and takes its name only at the end, so a reader sees the
 * old or the new text. Damaged files are moved aside under names with a time stamp, and only the
 * newest few are kept. Each file test works in a temporary folder of its own.
 */
#include "engine/io/AtomicFile.h"
#include "engine/io/QuarantineNames.h"
#include "support/QuarantinedFiles.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
  protected:
    testsupport::ScopedTempDir temp_{"atomic"};
    // Declared after temp_ because members are set up in that order and this one reads its path.
    const fs::path dir_ = temp_.Path();
};

TEST_F(AtomicFileTest, WritesCreatesFoldersAndReplacesWithoutLeavingTemporaries) {
    const fs::path file = dir_ / "a" / "b" / "save.json";
    ASSERT_TRUE(engine::WriteFileAtomically(file, "first"));
    // The second write meets an existing file and the first a missing folder, so both ways of
    // ending up at the target are covered.
    ASSERT_TRUE(engine::WriteFileAtomically(file, "second, longer"));
    EXPECT_EQ(engine::ReadWholeFile(file).value_or(""), "second, longer");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(file.parent_path()))
        ++entries;
    // Any temporary file left by either write would lie in this folder and raise the count.
    EXPECT_EQ(entries, 1);
}

TEST_F(AtomicFileTest, FailedWriteKeepsTheOldFile) {
    const fs::path file = dir_ / "save.json";
    ASSERT_TRUE(engine::WriteFileAtomically(file, "kept"));
    // A folder where the file should be replaced cannot be renamed over: the write must fail.
    const fs::path blocked = dir_ / "blocked";
    // The inner folder keeps the target from being empty, so it cannot simply be swapped out.
    fs::create_directories(blocked / "inner");
    EXPECT_FALSE(engine::WriteFileAtomically(blocked, "x"));
    // The failed write must leave its neighbour in the same folder as it was.
    EXPECT_EQ(engine::ReadWholeFile(file).value_or(""), "kept");
}

TEST_F(AtomicFileTest, MissingFileReadsAsNothingAndMoveAsideKeepsTheBytes) {
    // A missing file gives an empty optional, which differs from a file that exists with no
    // content.
    EXPECT_FALSE(engine::ReadWholeFile(dir_ / "none").has_value());
    const fs::path file = dir_ / "bad.json";
    ASSERT_TRUE(engine::WriteFileAtomically(file, "{not json"));
    auto moved = engine::MoveAside(file);
    ASSERT_TRUE(moved.has_value());
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(engine::ReadWholeFile(*moved).value_or(""), "{not json");
}

TEST_F(AtomicFileTest, EachFileMovedAsideIsKeptUpToTheNewestFive) {
    // Seven damaged files, the last two within one second: none overwrites another, and the
    // two oldest are deleted.
    const fs::path file = dir_ / "settings.json";
    // A fixed time is passed in so that the names can be foretold: 10:20:00 turns into the ending
    // 102000.
    const auto start = std::chrono::sys_days{std::chrono::year{2026} / 3 / 4} +
                       std::chrono::hours{10} + std::chrono::minutes{20};
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(engine::WriteFileAtomically(file, "damaged " + std::to_string(i)));
        // Steps 0 to 4 get seconds of their own, while 5 and 6 both get second 5. The last one
        // therefore finds its name taken and receives the ending -2.
        const auto now = start + std::chrono::seconds{std::min(i, 5)};
        ASSERT_TRUE(engine::MoveAside(file, now).has_value());
    }
    EXPECT_EQ(testsupport::QuarantinedCopies(file), (std::vector<std::string>{
                                                        "settings.json.corrupt-20260304-102002",
                                                        "settings.json.corrupt-20260304-102003",
                                                        "settings.json.corrupt-20260304-102004",
                                                        "settings.json.corrupt-20260304-102005",
                                                        "settings.json.corrupt-20260304-102005-2",
                                                    }));
    // The number goes to the later file, number 6. With 0 and 1 deleted, the oldest one left is
    // number 2.
    EXPECT_EQ(engine::ReadWholeFile(dir_ / "settings.json.corrupt-20260304-102005-2"), "damaged 6");
    EXPECT_EQ(engine::ReadWholeFile(dir_ / "settings.json.corrupt-20260304-102002"), "damaged 2");
}

TEST(QuarantineNames, OrderCopiesByTimeThenNumberAndIgnoreOtherNames) {
    const std::vector<std::string> names{"s.corrupt-20260304-102005-10",
                                         "s.corrupt-20260304-102005-9",
                                         "s.corrupt",
                                         "s.corrupt-20260304-102005",
                                         "s.corrupt-junk",
                                         "other.corrupt",
                                         "s.corrupt-20250101-000000"};
    // Five names are copies of s.corrupt. From the oldest they are the one without a time, the one
    // from 2025, then 102005 without a number, with 9 and with 10. Keeping two leaves the last
    // two, and the other three come back oldest first. The junk ending and the other file's name
    // are not counted.
    EXPECT_EQ(engine::QuarantineOverflow("s.corrupt", names, 2),
              (std::vector<std::string>{"s.corrupt", "s.corrupt-20250101-000000",
                                        "s.corrupt-20260304-102005"}));
}

TEST_F(AtomicFileTest, APieceByPieceFileAppearsOnlyWhenCommitted) {
    const fs::path file = dir_ / "pack" / "level_1.json";
    ASSERT_TRUE(engine::WriteFileAtomically(file, "old"));
    {
        // This writer goes out of scope without Commit, which must drop its half-written text and
        // leave the target alone.
        auto writer = engine::AtomicFileWriter::Begin(file);
        ASSERT_TRUE(writer.has_value());
        ASSERT_TRUE(writer->Write("half of the n"));
        EXPECT_EQ(engine::ReadWholeFile(file).value_or(""), "old");
    }
    EXPECT_EQ(engine::ReadWholeFile(file).value_or(""), "old") << "dropped without a commit";
    auto writer = engine::AtomicFileWriter::Begin(file);
    // The pieces are joined in the order written, with nothing put between them.
    ASSERT_TRUE(writer->Write("new ") && writer->Write("text"));
    ASSERT_TRUE(writer->Commit());
    EXPECT_EQ(engine::ReadWholeFile(file).value_or(""), "new text");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(file.parent_path()))
        ++entries;
    // The count covers both the dropped writer and the committed one.
    EXPECT_EQ(entries, 1) << "no temporary file is left behind";
}

// What a write killed between creating its temporary file and renaming it leaves behind, and
// look-alikes that are not that file's leftovers.
TEST_F(AtomicFileTest, StaleTemporariesOfTheFileGoAndNothingElse) {
    const fs::path file = dir_ / "settings.json";
    ASSERT_TRUE(engine::WriteFileAtomically(file, "kept"));
    // A leftover is the file's full name, then ".tmp-" and six letters or digits.
    const std::vector<std::string> stale = {"settings.json.tmp-a1B2c3", "settings.json.tmp-ZZZZZZ"};
    // Each name misses the pattern in one way: no such ending, too few characters, something after
    // them, a character that is neither letter nor digit, or the leftover of a different file. The
    // last one belongs to settings.json.bak.
    const std::vector<std::string> others = {
        "settings.json.bak",           "settings.json.tmp-abc", "settings.json.tmp-a1B2c3.x",
        "settings.json.tmp-a1B2c!",    "prefs.json.tmp-a1B2c3", "xsettings.json.tmp-a1B2c3",
        "settings.json.bak.tmp-a1B2c3"};
    for (const std::string& name : stale)
        ASSERT_TRUE(engine::WriteFileAtomically(dir_ / name, "partial"));
    for (const std::string& name : others)
        ASSERT_TRUE(engine::WriteFileAtomically(dir_ / name, "other"));
    // "folder" has six letters, so this name fits the pattern; it must stay because it is a
    // directory.
    fs::create_directories(dir_ / "settings.json.tmp-folder");

    // The return value is the number of files deleted, here 2.
    EXPECT_EQ(engine::RemoveStaleTemporaries(file), static_cast<int>(stale.size()));

    for (const std::string& name : stale)
        EXPECT_FALSE(fs::exists(dir_ / name)) << name;
    for (const std::string& name : others)
        EXPECT_TRUE(fs::exists(dir_ / name)) << name;
    EXPECT_TRUE(fs::is_directory(dir_ / "settings.json.tmp-folder"));
    EXPECT_EQ(engine::ReadWholeFile(file).value_or(""), "kept");
    // A folder that does not exist yet has nothing to clean.
    EXPECT_EQ(engine::RemoveStaleTemporaries(dir_ / "none" / "settings.json"), 0);
}
