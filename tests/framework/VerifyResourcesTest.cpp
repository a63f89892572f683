/*
 * Checks which listed files FindStaleFiles reports as needing a download. Each test builds a
 * VersionList from intended contents, writes a matching or deviating folder to a temporary
 * directory, and compares the reported entries and reasons.
 */
#include "framework/resource/update/ResourceVerifier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/AtomicFile.h"
#include "framework/resource/update/Crc32.h"
#include "support/ScopedTempDir.h"

using namespace GameFramework;
namespace fs = std::filesystem;

namespace {

// Length and hash come from the contents, so a file written with the same text matches and any
// other text is stale. The two compressed values are left unset.
VersionListEntry EntryFor(const std::string& name, const std::string& contents) {
    return {name, contents.size(), Crc32(contents), std::nullopt, std::nullopt};
}

TEST(VerifyResourcesTest, ReportsMissingWrongLengthAndWrongHashInListOrder) {
    testsupport::ScopedTempDir dir("fwupd-verify");
    const auto& rw = dir.Path();
    const VersionList list{
        3,
        {EntryFor("Good.png", "good bytes"), EntryFor("Gone.png", "gone"),
         EntryFor("Theme/Short.png", "full length"), EntryFor("Theme/Forged.png", "original"),
         EntryFor("Folder", "a file")}};
    ASSERT_TRUE(engine::WriteFileAtomically(rw / "Good.png", "good bytes"));
    ASSERT_TRUE(engine::WriteFileAtomically(rw / "Theme/Short.png", "full"));
    // Same eight bytes in length as "original", so only the hash can expose it. "full" has 4 bytes
    // against a listed 11 and is caught by its length.
    ASSERT_TRUE(engine::WriteFileAtomically(rw / "Theme/Forged.png", "ORIGINAL"));
    fs::create_directories(rw / "Folder");

    const auto stale = FindStaleFiles(list, rw);
    // Four of the five entries, in list order, with Good.png left out.
    ASSERT_EQ(stale.size(), 4u);
    EXPECT_EQ(stale[0], (StaleFile{list.Files[1], StaleReason::Missing}));
    EXPECT_EQ(stale[1], (StaleFile{list.Files[2], StaleReason::WrongLength}));
    EXPECT_EQ(stale[2], (StaleFile{list.Files[3], StaleReason::WrongHash}));
    EXPECT_EQ(stale[3], (StaleFile{list.Files[4], StaleReason::Missing})) << "a folder is no file";
}

TEST(VerifyResourcesTest, UpToDateFolderNeedsNothing) {
    testsupport::ScopedTempDir dir("fwupd-verify-ok");
    const std::string big(200 * 1024, 'q');  // more than one read piece
    // The empty file has length 0, which must count as present and correct, not as missing.
    const VersionList list{1, {EntryFor("Big.bin", big), EntryFor("Empty.txt", "")}};
    ASSERT_TRUE(engine::WriteFileAtomically(dir.Path() / "Big.bin", big));
    ASSERT_TRUE(engine::WriteFileAtomically(dir.Path() / "Empty.txt", ""));
    EXPECT_TRUE(FindStaleFiles(list, dir.Path()).empty());
}

TEST(VerifyResourcesTest, HandMadeUnsafeNameIsReportedNotFollowed) {
    testsupport::ScopedTempDir dir("fwupd-verify-unsafe");
    ASSERT_TRUE(engine::WriteFileAtomically(dir.Path() / "outside.txt", "x"));
    // Seen from "rw", this name leads to a file that exists with the right length and hash.
    // Reporting it as Missing shows that the name was rejected before anything was opened.
    const VersionList list{1, {EntryFor("../outside.txt", "x")}};
    const auto stale = FindStaleFiles(list, dir.Path() / "rw");
    ASSERT_EQ(stale.size(), 1u);
    EXPECT_EQ(stale[0].Reason, StaleReason::Missing);
}

}  // namespace
