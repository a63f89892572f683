/*
 * Tests how asset names become files in three folders, and how loads are answered with an asset or
 * a reason. LoadAsset only begins the work; callbacks run later from the main-thread queue, either
 * directly or after a worker has decoded a picture. The fixture writes real files into a temporary
 * folder and uses a renderer without output whose counters show how many textures were made. Later
 * tests add view templates, kept textures, the start-up picture list and a manager destroyed
 * during a decode.
 */
#include "framework/resource/ResourceManager.h"

#include "engine/render/NullRenderer.h"
#include "engine/render/Surface.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace GameFramework;
namespace fs = std::filesystem;

class ResourceManagerTest : public ::testing::Test {
  protected:
    // All three roots exist from the start, each with a DataTables folder, so a path such as
    // DataTables/../.. runs through a real folder.
    ResourceManagerTest() {
        for (const fs::path& folder : {readOnly(), generated(), readWrite()})
            fs::create_directories(folder / "DataTables");
    }
    fs::path readOnly() const { return dir.Path() / "data"; }
    fs::path generated() const { return dir.Path() / "generated"; }
    fs::path readWrite() const { return dir.Path() / "rw"; }
    static void Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // The picture is one flat colour because the tests look only at its size. ASSERT_TRUE returns
    // from the function it stands in, so this helper has to return void.
    static void WritePng(const fs::path& file, int w, int h) {
        fs::create_directories(file.parent_path());
        std::vector<engine::Rgba8> pixels(static_cast<std::size_t>(w * h), {1, 2, 3, 255});
        ASSERT_TRUE(engine::Surface::FromPixels(w, h, pixels).SavePng(file));
    }
    // Loads and returns "ok <what>" or "failed <message>" once the queue has run.
    std::string Load(const std::string& name, AssetType type) {
        std::string outcome;
        LoadAssetCallbacks callbacks;
        callbacks.Success = [&](const std::string&, const Asset& asset, double, const UserData&) {
            outcome = "ok " + Describe(asset);
        };
        callbacks.Failure = [&](const std::string&, const std::string& error, const UserData&) {
            outcome = "failed " + error;
        };
        resources.LoadAsset(name, type, callbacks);
        // An answer given during LoadAsset would reach callers before they have finished their own
        // set-up, so this contract is checked on every call.
        EXPECT_EQ(outcome, "") << "answered inside the call";
        queue.RunPending();
        return outcome;
    }
    // Turns an asset into a short text that shows both its type and one property, so a table of
    // cases can compare plain strings. Whatever is none of the four types tested here is reported
    // as a sound.
    static std::string Describe(const Asset& asset) {
        if (auto* text = std::get_if<std::shared_ptr<const TextAsset>>(&asset))
            return (*text)->Text;
        if (auto* texture = std::get_if<std::shared_ptr<engine::Texture>>(&asset))
            return "texture " + std::to_string((*texture)->Width());
        if (auto* atlas = std::get_if<std::shared_ptr<engine::SpriteAtlas>>(&asset))
            return "atlas " + std::to_string((*atlas)->SpriteCount());
        if (auto* view = std::get_if<std::shared_ptr<const ViewTemplate>>(&asset))
            return "view " + (*view)->ObjectName();
        return "sound";
    }

    // The order matters: resources is built from the folder, the queue and the renderer, and being
    // declared last it is destroyed before them.
    testsupport::ScopedTempDir dir{"resources"};
    engine::MainThreadQueue queue;
    engine::NullRenderer renderer;
    ResourceManager resources{queue, {readOnly(), generated(), readWrite()}, &renderer, nullptr};
};

