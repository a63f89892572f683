/*
 * Runs the whole generator and checks what it leaves on disk. One test compares two runs with
 * different thread counts byte by byte; the others load a full output folder through its manifest
 * and check names, sizes, borders and pixels against it. The fixture picks that folder in SetUp,
 * so the tests read root and manifest without caring who made the files.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include "art/Icons.h"
#include "art/Palette.h"
#include "gen/Generator.h"
#include "io/Png.h"
#include "io/Sdl.h"
#include "pack/Atlas.h"

namespace artgen {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards. Test processes run side by side, so the name
// carries the test's own name and the process id.
class TempDir {
  public:
    explicit TempDir(const std::string& name)
        : path_(fs::temp_directory_path() /
                ("art_gen_" + name + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                 std::to_string(::getpid()))) {
        // A run that was killed may have left a folder of the same name; its old files would upset
        // the comparisons of file sets.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    // A copy would delete the folder in its destructor while the original still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// Binary mode keeps the bytes unchanged for comparison. A file that cannot be opened reads as an
// empty string.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Paths are relative to root and use forward slashes, so sets from two folders can be compared
// with each other and with the names in the manifest. Folders themselves are left out.
std::set<std::string> filesUnder(const fs::path& root) {
    std::set<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (e.is_regular_file()) out.insert(fs::relative(e.path(), root).generic_string());
    }
    return out;
}

class Generator : public ::testing::Test {
  protected:
    // Members are destroyed in reverse order, so text closes its fonts before libraries goes. Keep
    // this order.
    SdlLibraries libraries;
    TextRasterizer text{ARTGEN_TEST_FONT};
};

TEST_F(Generator, SameBytesOnEveryRunWhateverTheThreadCount) {
    TempDir a("det_a");
    TempDir b("det_b");
    GeneratorOptions options;
    // One theme keeps the two runs short while still giving the threads several files to share
    // out.
    options.catalogue.themes = {4};
    options.outDir = a.path();
    options.threads = 1;
    generate(text, options);
    options.outDir = b.path();
    options.threads = 6;
    generate(text, options);

    const std::set<std::string> files = filesUnder(a.path());
    // The sets must match before the loop, which reads each name from both folders.
    ASSERT_EQ(files, filesUnder(b.path()));
    // Guards against two runs that agree only because they wrote next to nothing.
    EXPECT_GT(files.size(), 20u);
    for (const std::string& f : files) {
        // A plain == inside EXPECT_TRUE keeps whole binary files out of the failure message; the
        // file name is enough.
        EXPECT_TRUE(readAll(a.path() / f) == readAll(b.path() / f)) << f;
    }
}

// Everything else reads one full generation: the one that CTest's fixture made with the art_gen
// program (its folder in ARTGEN_TEST_OUTPUT), or, when the tests run on their own, one made here.
class GeneratedArt : public Generator {
  protected:
    // Runs before each test, so without a shared folder every test of this fixture makes its own
    // full generation.
    void SetUp() override {
        const char* shared = std::getenv("ARTGEN_TEST_OUTPUT");
        // The variable alone is not enough: the folder must also hold a manifest, or the test
        // makes its own art.
        if (shared != nullptr && fs::exists(fs::path(shared) / kManifestFile)) {
            root = shared;
        } else {
            // Held in a member, not a local, because the folder must last until the test body has
            // read it.
            own.emplace("full");
            GeneratorOptions options;
            options.outDir = own->path();
            generate(text, options);
            root = own->path();
        }
        // The raw JSON is kept beside the parsed manifest so that a test can write the latter back
        // and compare.
        manifestJson = nlohmann::json::parse(readAll(root / kManifestFile));
        manifest = manifestFromJson(manifestJson);
    }

    // Returns a reference into manifest. An unknown name throws, which fails the test with that
    // name in the message.
    const AtlasEntry& atlas(const std::string& name) const {
        for (const AtlasEntry& a : manifest.atlases) {
            if (a.name == name) return a;
        }
        throw std::out_of_range(name);
    }

    std::optional<TempDir> own;
    fs::path root;
    nlohmann::json manifestJson;
    Manifest manifest;
};

TEST_F(GeneratedArt, ManifestNamesEveryFileWritten) {
    // Reading and writing the manifest lose nothing.
    EXPECT_EQ(toJson(manifest), manifestJson);
    // A Main and a UI atlas for each of the four themes.
    EXPECT_EQ(manifest.atlases.size(), 8u);
    // Every file the manifest names exists, and every file written is named.
    std::set<std::string> named{kManifestFile};
    // The set starts with the manifest file, which is on disk too but is not among its own
    // entries.
    for (const AtlasEntry& a : manifest.atlases) {
        named.insert(a.image);
        named.insert(a.frames);
        // The asset name follows the frames file, not the image, with only the extension replaced.
        EXPECT_EQ(atlasAssetName(a),
                  "Assets/Velmora/" +
                      fs::path(a.frames).replace_extension(".spriteatlas").generic_string());
    }
    for (const ImageEntry& i : manifest.images) {
        named.insert(i.file);
        EXPECT_EQ(imageAssetName(i), "Assets/Velmora/" + i.file);
    }
    // Equality works both ways: it catches a named file that is missing and a written file that
    // nobody names.
    EXPECT_EQ(named, filesUnder(root));
}

TEST_F(GeneratedArt, EverySpriteIsOnItsPageAndNotEmpty) {
    for (const AtlasEntry& a : manifest.atlases) {
        const Bitmap page = readPng(root / a.image);
        // The page size is asserted because the frame bounds below are checked against it.
        ASSERT_EQ(page.width, a.width) << a.name;
        ASSERT_EQ(page.height, a.height) << a.name;
        const std::vector<Frame> frames =
            parseFrames(nlohmann::json::parse(readAll(root / a.frames)));
        std::set<std::string> listed;
        for (const SpriteEntry& s : a.sprites)
            listed.insert(s.name);
        std::set<std::string> framed;
        for (const Frame& f : frames) {
            framed.insert(f.name);
            // These four are assertions, not expectations, because the loop after them reads page
            // pixels at these positions.
            ASSERT_GE(f.x, 0) << f.name;
            ASSERT_GE(f.y, 0) << f.name;
            ASSERT_LE(f.x + f.w, page.width) << f.name;
            ASSERT_LE(f.y + f.h, page.height) << f.name;
            int opaque = 0;
            for (int y = f.y; y < f.y + f.h; ++y) {
                for (int x = f.x; x < f.x + f.w; ++x)
                    opaque += page.alpha(x, y) > 0;
            }
            // More than 2% of the frame must have some alpha: a 100x100 sprite needs over 200 such
            // pixels. Below 50 pixels the division gives 0, so one is enough.
            EXPECT_GT(opaque, f.w * f.h / 50) << a.name << " " << f.name << " is (nearly) empty";
            if (f.border) {
                // Borders are stored left, top, right, bottom. Left plus right must stay below the
                // width, and top plus bottom below the height, so at least one pixel is left to
                // stretch in the middle.
                EXPECT_LT((*f.border)[0] + (*f.border)[2], f.w) << f.name;
                EXPECT_LT((*f.border)[1] + (*f.border)[3], f.h) << f.name;
            }
        }
        // Compares the manifest's sprite list with the frames file in both directions.
        EXPECT_EQ(listed, framed) << a.name;
    }
    for (const ImageEntry& i : manifest.images) {
        const Bitmap img = readPng(root / i.file);
        EXPECT_EQ(img.width, i.width) << i.file;
        EXPECT_EQ(img.height, i.height) << i.file;
        int opaque = 0;
        for (int y = 0; y < img.height; ++y) {
            for (int x = 0; x < img.width; ++x)
                opaque += img.alpha(x, y) > 0;
        }
        // Whole images must be at least a quarter filled: a 1080x1920 one needs more than 518400
        // pixels with some alpha.
        EXPECT_GT(opaque, img.width * img.height / 4) << i.file;
    }
}

TEST_F(GeneratedArt, EveryThemeHasTheSpritesTheScreensUse) {
    // Sprite names are spelled out or built here rather than taken from the generator, so renaming
    // a sprite there fails this test.
    std::vector<std::string> main{"block_highlight", "block_shadow", "block_ghost",
                                  "board_panel",     "cell_empty",   "cell_under",
                                  "cell_target",     "combo_word",   "finger",
                                  "finger_ring",     "fx_spark",     "fx_line_shine"};
    for (BlockColor c : kBlockColors) {
        for (int style = 0; style < 4; ++style)
            main.push_back("block_" + blockColorName(c) + "_" + std::to_string(style));
    }
    for (int style = 0; style < 4; ++style)
        main.push_back("block_highlight_" + std::to_string(style));
    // Treasure ids start at 1, unlike the block styles and digits, which start at 0.
    for (int id = 1; id <= 6; ++id) {
        main.push_back("treasure_" + std::to_string(id));
        main.push_back("treasure_" + std::to_string(id) + "_attach");
    }
    for (const char* p : {"Good", "Great", "Excellent", "Perfect", "Unbelievable"})
        main.push_back(std::string("praise_") + p);
    for (int d = 0; d <= 9; ++d)
        main.push_back("combo_digit_" + std::to_string(d));

    std::vector<std::string> ui{"btn_primary",
                                "btn_secondary",
                                "toggle_track_on",
                                "toggle_track_off",
                                "toggle_knob",
                                "slider_track",
                                "slider_fill",
                                "slider_knob",
                                "panel_popup",
                                "toast_bg",
                                "progress_frame",
                                "progress_fill",
                                "star_full",
                                "star_empty",
                                "trophy",
                                "crown",
                                "ribbon_new_best",
                                "milestone_lock",
                                "milestone_ready",
                                "milestone_unlock",
                                "logo",
                                "page_dot_off",
                                "tick",
                                "revival_ring_fill"};
    for (Icon icon : {Icon::Home, Icon::Replay, Icon::Settings, Icon::Close, Icon::Sound,
                      Icon::Music, Icon::Play}) {
        ui.push_back("btn_round_" + iconName(icon));
    }
    // The sprites that must carry a border. The check below is strict both ways: a name missing
    // from this set must have none.
    const std::set<std::string> bordered{
        "board_panel",    "btn_primary",   "btn_secondary", "panel_popup", "toast_bg",
        "progress_frame", "progress_fill", "slider_track",  "slider_fill", "fx_line_shine"};

    std::set<std::string> images;
    for (const ImageEntry& i : manifest.images)
        images.insert(i.file);
    for (int theme = 1; theme <= 4; ++theme) {
        // The pairs point to the two lists, so the same names are looked up in each theme without
        // copying them.
        for (const auto& [part, names] : {std::pair{"Main", &main}, std::pair{"UI", &ui}}) {
            const AtlasEntry& a = atlas("SpriteAtlas_" + std::to_string(theme) + "_" + part);
            for (const std::string& name : *names) {
                const auto it = std::find_if(a.sprites.begin(), a.sprites.end(),
                                             [&](const SpriteEntry& s) { return s.name == name; });
                // Must stop here on a missing sprite, because the next check dereferences the
                // iterator.
                ASSERT_NE(it, a.sprites.end()) << a.name << " lacks " << name;
                EXPECT_EQ(it->border.has_value(), bordered.count(name) == 1)
                    << a.name << " " << name;
            }
        }
        for (const char* bg : {"bg_game", "bg_home", "bg_map"}) {
            EXPECT_EQ(
                images.count("Theme_" + std::to_string(theme) + "/Backgrounds/" + bg + ".png"), 1u)
                << theme << bg;
        }
        EXPECT_EQ(images.count("Theme_" + std::to_string(theme) + "/Thumbnails/theme_thumb.png"),
                  1u);
    }
    for (int adventure = 1; adventure <= 4; ++adventure) {
        EXPECT_EQ(images.count("Adventure/adventure_" + std::to_string(adventure) + "/cover.png"),
                  1u);
    }
    EXPECT_EQ(images.count("Loading/bg_loading.png"), 1u);
    EXPECT_EQ(images.count("Loading/logo.png"), 1u);
    EXPECT_EQ(images.count("Icon/app_icon.png"), 1u);
}

TEST_F(GeneratedArt, BackgroundsFillTheScreen) {
    for (const ImageEntry& i : manifest.images) {
        // True only for names that start with \"bg_\"; other images may have transparent parts.
        if (i.name.rfind("bg_", 0) != 0) continue;
        EXPECT_EQ(i.width, 1080) << i.file;
        EXPECT_EQ(i.height, 1920) << i.file;
        const Bitmap img = readPng(root / i.file);
        // Every 37th pixel each way is enough to find a hole of some size: 52 rows by 30 columns,
        // or 1560 probes, instead of about two million.
        for (int y = 0; y < img.height; y += 37) {
            for (int x = 0; x < img.width; x += 37)
                ASSERT_EQ(img.alpha(x, y), 255) << i.file << " at " << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace artgen
