/*
 * Covers three small helpers: building a data table's asset path, a cached check whether a
 * packaged file exists, and a trigger that fires after a run of quick taps. The file check is
 * tested first with a counting function, to see when the cache is used, and then with a real
 * resource manager on a temporary folder. The tap tests move a scene's clock by hand, so the gaps
 * between taps do not depend on real time.
 */
#include "app_shell/utility/AssetPathUtils.h"
#include "app_shell/utility/StreamingAssetsHelper2.h"
#include "app_shell/utility/TouchCountTrigger.h"
#include "engine/input/PointerEventData.h"
#include "framework/resource/ResourceManager.h"
#include "support/SceneFixture.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace Velmora::scripts;
namespace fs = std::filesystem;

TEST(AssetPathUtils, DataTableAssetPath) {
    EXPECT_EQ(AssetPathUtils::GetDataTableAsset("Form"), "Assets/Velmora/DataTables/Form.txt");
    EXPECT_EQ(AssetPathUtils::GetDataTableAsset("BlockGenerateConfig"),
              "Assets/Velmora/DataTables/BlockGenerateConfig.txt");
}

TEST(StreamingAssetsHelper2, AsksOncePerPathAndForgetsTheOldestWhenFull) {
    std::map<std::string, int> asked;
    StreamingAssetsHelper2 helper(
        [&](std::string_view path) {
            ++asked[std::string(path)];
            return path.ends_with(".json");
        },
        2);
    EXPECT_TRUE(helper.FileExists("a.json"));
    EXPECT_TRUE(helper.FileExists("a.json"));
    EXPECT_FALSE(helper.FileExists("b.png"));
    EXPECT_FALSE(helper.FileExists("b.png"));
    EXPECT_EQ(asked, (std::map<std::string, int>{{"a.json", 1}, {"b.png", 1}}))
        << "a second ask, a missing file included, is answered from the cache";

    EXPECT_TRUE(helper.FileExists("c.json"));
    EXPECT_EQ(helper.CachedCount(), 2u);
    EXPECT_TRUE(helper.FileExists("a.json"));
    EXPECT_EQ(asked["a.json"], 2) << "the oldest answer made room";
    EXPECT_EQ(asked["c.json"], 1);

    helper.ClearCache();
    EXPECT_FALSE(helper.FileExists("b.png"));
    EXPECT_EQ(asked["b.png"], 2);
}

TEST(StreamingAssetsHelper2, AsksTheResourceManagerWhetherTheAssetResolves) {
    testsupport::ScopedTempDir dir{"streaming"};
    fs::create_directories(dir.Path() / "Adventure");
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the helper asks for it. The prefix Assets/Velmora/ stands for the root of the
    // temporary folder.
    std::ofstream(dir.Path() / "Adventure/level_1.json") << "{}";
    engine::MainThreadQueue queue;
    GameFramework::ResourceManager resources{queue, {dir.Path(), {}, {}}, nullptr, nullptr};
    StreamingAssetsHelper2 helper(resources);
    EXPECT_TRUE(helper.FileExists("Assets/Velmora/Adventure/level_1.json"));
    EXPECT_FALSE(helper.FileExists("Assets/Velmora/Adventure/level_2.json"));
    EXPECT_FALSE(helper.FileExists("Assets/Velmora/../secret.json")) << "never outside the data";
    // The answer is kept even after the file appears: packaged files do not change in a run.
    std::ofstream(dir.Path() / "Adventure/level_2.json") << "{}";
    EXPECT_FALSE(helper.FileExists("Assets/Velmora/Adventure/level_2.json"));
}

// A trigger on a scene whose clock moves only when a tap is due.
struct TapRig {
    // The taps (numbered from 1) on which the trigger fired; taps at the given times in
    // seconds from the start.
    std::vector<int> FiringTaps(const std::vector<double>& tapTimes) {
        std::vector<int> fired;
        int tap = 0;
        const auto handle = trigger.OnTrigger([&] { fired.push_back(tap); });
        for (const double time : tapTimes) {
            // Raised before the click, because the callback records this number while the click is
            // being handled.
            ++tap;
            const std::chrono::duration<double> now(scene.frames.loop.GetTime().TimeSinceStart());
            // Tap times are absolute but the clock moves by steps, so the step is the due time
            // minus the current time. Times must therefore be given in ascending order.
            scene.frames.Step(std::chrono::duration_cast<engine::Duration>(
                std::chrono::duration<double>(time) - now));
            engine::PointerEventData event;
            trigger.OnPointerClick(event);
        }
        return fired;
    }

    test_support::SceneFixture scene;
    // Initialised from the scene, which must stay declared above it.
    TouchCountTrigger& trigger =
        scene.canvasObject.CreateChild("Logo").AddComponent<TouchCountTrigger>();
};

// A gap of exactly 0.5 s still continues a run, and 0.6 s breaks it. In the third case the tap at
// 1.9 s is the first of a new run, which reaches five at tap 9. Firing empties the count, so nine
// quick taps fire once and ten fire twice.
TEST(TouchCountTrigger, FiresOnARunOfQuickTapsOnly) {
    struct Case {
        const char* name;
        std::vector<double> taps;
        std::vector<int> firing;
    };
    const Case cases[] = {
        {"five quick taps", {1.0, 1.2, 1.4, 1.6, 1.8}, {5}},
        {"four quick taps", {1.0, 1.2, 1.4, 1.6}, {}},
        {"four, a pause of 0.6 s, five", {1.0, 1.1, 1.2, 1.3, 1.9, 2.0, 2.1, 2.2, 2.3}, {9}},
        {"exactly the threshold apart", {1.0, 1.5, 2.0, 2.5, 3.0}, {5}},
        {"ten quick taps fire twice", {1, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9}, {5, 10}},
        {"the run starts over after it fires", {1, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8}, {5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case, so that neither the clock nor a half-finished run carries over.
        TapRig rig;
        EXPECT_EQ(rig.FiringTaps(c.taps), c.firing);
    }
}

// Gaps of 0.9 s are within the 1.0 s threshold, so the third tap fires. The tap at 5.0 s starts a
// new run and the one at 5.5 s continues it, which leaves a count of 2.
TEST(TouchCountTrigger, CountAndThresholdCanBeSetOnTheObject) {
    TapRig rig;
    rig.trigger.SetTriggerClickCount(3);
    rig.trigger.SetClickTimeThreshold(1.0);
    EXPECT_EQ(rig.FiringTaps({1.0, 1.9, 2.8, 5.0, 5.5}), std::vector<int>{3});
    EXPECT_EQ(rig.trigger.CurrentCount(), 2);
}

}  // namespace