TEST_F(ResourceManagerTest, LoadsAreAnsweredFromTheQueueWithTheAssetOrTheReason) {
    Write(readOnly() / "DataTables/Form.txt", "#\tForm\n");
    WritePng(generated() / "Theme_4/main.png", 64, 32);
    Write(
        generated() / "Theme_4/SpriteAtlas_4_Main.json",
        R"({"texture": "main.png", "frames": [{"name": "cell", "x": 0, "y": 0, "w": 8, "h": 8}]})");
    // Cut off in the middle of the frames array: the file is found but does not parse, which has
    // to give a different message from a missing file.
    Write(generated() / "Theme_4/Broken.json", R"({"texture": "main.png", "frames": [)");
    struct Case {
        const char* name;
        AssetType type;
        const char* expected;
    };
    // The part after Assets/Velmora/ is looked up below the folders. Form.txt lies in the
    // read-only one and Theme_4 in the generated one, so both are searched. Asking for Form.txt as
    // a texture finds the file but fails to read it, while Missing.txt is not found at all. Errors
    // quote the name that was asked for, even where a .spriteatlas name stands for a .json file.
    const Case cases[] = {
        {"Assets/Velmora/DataTables/Form.txt", AssetType::Text, "ok #\tForm\n"},
        {"Assets/Velmora/Theme_4/main.png", AssetType::Texture, "ok texture 64"},
        {"Assets/Velmora/Theme_4/SpriteAtlas_4_Main.json", AssetType::SpriteAtlas, "ok atlas 1"},
        // The name screens know an atlas by: its frames file beside its picture.
        {"Assets/Velmora/Theme_4/SpriteAtlas_4_Main.spriteatlas", AssetType::SpriteAtlas,
         "ok atlas 1"},
        {"Assets/Velmora/Theme_4/Missing.spriteatlas", AssetType::SpriteAtlas,
         "failed Can not find asset 'Assets/Velmora/Theme_4/Missing.spriteatlas'."},
        {"Assets/Velmora/Theme_4/Broken.json", AssetType::SpriteAtlas,
         "failed Sprite atlas 'Assets/Velmora/Theme_4/Broken.json' can not be read."},
        {"Assets/Velmora/DataTables/Form.txt", AssetType::Texture,
         "failed Texture 'Assets/Velmora/DataTables/Form.txt' can not be read."},
        {"Assets/Velmora/DataTables/Missing.txt", AssetType::Text,
         "failed Can not find asset 'Assets/Velmora/DataTables/Missing.txt'."},
        {"Assets/Velmora/DataTables/Form.txt", AssetType::SoundClip,
         "failed No audio device for sound 'Assets/Velmora/DataTables/Form.txt'."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Load(c.name, c.type), c.expected) << c.name;
}

TEST_F(ResourceManagerTest, ALoadedAssetIsSharedByLaterLoads) {
    WritePng(readOnly() / "a.png", 4, 4);
    std::vector<std::shared_ptr<engine::Texture>> got;
    LoadAssetCallbacks callbacks;
    callbacks.Success = [&](const std::string&, const Asset& asset, double, const UserData&) {
        got.push_back(std::get<std::shared_ptr<engine::Texture>>(asset));
    };
    // Both loads are begun before the queue runs, so neither can rely on the other having been
    // answered. Both callbacks still have to get the same pointer, with one texture made.
    resources.LoadAsset("Assets/Velmora/a.png", AssetType::Texture, callbacks);
    resources.LoadAsset("Assets/Velmora/a.png", AssetType::Texture, callbacks);
    queue.RunPending();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(renderer.Stats().texturesCreated, 1u);
}

TEST_F(ResourceManagerTest, AnUnloadedAssetIsReadAfreshByTheNextLoad) {
    Write(readOnly() / "t.txt", "first");
    EXPECT_EQ(Load("Assets/Velmora/t.txt", AssetType::Text), "ok first");
    Write(readOnly() / "t.txt", "mended");
    // The file has changed on disk, but the text kept from the first load is still what is
    // answered.
    EXPECT_EQ(Load("Assets/Velmora/t.txt", AssetType::Text), "ok first");
    // The first unload drops the kept asset and returns true; the second finds nothing left and
    // returns false. Only then does the next load read the file again.
    EXPECT_TRUE(resources.UnloadAsset("Assets/Velmora/t.txt", AssetType::Text));
    EXPECT_FALSE(resources.UnloadAsset("Assets/Velmora/t.txt", AssetType::Text));
    EXPECT_EQ(Load("Assets/Velmora/t.txt", AssetType::Text), "ok mended");
}

TEST_F(ResourceManagerTest, ReadWriteFolderWinsOnlyInUpdatableMode) {
    Write(readOnly() / "DataTables/Audio.txt", "shipped");
    Write(generated() / "DataTables/Audio.txt", "generated");
    Write(readWrite() / "DataTables/Audio.txt", "downloaded");
    // Without a mode set, the generated copy beats the read-only one and the read-write copy is
    // passed over, although all three exist.
    EXPECT_EQ(Load("Assets/Velmora/DataTables/Audio.txt", AssetType::Text), "ok generated");
    // Only paths are resolved with this manager and the next, so neither needs a renderer.
    ResourceManager updatable{queue, {readOnly(), generated(), readWrite()}, nullptr, nullptr};
    updatable.SetMode(ResourceMode::Updatable);
    EXPECT_EQ(updatable.ResolveAssetPath("Assets/Velmora/DataTables/Audio.txt"),
              readWrite() / "DataTables/Audio.txt");
    // An empty folder path is left out of the search, and the read-only copy comes next. The
    // read-write copy is still ignored, since this manager has no mode set either.
    ResourceManager noGenerated{queue, {readOnly(), {}, readWrite()}, nullptr, nullptr};
    EXPECT_EQ(noGenerated.ResolveAssetPath("Assets/Velmora/DataTables/Audio.txt"),
              readOnly() / "DataTables/Audio.txt");
}

TEST_F(ResourceManagerTest, NamesThatWouldLeaveTheFoldersFindNothing) {
    Write(dir.Path() / "secret.txt", "outside");
    for (const char* name :
         {"Assets/Velmora/../secret.txt", "Assets/Velmora/DataTables/../../secret.txt",
          "Assets/Velmora//secret.txt", "Assets/Velmora/..\\secret.txt", "/etc/passwd",
          "Assets/Other/secret.txt"}) {
        EXPECT_EQ(resources.ResolveAssetPath(name), std::nullopt) << name;
        EXPECT_TRUE(Load(name, AssetType::Text).starts_with("failed Can not find asset")) << name;
    }
}

// Readiness and the callback both wait for the queue: neither may show before RunPending, and both
// must show after it.
TEST_F(ResourceManagerTest, InitResourcesAnswersFromTheQueue) {
    bool done = false;
    resources.InitResources([&] { done = true; });
    EXPECT_FALSE(done);
    EXPECT_FALSE(resources.ResourcesReady());
    queue.RunPending();
    EXPECT_TRUE(done);
    EXPECT_TRUE(resources.ResourcesReady());
}

}  // namespace

