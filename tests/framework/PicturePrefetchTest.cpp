/*
 * Checks a prefetcher that reads a list of pictures, starts decoding them and hands each result to
 * the first matching Take. During a start-up Note collects what was decoded, and Finish stores it
 * as the list for the next run. The tests work on real files in a temporary directory and cover
 * stale pictures, paths outside the resource folders and damaged lists.
 */
#include "framework/resource/PicturePrefetch.h"

#include "engine/render/Surface.h"
#include "support/ParamName.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace GameFramework;
namespace fs = std::filesystem;
using Entry = PicturePrefetch::Entry;

class PicturePrefetchTest : public ::testing::Test {
  protected:
    // Members are initialised before the constructor body runs, so dir is ready here although it
    // is declared at the end of the class.
    PicturePrefetchTest() { fs::create_directories(generated()); }
    fs::path generated() const { return dir.Path() / "generated"; }
    // The player folder is not created by the constructor. A test that skips WriteList therefore
    // begins without a list, like a first start-up.
    fs::path list() const { return dir.Path() / "player" / "startup_pictures.txt"; }
    ResourceFolders folders() const {
        return {dir.Path() / "data", generated(), dir.Path() / "player" / "Resources"};
    }
    // Returns void because ASSERT_TRUE leaves the function with a plain return.
    static void WritePng(const fs::path& file, int w, int h) {
        fs::create_directories(file.parent_path());
        std::vector<engine::Rgba8> pixels(static_cast<std::size_t>(w * h), {1, 2, 3, 255});
        ASSERT_TRUE(engine::Surface::FromPixels(w, h, pixels).SavePng(file));
    }
    void WriteList(const std::vector<Entry>& entries) const {
        fs::create_directories(list().parent_path());
        // The stream is a temporary, closed at the end of the statement, so the whole list is on
        // disk before a prefetch opens it.
        std::ofstream(list(), std::ios::binary) << PicturePrefetch::Format(entries);
    }
    // Gives -1 when the decode result holds something other than a surface, a width no picture
    // has.
    static int WidthOf(const DecodedPicture& decoded) {
        const auto* pixels = std::get_if<engine::Surface>(&decoded);
        return pixels ? pixels->Width() : -1;
    }

    testsupport::ScopedTempDir dir{"picture-prefetch"};
};

TEST_F(PicturePrefetchTest, AListedPictureIsDecodedBeforeItIsAskedForAndHandedOutOnce) {
    const fs::path picture = generated() / "bg.png";
    WritePng(picture, 64, 32);
    WriteList({{AssetType::Texture, picture}});
    PicturePrefetch prefetch(list(), folders());
    ASSERT_EQ(prefetch.Listed().size(), 1u);
    // Asked as another type, or under another name, it is not this decode.
    EXPECT_FALSE(prefetch.Take(AssetType::SpriteAtlas, picture));
    EXPECT_FALSE(prefetch.Take(AssetType::Texture, generated() / "other.png"));
    // The result is waited for with get(), so the decode need not be complete when Take returns.
    auto early = prefetch.Take(AssetType::Texture, picture);
    ASSERT_TRUE(early);
    EXPECT_EQ(WidthOf(early->get()), 64);
    EXPECT_FALSE(prefetch.Take(AssetType::Texture, picture)) << "handed out twice";
}

TEST_F(PicturePrefetchTest, APictureReplacedSinceItsDecodeBeganIsReadAfresh) {
    const fs::path picture = generated() / "bg.png";
    WritePng(picture, 64, 32);
    WriteList({{AssetType::Texture, picture}});
    PicturePrefetch prefetch(list(), folders());
    // An update downloads a new copy under the same name.
    WritePng(picture, 8, 4);
    // The decode was started for the 64 by 32 file, which has since become 8 by 4. Returning
    // nothing makes the caller load the current file instead of showing the old picture.
    EXPECT_FALSE(prefetch.Take(AssetType::Texture, picture));
}

TEST_F(PicturePrefetchTest, AListedFileOutsideTheResourceFoldersIsNeverRead) {
    const fs::path outside = dir.Path() / "elsewhere" / "secret.png";
    // The file really exists, so the refusals below cannot come from a missing picture.
    WritePng(outside, 16, 16);
    // The second path begins with the allowed folder and leaves it through "..":
    // generated/../elsewhere is the same place as elsewhere. Comparing only the beginning of the
    // path would let it through.
    WriteList({{AssetType::Texture, outside},
               {AssetType::Texture, generated() / ".." / "elsewhere" / "secret.png"}});
    PicturePrefetch prefetch(list(), folders());
    // Listed reports the lines as read, including those that are not decoded.
    EXPECT_EQ(prefetch.Listed().size(), 2u);
    EXPECT_FALSE(prefetch.Take(AssetType::Texture, outside));
    EXPECT_FALSE(
        prefetch.Take(AssetType::Texture, generated() / ".." / "elsewhere" / "secret.png"));
}

