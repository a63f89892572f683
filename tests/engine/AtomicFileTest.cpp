#include "engine/io/AtomicFile.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
  protected:
    testsupport::ScopedTempDir temp_{"atomic"};
    const fs::path dir_ = temp_.Path();
};

TEST_F(AtomicFileTest, WritesCreatesFoldersAndReplacesWithoutLeavingTemporaries) {
    const fs::path file = dir_ / "a" / "b" / "save.json";
    ASSERT_TRUE(engine::WriteFileAtomically(file, "first"));
    ASSERT_TRUE(engine::WriteFileAtomically(file, "second, longer"));
    EXPECT_EQ(engine::ReadWholeFile(file).value_or(""), "second, longer");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(file.parent_path()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(AtomicFileTest, FailedWriteKeepsTheOldFile) {
    const fs::path file = dir_ / "save.json";
    ASSERT_TRUE(engine::WriteFileAtomically(file, "kept"));
    // A folder where the file should be replaced cannot be renamed over: the write must fail.
    const fs::path blocked = dir_ / "blocked";
    fs::create_directories(blocked / "inner");
    EXPECT_FALSE(engine::WriteFileAtomically(blocked, "x"));
    EXPECT_EQ(engine::ReadWholeFile(file).value_or(""), "kept");
}

TEST_F(AtomicFileTest, MissingFileReadsAsNothingAndMoveAsideKeepsTheBytes) {
    EXPECT_FALSE(engine::ReadWholeFile(dir_ / "none").has_value());
    const fs::path file = dir_ / "bad.json";
    ASSERT_TRUE(engine::WriteFileAtomically(file, "{not json"));
    auto moved = engine::MoveAside(file);
    ASSERT_TRUE(moved.has_value());
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(engine::ReadWholeFile(*moved).value_or(""), "{not json");
}

TEST_F(AtomicFileTest, APieceByPieceFileAppearsOnlyWhenCommitted) {
    const fs::path file = dir_ / "pack" / "level_1.json";
    ASSERT_TRUE(engine::WriteFileAtomically(file, "old"));
    {
        auto writer = engine::AtomicFileWriter::Begin(file);
        ASSERT_TRUE(writer.has_value());
        ASSERT_TRUE(writer->Write("half of the n"));
        EXPECT_EQ(engine::ReadWholeFile(file).value_or(""), "old");
    }
    EXPECT_EQ(engine::ReadWholeFile(file).value_or(""), "old") << "dropped without a commit";
    auto writer = engine::AtomicFileWriter::Begin(file);
    ASSERT_TRUE(writer->Write("new ") && writer->Write("text"));
    ASSERT_TRUE(writer->Commit());
    EXPECT_EQ(engine::ReadWholeFile(file).value_or(""), "new text");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(file.parent_path()))
        ++entries;
    EXPECT_EQ(entries, 1) << "no temporary file is left behind";
}
