/*
 * Covers the version list format and the pieces around it: parsing, writing, name rules, the
 * announced length and hash, CRC-32, gzip, and unpacking the packaged list. Parsing gives either a
 * List or an Error, never a partly accepted list, and the tests look for a fragment of the reason.
 * The packaging tests then run the same checks through files, where a refusal must leave the old
 * local list as it was.
 */
#include "framework/resource/update/VersionList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/AtomicFile.h"
#include "framework/resource/update/Crc32.h"
#include "framework/resource/update/PackagedVersionList.h"
#include "support/ScopedTempDir.h"

using namespace GameFramework;
namespace fs = std::filesystem;

namespace {

// The first entry has no compressed values and the second has both, so one text exercises the
// optional fields set and unset. The hash 3735928559 needs all 32 bits, unsigned.
const std::string kGoodList =
    R"({"internalResourceVersion": 7, "files": [)"
    R"({"name": "Theme_4/Main.png", "length": 12, "hash": 3735928559},)"
    R"({"name": "Sounds/Drop.ogg", "length": 5, "hash": 1, "compressedLength": 4,)"
    R"( "compressedHash": 2}]})";

// Puts the name into the JSON text without escaping, so callers must pass it already escaped for
// JSON.
std::string ListWithName(const std::string& name) {
    return R"({"internalResourceVersion": 1, "files": [{"name": ")" + name +
           R"(", "length": 1, "hash": 1}]})";
}

TEST(VersionListTest, ReadsEveryFieldOfAGoodList) {
    const auto parsed = ParseVersionList(kGoodList);
    ASSERT_TRUE(parsed.List) << parsed.Error;
    EXPECT_EQ(parsed.List->InternalResourceVersion, 7);
    ASSERT_EQ(parsed.List->Files.size(), 2u);
    EXPECT_EQ(parsed.List->Files[0],
              (VersionListEntry{"Theme_4/Main.png", 12, 3735928559u, std::nullopt, std::nullopt}));
    EXPECT_EQ(parsed.List->Files[1], (VersionListEntry{"Sounds/Drop.ogg", 5, 1, 4, 2}));
}

TEST(VersionListTest, WrittenListReadsBackTheSame) {
    const auto parsed = ParseVersionList(kGoodList);
    ASSERT_TRUE(parsed.List);
    // Compares the parsed lists, not the texts, so the writer is free to use other spacing or
    // member order.
    const auto again = ParseVersionList(WriteVersionList(*parsed.List));
    ASSERT_TRUE(again.List) << again.Error;
    EXPECT_EQ(*again.List, *parsed.List);
}

TEST(VersionListTest, MalformedListsAreRefusedWithTheReason) {
    // Each text breaks one rule. Entry errors carry the index, as in "file 0", and 4294967296 is
    // 2^32, the first value too big for the hash. Two entries with the same name are refused even
    // though their lengths and hashes differ.
    const struct {
        std::string text;
        std::string reason;
    } cases[] = {
        {"{not json", "not valid JSON"},
        {"[]", "must be a JSON object"},
        {R"({"files": []})", "internalResourceVersion"},
        {R"({"internalResourceVersion": "7", "files": []})", "internalResourceVersion"},
        {R"({"internalResourceVersion": 7})", "\"files\" must be an array"},
        {R"({"internalResourceVersion": 7, "files": [3]})", "file 0: not an object"},
        {R"({"internalResourceVersion": 7, "files": [{"length": 1, "hash": 1}]})", "\"name\""},
        {R"({"internalResourceVersion": 7, "files": [{"name": "a", "hash": 1}]})",
         "missing \"length\""},
        {R"({"internalResourceVersion": 7, "files": [{"name": "a", "length": -1, "hash": 1}]})",
         "\"length\" must be a non-negative integer"},
        {R"({"internalResourceVersion": 7, "files": [{"name": "a", "length": 1,)"
         R"( "hash": 4294967296}]})",
         "not a 32-bit hash"},
        {R"({"internalResourceVersion": 7, "files": [{"name": "a", "length": 1, "hash": 1,)"
         R"( "compressedLength": "x"}]})",
         "compressedLength"},
        {R"({"internalResourceVersion": 7, "files": [{"name": "a", "length": 1, "hash": 1},)"
         R"({"name": "a", "length": 2, "hash": 2}]})",
         "listed twice"},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseVersionList(c.text);
        EXPECT_FALSE(parsed.List) << c.text;
        EXPECT_NE(parsed.Error.find(c.reason), std::string::npos)
            << c.text << " -> " << parsed.Error;
    }
}

TEST(VersionListTest, AnyUnsafeNameRefusesTheWholeList) {
    // Four backslashes in the source are two in the JSON text and one in the parsed name, so this
    // tests "Theme\Main.png". The others cover parent steps, absolute and drive paths, empty
    // parts, a trailing slash and "." parts.
    for (const std::string name :
         {"../escape.png", "Theme/../../x", "/etc/passwd", "Theme\\\\Main.png", "Theme//Main.png",
          "Theme/", "", ".", "C:/x", "Theme/./Main.png"}) {
        const auto parsed = ParseVersionList(ListWithName(name));
        EXPECT_FALSE(parsed.List) << name;
        EXPECT_NE(parsed.Error.find("unsafe name"), std::string::npos) << name << parsed.Error;
    }
    // An ordinary nested path still passes, so the rule does not simply refuse every slash.
    EXPECT_TRUE(ParseVersionList(ListWithName("Theme_4/Sub/Main.png")).List);
}