TEST_F(PicturePrefetchTest, WhatAStartUpDecodesIsTheNextListAndAnUnchangedListIsNotWrittenAgain) {
    const std::vector<Entry> decoded = {{AssetType::SpriteAtlas, generated() / "Main.json"},
                                        {AssetType::Texture, generated() / "logo.png"}};
    {
        PicturePrefetch prefetch(list(), folders());
        EXPECT_TRUE(prefetch.Listed().empty()) << "no list before the first start-up";
        for (const Entry& entry : decoded)
            prefetch.Note(entry.Type, entry.File);
        // Noted a second time; the next list must still contain it once, in its first position.
        prefetch.Note(decoded[0].Type, decoded[0].File);
        prefetch.Finish();
        // Noted after the end: not part of the start-up.
        prefetch.Note(AssetType::Texture, generated() / "later.png");
    }
    {
        PicturePrefetch prefetch(list(), folders());
        EXPECT_EQ(prefetch.Listed(), decoded);
        // Removing the file makes a rewrite visible. The notes equal the list that was read, so
        // Finish has nothing to store and the file stays absent.
        fs::remove(list());
        for (const Entry& entry : decoded)
            prefetch.Note(entry.Type, entry.File);
        prefetch.Finish();
    }
    EXPECT_FALSE(fs::exists(list())) << "the same list was written again";
}

TEST_F(PicturePrefetchTest, AFinishedPrefetchHandsOutNothing) {
    const fs::path picture = generated() / "bg.png";
    WritePng(picture, 64, 32);
    WriteList({{AssetType::Texture, picture}});
    PicturePrefetch prefetch(list(), folders());
    // After this, a decode that was listed and never taken is no longer available.
    prefetch.Finish();
    EXPECT_FALSE(prefetch.Take(AssetType::Texture, picture));
}

TEST_F(PicturePrefetchTest, AnOffPrefetchNotesAndWritesNothing) {
    // The default constructor gets neither a list nor folders, which switches the feature off; the
    // calls are still allowed and have no effect.
    PicturePrefetch off;
    off.Note(AssetType::Texture, generated() / "logo.png");
    off.Finish();
    EXPECT_FALSE(off.Take(AssetType::Texture, generated() / "logo.png"));
    EXPECT_TRUE(off.Listed().empty());
}

// Names here are free text with spaces, so ParamName has to turn them into valid test names.
struct ListCase {
    std::string name;
    std::string text;
    std::vector<Entry> entries;
};

class PicturePrefetchListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(PicturePrefetchListTest, ReadsTheLinesItCanAndLeavesTheRest) {
    EXPECT_EQ(PicturePrefetch::Parse(GetParam().text), GetParam().entries);
}

// A bad line is skipped and the good ones around it are kept, unlike a manifest, which fails as a
// whole. The last case passes its length of 5 explicitly, because the text starts with a null
// character and would otherwise end there.
INSTANTIATE_TEST_SUITE_P(
    Lists, PicturePrefetchListTest,
    ::testing::Values(ListCase{"empty", "", {}},
                      ListCase{"both kinds",
                               "atlas\t/data/Main.json\ntexture\t/data/bg.png\n",
                               {{AssetType::SpriteAtlas, "/data/Main.json"},
                                {AssetType::Texture, "/data/bg.png"}}},
                      ListCase{"no line end at the end",
                               "texture\t/data/bg.png",
                               {{AssetType::Texture, "/data/bg.png"}}},
                      ListCase{"unknown kind",
                               "sound\t/data/a.wav\ntexture\t/data/bg.png\n",
                               {{AssetType::Texture, "/data/bg.png"}}},
                      ListCase{"no tab or no file", "texture /data/bg.png\ntexture\t\n", {}},
                      ListCase{"binary junk", std::string("\0\x01\xff\t\n", 5), {}}),
    [](const auto& info) { return testsupport::ParamName(info.param.name); });

TEST(PicturePrefetchList, WritesWhatItReads) {
    // A folder with a space and a relative path must both come back unchanged, which works because
    // a tab separates kind and file.
    const std::vector<Entry> entries = {{AssetType::SpriteAtlas, "/data/Theme 4/Main.json"},
                                        {AssetType::Texture, "relative/bg.png"}};
    EXPECT_EQ(PicturePrefetch::Parse(PicturePrefetch::Format(entries)), entries);
}

TEST(PicturePrefetchList, AVeryLongListIsCutShort) {
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += "texture\t/data/" + std::to_string(i) + ".png\n";
    // 1000 valid lines go in and at most 32 entries come out, so an overgrown file cannot start an
    // unlimited number of decodes.
    EXPECT_LE(PicturePrefetch::Parse(text).size(), 32u);
}

}  // namespace