TEST_F(ResourceManagerTest, ViewTemplatesLoadOnlyUnderARegisteredName) {
    const std::string block = "Assets/Velmora/Theme_4/Prefab/Block.prefab";
    // No file could help here: view templates come from builders registered in code, so the
    // failure speaks of a missing builder instead of a missing asset.
    EXPECT_EQ(Load(block, AssetType::ViewTemplate),
              "failed Can not find view template '" + block + "'; no builder is registered.");

    resources.RegisterViewTemplate(block, [](engine::GameObject&) {});
    EXPECT_TRUE(resources.HasViewTemplate(block));
    // The template's object name is the file name without folder and extension: Block.prefab gives
    // Block.
    EXPECT_EQ(Load(block, AssetType::ViewTemplate), "ok view Block");
    // A template is not a file: the same name as a texture still looks on disk.
    EXPECT_EQ(Load(block, AssetType::Texture), "failed Can not find asset '" + block + "'.");
    // An empty builder is refused on registration, not later when the template is used.
    EXPECT_THROW(resources.RegisterViewTemplate("Assets/Velmora/X.prefab", {}),
                 std::invalid_argument);
}

// Registering a name again has to drop the template kept from the first load, or later loads would
// go on serving the old builder. The builders are not run here; only the identity of the templates
// is compared. Since got holds on to the first one, its address can not be reused by the second,
// so unequal pointers really mean two objects.
TEST_F(ResourceManagerTest, ReRegisteringAViewTemplateServesTheNewBuilderToLaterLoads) {
    const std::string name = "Assets/Velmora/Theme_4/Prefab/PopScore.prefab";
    std::vector<std::shared_ptr<const ViewTemplate>> got;
    LoadAssetCallbacks callbacks;
    callbacks.Success = [&](const std::string&, const Asset& asset, double, const UserData&) {
        got.push_back(std::get<std::shared_ptr<const ViewTemplate>>(asset));
    };
    resources.RegisterViewTemplate(name, [](engine::GameObject& root) { root.SetName("first"); });
    resources.LoadAsset(name, AssetType::ViewTemplate, callbacks);
    queue.RunPending();
    resources.RegisterViewTemplate(name, [](engine::GameObject& root) { root.SetName("second"); });
    resources.LoadAsset(name, AssetType::ViewTemplate, callbacks);
    queue.RunPending();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NE(got[0], got[1]);
}

