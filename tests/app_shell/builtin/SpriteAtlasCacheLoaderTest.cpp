/*
 * Checks a cache that turns an atlas name into a path, loads it through an injected function and
 * hands the atlas to callbacks. While a load runs, further requests for that name join it and
 * wait; once it has ended, with an atlas or without, they are answered inside the call. The
 * scripted loader holds each request open until a test answers it by index, which makes the
 * waiting state visible. The last test puts the real resource manager behind the same cache.
 */
#include "app_shell/builtin/SpriteAtlasCacheLoader.h"

#include "app_shell/ScriptedAssetLoader.h"
#include "engine/render/NullRenderer.h"
#include "framework/resource/ResourceManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using zq_game_library::ZQ::SpriteAtlas::AtlasLoadStatus;
using zq_game_library::ZQ::SpriteAtlas::SpriteAtlasCacheLoader;
using AtlasPtr = std::shared_ptr<engine::SpriteAtlas>;

// Names of the form "SpriteAtlas_<theme>_<part>" have an atlas; anything else has none.
std::optional<std::string> ThemePath(const std::string& atlasName) {
    // With a start position of 0, rfind matches only at the beginning, so this is a prefix test.
    if (atlasName.rfind("SpriteAtlas_", 0) != 0) return std::nullopt;
    // The prefix is 12 characters long. In "SpriteAtlas_4_Main" the next underscore is at 13, so
    // the theme is 13 - 12 = 1 character, "4". With no second underscore the count becomes huge
    // and substr stops at the end of the name.
    const std::string theme = atlasName.substr(12, atlasName.find('_', 12) - 12);
    return "Assets/Velmora/Theme_" + theme + "/SpriteAtlas/" + atlasName + ".json";
}

class SpriteAtlasCacheLoaderTest : public ::testing::Test {
  protected:
    // Each call gives a new pointer, so equality in the tests means the very same atlas and not an
    // equal one.
    AtlasPtr MakeAtlas() {
        return std::make_shared<engine::SpriteAtlas>("test", nullptr,
                                                     std::vector<engine::AtlasFrame>{});
    }
    // Records what each callback got, tagged, in call order.
    auto Recorder(std::string tag) {
        // The callback keeps its own copy of the tag but points to the fixture, so it must not be
        // called after the fixture is gone. A null atlas is recorded too.
        return [this, tag](const AtlasPtr& atlas) { got.emplace_back(tag, atlas); };
    }

    app_shell_test::ScriptedAssetLoader loader;
    // Takes loader.Function() in its initializer, so loader has to be declared above it.
    SpriteAtlasCacheLoader cache{ThemePath, loader.Function()};
    std::vector<std::pair<std::string, AtlasPtr>> got;
};

TEST_F(SpriteAtlasCacheLoaderTest, RequestsDuringOneLoadShareItAndAreAnsweredInOrder) {
    auto first = cache.Load("SpriteAtlas_4_Main", Recorder("a"));
    auto second = cache.Load("SpriteAtlas_4_Main", Recorder("b"));
    auto third = cache.Load("SpriteAtlas_4_Main", Recorder("c"));
    ASSERT_EQ(loader.requests.size(), 1u);
    EXPECT_EQ(loader.requests[0].assetName,
              "Assets/Velmora/Theme_4/SpriteAtlas/SpriteAtlas_4_Main.json");
    EXPECT_EQ(loader.requests[0].type, GameFramework::AssetType::SpriteAtlas);
    // All three callers get the same info object, so progress and status reported to one are seen
    // by all.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, third);
    EXPECT_EQ(first->Status(), AtlasLoadStatus::Loading);
    EXPECT_TRUE(got.empty());

    loader.Progress(0, 0.5f);
    EXPECT_FLOAT_EQ(first->LoadProgress(), 0.5f);
    const AtlasPtr atlas = MakeAtlas();
    loader.Succeed(0, atlas);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], std::pair(std::string("a"), atlas));
    EXPECT_EQ(got[1], std::pair(std::string("b"), atlas));
    EXPECT_EQ(got[2], std::pair(std::string("c"), atlas));
    EXPECT_EQ(first->Status(), AtlasLoadStatus::Loaded);
    // The last reported progress was 0.5, so the success itself must raise it to 1.
    EXPECT_FLOAT_EQ(first->LoadProgress(), 1.0f);
    EXPECT_EQ(first->WaitingCount(), 0u);
}