TEST(VersionListTest, ListItselfMustMatchTheAnnouncedLengthAndHash) {
    const auto length = static_cast<std::uint64_t>(kGoodList.size());
    const auto hash = Crc32(kGoodList);
    EXPECT_TRUE(ParseVersionList(kGoodList, {length, hash}).List);

    // Announces one byte more than the text has, with the right hash, so the length is what must
    // be named.
    const auto shortBy = ParseVersionList(kGoodList, {length + 1, hash});
    EXPECT_FALSE(shortBy.List);
    EXPECT_NE(shortBy.Error.find("length"), std::string::npos);

    // Here the length fits and a single flipped bit makes the hash differ.
    const auto wrongHash = ParseVersionList(kGoodList, {length, hash ^ 1u});
    EXPECT_FALSE(wrongHash.List);
    EXPECT_NE(wrongHash.Error.find("hash"), std::string::npos);

    // One changed byte of the same length is caught by the hash alone.
    std::string tampered = kGoodList;
    // The first "12" in the text is the length of Main.png, which becomes 92. The result is still
    // valid JSON of the same size, so parsing alone would accept it.
    tampered[tampered.find("12")] = '9';
    EXPECT_FALSE(ParseVersionList(tampered, {length, hash}).List);
}

TEST(VersionListTest, Crc32MatchesTheKnownCheckValue) {
    // The standard check input for CRC-32. Hashes in lists made by other tools only match if this
    // variant is used.
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(Crc32(""), 0u);
}

TEST(VersionListTest, InflateRoundTripsAndRefusesDamagedStreams) {
    // A long run of one character packs far below its own size, which makes the size comparison
    // below reliable.
    const std::string text(20000, 'x');
    const auto packed = DeflateGzip(text);
    ASSERT_FALSE(packed.empty());
    EXPECT_LT(packed.size(), text.size());
    EXPECT_EQ(Inflate(packed), text);

    EXPECT_FALSE(Inflate(packed.substr(0, packed.size() / 2))) << "truncated";
    // The stream itself is complete here; the extra bytes after its end are what gets it refused.
    EXPECT_FALSE(Inflate(packed + "junk")) << "trailing bytes";
    EXPECT_FALSE(Inflate("plain text, not compressed"));
    // The text unpacks to 20000 bytes, above the limit of 1000. The result is empty, not a text
    // cut short.
    EXPECT_FALSE(Inflate(packed, 1000)) << "over the limit";
}

TEST(VersionListTest, PackagedListIsUnpackedIntoTheReadWriteFolder) {
    testsupport::ScopedTempDir dir("fwupd-packaged");
    const auto packaged = dir.Path() / "ro" / "VersionList.json.gz";
    ASSERT_TRUE(engine::WriteFileAtomically(packaged, DeflateGzip(kGoodList)));
    const auto rw = dir.Path() / "rw";

    // An empty string means success; anything else is the reason for the failure.
    EXPECT_EQ(UnpackPackagedVersionList(packaged, rw), "");
    EXPECT_EQ(engine::ReadWholeFile(rw / LocalVersionListName), kGoodList);
    // Only the list is left: the temporary file was renamed, not copied.
    EXPECT_EQ(std::distance(fs::directory_iterator(rw), fs::directory_iterator()), 1);
}

TEST(VersionListTest, BadPackagedListLeavesTheOldLocalListUntouched) {
    testsupport::ScopedTempDir dir("fwupd-packaged-bad");
    const auto rw = dir.Path() / "rw";
    const std::string old = ListWithName("Old.png");
    ASSERT_TRUE(engine::WriteFileAtomically(rw / LocalVersionListName, old));
    const auto packaged = dir.Path() / "VersionList.json.gz";

    // The three packages fail at different depths: a readable list with a forbidden name, unpacked
    // text that is not JSON, and a gzip stream cut to 20 bytes.
    const struct {
        std::string bytes;
        std::string reason;
    } cases[] = {
        {DeflateGzip(ListWithName("../x")), "unsafe name"},
        {DeflateGzip("{broken"), "not valid JSON"},
        {DeflateGzip(kGoodList).substr(0, 20), "compressed"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(engine::WriteFileAtomically(packaged, c.bytes));
        const auto error = UnpackPackagedVersionList(packaged, rw);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // Checked after every case, since each must be refused before the local file is replaced.
        EXPECT_EQ(engine::ReadWholeFile(rw / LocalVersionListName), old);
    }
    EXPECT_NE(UnpackPackagedVersionList(dir.Path() / "absent.gz", rw), "");
    // One entry in the folder means that no failed attempt left a temporary file beside the list.
    EXPECT_EQ(std::distance(fs::directory_iterator(rw), fs::directory_iterator()), 1);
}

}  // namespace