// A window's pictures decode on a worker; the answers are those of the main-thread road, and
// loads of one picture made while it decodes share its one texture.
TEST_F(ResourceManagerTest, PicturesDecodedOffTheMainThreadAnswerAsOnItAndShareOneTexture) {
    WritePng(generated() / "Theme_4/main.png", 64, 32);
    Write(
        generated() / "Theme_4/SpriteAtlas_4_Main.json",
        R"({"texture": "main.png", "frames": [{"name": "cell", "x": 0, "y": 0, "w": 8, "h": 8}]})");
    Write(generated() / "Theme_4/Broken.json", R"({"texture": "main.png", "frames": [)");
    Write(generated() / "Theme_4/broken.png", "not a picture");
    resources.SetDecodePicturesOffThread(true);
    struct Case {
        std::string name;
        AssetType type;
        std::string outcome;
    };
    // The atlas and main.png are each asked for twice in a row, so the second request comes in
    // before the queue has delivered the first. The failures repeat messages of the queue road, to
    // show that the worker road words them alike.
    const std::vector<Case> cases = {
        {"Assets/Velmora/Theme_4/SpriteAtlas_4_Main.spriteatlas", AssetType::SpriteAtlas,
         "ok atlas 1"},
        {"Assets/Velmora/Theme_4/SpriteAtlas_4_Main.spriteatlas", AssetType::SpriteAtlas,
         "ok atlas 1"},
        {"Assets/Velmora/Theme_4/Missing.spriteatlas", AssetType::SpriteAtlas,
         "failed Can not find asset 'Assets/Velmora/Theme_4/Missing.spriteatlas'."},
        {"Assets/Velmora/Theme_4/Broken.json", AssetType::SpriteAtlas,
         "failed Sprite atlas 'Assets/Velmora/Theme_4/Broken.json' can not be read."},
        {"Assets/Velmora/Theme_4/main.png", AssetType::Texture, "ok texture 64"},
        {"Assets/Velmora/Theme_4/main.png", AssetType::Texture, "ok texture 64"},
        {"Assets/Velmora/Theme_4/missing.png", AssetType::Texture,
         "failed Can not find asset 'Assets/Velmora/Theme_4/missing.png'."},
        {"Assets/Velmora/Theme_4/broken.png", AssetType::Texture,
         "failed Texture 'Assets/Velmora/Theme_4/broken.png' can not be read."},
    };
    // Sized once and never resized, so the callbacks can write to their own slot by reference. An
    // empty string marks a load that is not answered yet.
    std::vector<std::string> outcomes(cases.size());
    std::vector<std::shared_ptr<engine::SpriteAtlas>> atlases;
    std::vector<std::shared_ptr<engine::Texture>> textures;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        LoadAssetCallbacks callbacks;
        // The index is captured by value because the callbacks run after the loop has ended; a
        // reference to i would be dead by then.
        callbacks.Success = [&, i](const std::string&, const Asset& asset, double,
                                   const UserData&) {
            outcomes[i] = "ok " + Describe(asset);
            if (auto* atlas = std::get_if<std::shared_ptr<engine::SpriteAtlas>>(&asset))
                atlases.push_back(*atlas);
            if (auto* texture = std::get_if<std::shared_ptr<engine::Texture>>(&asset))
                textures.push_back(*texture);
        };
        callbacks.Failure = [&, i](const std::string&, const std::string& error, const UserData&) {
            outcomes[i] = "failed " + error;
        };
        // Everything is begun before the queue runs once, which leaves the loads in flight
        // together.
        resources.LoadAsset(cases[i].name, cases[i].type, callbacks);
    }
    // The workers may already be decoding, but a texture may be made only when the queue runs.
    EXPECT_EQ(renderer.Stats().texturesCreated, 0u) << "no texture made inside the calls";
    // The workers' answers arrive through the queue, as a frame would run it.
    while (std::any_of(outcomes.begin(), outcomes.end(), [](const auto& o) { return o.empty(); })) {
        queue.RunPending();
        std::this_thread::yield();
    }
    // Compared by slot, not by order of arrival, since workers may finish in any order.
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(outcomes[i], cases[i].outcome) << cases[i].name;
    ASSERT_EQ(atlases.size(), 2u);
    EXPECT_EQ(atlases[0], atlases[1]);
    ASSERT_EQ(textures.size(), 2u);
    EXPECT_EQ(textures[0], textures[1]);
    // The atlas makes its own texture from main.png and does not share the one loaded under that
    // picture's name. That gives two textures for four successful loads, and the broken picture
    // adds none.
    EXPECT_EQ(renderer.Stats().texturesCreated, 2u) << "one for the atlas, one for the texture";
}