TEST_F(SpriteAtlasCacheLoaderTest, AfterTheLoadEndsRequestsAreAnsweredInsideTheCall) {
    struct Case {
        bool loads;
        AtlasLoadStatus status;
    };
    for (const Case& c :
         {Case{true, AtlasLoadStatus::Loaded}, Case{false, AtlasLoadStatus::Failed}}) {
        SCOPED_TRACE(c.loads ? "loaded" : "failed");
        // Without clearing, the second case would be answered from the first one's result.
        // Emptying the request list makes index 0 mean this round's load.
        cache.ClearAllCache();
        loader.requests.clear();
        got.clear();
        cache.Load("SpriteAtlas_2_UI", {});  // an empty callback is allowed
        const AtlasPtr atlas = MakeAtlas();
        if (c.loads)
            loader.Succeed(0, atlas);
        else
            loader.Fail(0);
        // Nothing is answered between this call and the count below, so the callback must have run
        // before Load returned.
        auto info = cache.Load("SpriteAtlas_2_UI", Recorder("late"));
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].second, c.loads ? atlas : nullptr);
        EXPECT_EQ(info->Status(), c.status);
        EXPECT_EQ(loader.requests.size(), 1u) << "a failure is cached too";
    }
}

TEST_F(SpriteAtlasCacheLoaderTest, ANameWithoutAPathIsAnsweredWithNoneAndNotCached) {
    // The caller gets no info object, yet its callback still runs once, with null, so nobody is
    // left waiting.
    EXPECT_EQ(cache.Load("main", Recorder("x")), nullptr);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].second, nullptr);
    EXPECT_TRUE(loader.requests.empty());
    EXPECT_EQ(cache.Find("main"), nullptr);
    // An empty path counts as no path, just like nullopt.
    SpriteAtlasCacheLoader emptyPaths([](const std::string&) { return std::string(); },
                                      loader.Function());
    EXPECT_EQ(emptyPaths.Load("SpriteAtlas_4_Main", Recorder("y")), nullptr);
    EXPECT_EQ(got.size(), 2u);
}

TEST_F(SpriteAtlasCacheLoaderTest, ACallbackMayAskAgainAndAThrowingOneDoesNotStopTheRest) {
    // The first callback runs while the load is being finished. "again" is recorded before
    // "second", so the result must already be stored when the waiting callbacks are called. The
    // exception must stay inside the cache, since nothing around Succeed catches it.
    cache.Load("SpriteAtlas_4_Main", [this](const AtlasPtr&) {
        // Re-entrant: the same atlas (answered at once) and another one (a new load).
        cache.Load("SpriteAtlas_4_Main", Recorder("again"));
        cache.Load("SpriteAtlas_4_UI", Recorder("other"));
        throw std::runtime_error("screen gone");
    });
    cache.Load("SpriteAtlas_4_Main", Recorder("second"));
    const AtlasPtr atlas = MakeAtlas();
    loader.Succeed(0, atlas);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].first, "again");
    EXPECT_EQ(got[1].first, "second");
    // The load started from inside the callback is the second request, at index 1, and is still
    // open here.
    ASSERT_EQ(loader.requests.size(), 2u);
    loader.Succeed(1, atlas);
    EXPECT_EQ(got.back().first, "other");
}

TEST_F(SpriteAtlasCacheLoaderTest, ClearingWhileLoadingStillAnswersTheWaitingCallbacks) {
    cache.Load("SpriteAtlas_4_Main", Recorder("waiting"));
    // Clearing forgets the entry, but the running load must keep its waiting callbacks until it
    // ends.
    cache.ClearAllCache();
    loader.Fail(0);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].second, nullptr);
    cache.Load("SpriteAtlas_4_Main", Recorder("fresh"));
    EXPECT_EQ(loader.requests.size(), 2u) << "a cleared cache loads again";
}

TEST(SpriteAtlasCacheLoaderWithResources, LoadsTheGeneratedMainAtlasOnce) {
    engine::MainThreadQueue queue;
    engine::NullRenderer renderer;
    GameFramework::ResourceManager resources(
        queue, {std::filesystem::path(GAME_GENERATED_DATA_DIR), {}, {}}, &renderer, nullptr);
    int loads = 0;
    auto counting = Velmora::scripts::Asset::LoadThrough(resources);
    SpriteAtlasCacheLoader cache(
        [](const std::string& name) -> std::optional<std::string> {
            return "Assets/Velmora/Theme_4/SpriteAtlas/" + name + ".json";
        },
        [&](std::string name, GameFramework::AssetType type, GameFramework::LoadAssetCallbacks cb,
            GameFramework::UserData data) {
            // Counts the load and then passes it on unchanged, so the number shows how often the
            // cache reached the resource manager.
            ++loads;
            counting(std::move(name), type, std::move(cb), std::move(data));
        });
    std::vector<AtlasPtr> got;
    for (int i = 0; i < 3; ++i)
        cache.Load("SpriteAtlas_4_Main", [&](const AtlasPtr& atlas) { got.push_back(atlas); });
    EXPECT_TRUE(got.empty()) << "answered from the queue, after the calls";
    queue.RunPending();
    ASSERT_EQ(got.size(), 3u);
    ASSERT_NE(got[0], nullptr);
    EXPECT_GT(got[0]->SpriteCount(), 0u);
    // The same pointer for each caller, so the atlas is shared and not built per request.
    EXPECT_EQ(got[1], got[0]);
    EXPECT_EQ(loads, 1);
}

}  // namespace
