/*
 * Checks how load progress is reported and averaged, with a scripted loader in place of real
 * loading. The helper passes its requests to that loader, and the test then settles each one by
 * its index in the order requested. The second test feeds part counts straight into a single load
 * record.
 */
#include "app_shell/builtin/AssetLoadHelper.h"

#include "app_shell/ScriptedAssetLoader.h"

#include <gtest/gtest.h>

#include <any>

namespace {

using Velmora::scripts::Asset::AssetLoadHelper;
using Velmora::scripts::Asset::AssetLoadInfo;

TEST(AssetLoadHelper, ProgressIsTheMeanOfTheTrackedLoads) {
    app_shell_test::ScriptedAssetLoader loader;
    AssetLoadHelper helper(loader.Function());
    EXPECT_FLOAT_EQ(helper.GetPreloadProgress(), 0.0f);
    // With nothing tracked, progress is 0 and yet everything counts as loaded.
    EXPECT_TRUE(helper.IsAllLoaded());

    auto loaded = helper.PreloadAsset("Assets/Velmora/Effects/Clear.prefab", 0);
    auto half = helper.PreloadAsset("Assets/Velmora/Effects/Combo.prefab", 3);
    // ASSERT stops the test here, as the lines below index both requests.
    ASSERT_EQ(loader.requests.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(loader.requests[1].userData), 3) << "priority rides along";
    EXPECT_EQ(loader.requests[0].type, GameFramework::AssetType::ViewTemplate);

    loader.Progress(0, 1.0f);
    loader.Succeed(0, {});
    loader.Progress(1, 0.5f);
    EXPECT_TRUE(loaded->IsLoaded());
    // Progress is scaled by 0.99 until success: 0.5 becomes 0.495, and the mean with the finished
    // load is 0.7475.
    EXPECT_FLOAT_EQ(half->LoadProgress(), 0.495f);
    EXPECT_FLOAT_EQ(helper.GetPreloadProgress(), (1 + 0.495f) / 2);
    EXPECT_FALSE(helper.IsAllLoaded());

    // A failure keeps its last progress, so the mean never reaches 1.
    loader.Fail(1);
    EXPECT_FALSE(half->IsLoaded());
    EXPECT_FLOAT_EQ(helper.GetPreloadProgress(), (1 + 0.495f) / 2);

    helper.ReleaseAll();
    EXPECT_EQ(helper.TrackedCount(), 0u);
    EXPECT_FLOAT_EQ(helper.GetPreloadProgress(), 0.0f);
}

TEST(AssetLoadInfo, PartsCountTowardsButNeverReachOneWithoutSuccess) {
    struct Case {
        int loaded, total;
        float progress;
    };
    // 1 of 2 gives 0.5 × 0.99 = 0.495. 5 of 4 is capped at 0.99, and a total of 0 gives 0 instead
    // of a division by zero.
    for (const Case& c : {Case{1, 2, 0.495f}, Case{2, 2, 0.99f}, Case{0, 4, 0.0f},
                          Case{5, 4, 0.99f}, Case{1, 0, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.loaded << "/" << c.total);
        AssetLoadInfo info("Assets/Velmora/X.prefab");
        info.OnDependencyAssetLoaded(c.loaded, c.total);
        EXPECT_FLOAT_EQ(info.LoadProgress(), c.progress);
        EXPECT_FALSE(info.IsLoaded());
    }
    AssetLoadInfo done("Assets/Velmora/X.prefab");
    done.OnLoadSuccess();
    done.OnDependencyAssetLoaded(0, 2);  // a late report does not undo success
    EXPECT_FLOAT_EQ(done.LoadProgress(), 1.0f);
}

}  // namespace