// The window's first picture is handed over, not read again: on either road a load of its
// name answers the kept texture and makes none.
TEST_F(ResourceManagerTest, AKeptTextureAnswersLoadsOfItsNameWithoutReadingAFile) {
    // The picture on disk is 16 by 8 and the kept texture 4 by 4. Were the file read after all, a
    // new texture would be made and the count at the end would rise.
    WritePng(generated() / "Loading/bg.png", 16, 8);
    const std::string name = "Assets/Velmora/Loading/bg.png";
    const auto kept = renderer.CreateTexture(engine::Surface::Create(4, 4));
    const auto other = renderer.CreateTexture(engine::Surface::Create(2, 2));
    // Taken after both textures have been made by hand, so any later rise comes from a load.
    const auto created = renderer.Stats().texturesCreated;
    resources.Keep(name, AssetType::Texture, kept);
    // The first texture kept under a name stays: this second call neither replaces it nor throws.
    resources.Keep(name, AssetType::Texture, other);
    // A texture can not be kept as an atlas; the stated type has to fit the asset handed over.
    EXPECT_THROW(resources.Keep(name, AssetType::SpriteAtlas, kept), std::invalid_argument);
    for (bool offThread : {false, true}) {
        resources.SetDecodePicturesOffThread(offThread);
        std::shared_ptr<engine::Texture> got;
        LoadAssetCallbacks callbacks;
        callbacks.Success = [&](const std::string&, const Asset& asset, double, const UserData&) {
            got = std::get<std::shared_ptr<engine::Texture>>(asset);
        };
        resources.LoadAsset(name, AssetType::Texture, callbacks);
        // One run is enough on the worker road too, because a kept texture leaves nothing to
        // decode.
        queue.RunPending();
        EXPECT_EQ(got, kept) << (offThread ? "worker road" : "queue road");
    }
    EXPECT_EQ(renderer.Stats().texturesCreated, created);
}

// A window's start-up: the atlas the last one asked for is decoded before anyone asks; the
// load answers as a decode on asking would, and the atlas is on the next start-up's list.
TEST_F(ResourceManagerTest, AnAtlasBegunBeforeItIsAskedForAnswersAsOneDecodedOnAsking) {
    WritePng(generated() / "Theme_4/main.png", 64, 32);
    Write(
        generated() / "Theme_4/SpriteAtlas_4_Main.json",
        R"({"texture": "main.png", "frames": [{"name": "cell", "x": 0, "y": 0, "w": 8, "h": 8}]})");
    const std::string name = "Assets/Velmora/Theme_4/SpriteAtlas_4_Main.spriteatlas";
    // The list names resolved files, not asset names, so the entry has to be the .json file that
    // the .spriteatlas name leads to.
    const auto file = resources.ResolveAssetPath("Assets/Velmora/Theme_4/SpriteAtlas_4_Main.json");
    ASSERT_TRUE(file);
    const fs::path list = readWrite() / "startup_pictures.txt";
    // Stands for the list left by an earlier start-up. It has to be written before the prefetch is
    // built from it.
    Write(list, PicturePrefetch::Format({{AssetType::SpriteAtlas, *file}}));
    {
        PicturePrefetch prefetch(list, resources.Folders());
        resources.SetPrefetch(&prefetch);
        resources.SetDecodePicturesOffThread(true);
        // Unlike Load, this keeps running the queue until an answer arrives, since the time a
        // worker needs is not known.
        const auto loadAndWait = [&](const std::string& asset, AssetType type) {
            std::string outcome;
            LoadAssetCallbacks callbacks;
            callbacks.Success = [&](const std::string&, const Asset& got, double, const UserData&) {
                outcome = "ok " + Describe(got);
            };
            callbacks.Failure = [&](const std::string&, const std::string& error, const UserData&) {
                outcome = "failed " + error;
            };
            resources.LoadAsset(asset, type, callbacks);
            if (type == AssetType::SpriteAtlas) {
                // Take hands out an entry once. That it has nothing left right after LoadAsset
                // shows that the load claimed the prefetched atlas inside the call instead of
                // decoding a second one.
                EXPECT_FALSE(prefetch.Take(AssetType::SpriteAtlas, *file)) << "the load took it";
            }
            while (outcome.empty()) {
                queue.RunPending();
                std::this_thread::yield();
            }
            return outcome;
        };
        EXPECT_EQ(loadAndWait(name, AssetType::SpriteAtlas), "ok atlas 1");
        // A picture not on the list joins the next one.
        EXPECT_EQ(loadAndWait("Assets/Velmora/Theme_4/main.png", AssetType::Texture),
                  "ok texture 64");
        prefetch.Finish();
        // The manager holds a plain pointer, which has to be cleared before the prefetch goes out
        // of scope.
        resources.SetPrefetch(nullptr);
    }
    // Built only after the first prefetch is finished and gone, so it sees the list that one left
    // behind.
    PicturePrefetch next(list, resources.Folders());
    const auto texture = resources.ResolveAssetPath("Assets/Velmora/Theme_4/main.png");
    ASSERT_TRUE(texture);
    // Entries stand in the order of asking: first the atlas, which was on the old list, then the
    // picture that was not.
    EXPECT_EQ(next.Listed(), (std::vector<PicturePrefetch::Entry>{{AssetType::SpriteAtlas, *file},
                                                                  {AssetType::Texture, *texture}}));
}

TEST_F(ResourceManagerTest, AManagerGoneWhileAnAtlasDecodesDropsTheAnswer) {
    // A larger picture than in the other tests, to make it likely that the decode is still going
    // when the manager is destroyed.
    WritePng(generated() / "big.png", 512, 512);
    Write(generated() / "Big.json", R"({"texture": "big.png", "frames": []})");
    // Declared outside the inner scope, as the queue and renderer are, so a late answer would be
    // recorded here and not lost with the manager.
    bool answered = false;
    {
        ResourceManager early{queue, {readOnly(), generated(), readWrite()}, &renderer, nullptr};
        early.SetDecodePicturesOffThread(true);
        LoadAssetCallbacks callbacks;
        callbacks.Success = [&](const std::string&, const Asset&, double, const UserData&) {
            answered = true;
        };
        early.LoadAsset("Assets/Velmora/Big.json", AssetType::SpriteAtlas, callbacks);
    }
    // Runs whatever the worker may have posted. With the manager gone, that must neither call back
    // nor make a texture.
    queue.RunPending();
    EXPECT_FALSE(answered);
    EXPECT_EQ(renderer.Stats().texturesCreated, 0u);
}
