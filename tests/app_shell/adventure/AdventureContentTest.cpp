/*
 * Follows the adventure package through its life: first download, single files on demand, a warm
 * cache, play without a server, damaged files, a refused manifest, deletion, editor mode and
 * leftovers of a killed run. Each test owns a rig, so the tests share no cache, and a second
 * NewRun stands for a restart on the same player folder. Results are checked in up to three
 * places: the answer given, the events recorded and the files on disk. Calling StopServer before
 * NewRun makes that run an offline one.
 */
#include "tests/app_shell/adventure/AdventureContentRig.h"

#include "engine/io/AtomicFile.h"
#include "engine/render/Sprite.h"
#include "framework/package/ResourcePackage.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using appshelltest::AdventureContentRig;
using Velmora::scripts::GameLogic::GameConstant;
namespace fs = std::filesystem;

// Asks each file once for the whole tag list, so a file carrying both "Adventure_1" and
// "LevelConfig" is counted once. Adding up the tags one by one would count it twice.
std::uint64_t BytesOfTags(const GameFramework::PackageManifest& manifest,
                          const std::vector<std::string>& tags) {
    std::uint64_t bytes = 0;
    for (const auto& file : manifest.Files)
        if (file.HasAnyTag(tags)) bytes += file.Size;
    return bytes;
}

// A file of the served pack with its bytes changed but its length kept.
void Damage(const fs::path& file) {
    auto bytes = engine::ReadWholeFile(file).value();
    // Flipping one bit always changes the byte: 0x61 becomes 0x41, for instance. As the length
    // stays the same, a check on size alone would not notice. The file must not be empty.
    bytes[bytes.size() / 2] ^= 0x20;
    ASSERT_TRUE(engine::WriteFileAtomically(file, bytes));
}

// Steps frames until the task completes, since its work advances with the frame loop. Empty means
// the level could not be had, either from the cache or from the server.
std::optional<Velmora::scripts::GameLogic::AdventureGameLevelConfig> Level(AdventureContentRig& rig,
                                                                           int adventure,
                                                                           int level) {
    auto task = rig.component->GetGameLevelConfig({adventure, level});
    rig.RunUntil([&task] { return task.IsCompleted(); });
    return task.GetResult();
}

TEST(AdventureContent, AFreshInstallDownloadsAnAdventureWithProgressAndPlaysItsLevels) {
    AdventureContentRig rig("adventure-fresh");
    auto& adventure = rig.NewRun();
    ASSERT_TRUE(adventure.IsManifestReady());
    for (const char* type :
         {"init_adventure_package", "update_adventure_version", "update_adventure_manifest"}) {
        // Stops the test unless there is exactly one event, because the next line indexes the
        // list.
        ASSERT_EQ(rig.analytics.OfType(type).size(), 1u) << type;
        EXPECT_EQ(rig.analytics.OfType(type)[0].Param("success"), "success") << type;
    }
    // A ready manifest only tells which files belong to the adventure; the files themselves are
    // not there yet.
    EXPECT_EQ(rig.CheckReady(1), false);

    std::vector<float> progress;
    EXPECT_EQ(rig.Download(1, &progress), true);
    ASSERT_FALSE(progress.empty());
    // Progress may repeat a value but must not fall back.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    const auto events = rig.analytics.OfType("adventure");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Param("success"), "success");
    EXPECT_EQ(events[0].Param("adventure_id"), "1");
    const auto& manifest = adventure.AdventureResourcePackage()->Manifest();
    // The download covers the adventure's own files and those tagged "LevelConfig", which belong
    // to all adventures. This is why the offline test can open a level of adventure 2 after
    // downloading only adventure 1.
    EXPECT_EQ(events[0].Param("size"),
              std::to_string(BytesOfTags(manifest, {"Adventure_1", "LevelConfig"})));
    ASSERT_NE(adventure.GetAdventureResourceGroup(1), nullptr);
    EXPECT_EQ(adventure.GetAdventureResourceGroup(1)->Name, "adventure_1");
    EXPECT_FLOAT_EQ(adventure.GetAdventureResourceGroup(1)->Progress, 1.0f);

    EXPECT_EQ(rig.CheckReady(1), true);
    const auto level2 = Level(rig, 1, 2);
    ASSERT_TRUE(level2);
    EXPECT_EQ(level2->Level, 2);
    EXPECT_EQ(level2->WinCondition, GameConstant::WinCondition::Collection);
    ASSERT_TRUE(level2->Map);
    EXPECT_EQ(level2->Map->Width(), 8);
    // The cache repeats the pack's relative paths below "Files".
    EXPECT_TRUE(fs::exists(rig.CacheFolder() / "Files" / "Adventure" / "adventure_1" / "config" /
                           "level_2.json"));

    std::shared_ptr<engine::Sprite> picture;
    bool answered = false;
    adventure.LoadAdventureImage(adventure.GetAdventureLevels(1)[0]->ImageAssetPath(),
                                 [&](std::shared_ptr<engine::Sprite> sprite) {
                                     picture = std::move(sprite);
                                     answered = true;
                                 });
    // The callback may come some frames later, so picture must not be read before answered is set.
    // A null sprite would also count as an answer, which the next check catches.
    rig.RunUntil([&answered] { return answered; });
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(picture->Size().x, 0);
}

TEST(AdventureContent, ACoverIsFetchedOnItsOwnAndAnsweredAtBothAddresses) {
    AdventureContentRig rig("adventure-cover");
    auto& adventure = rig.NewRun();
    std::shared_ptr<engine::Sprite> cover;
    bool answered = false;
    adventure.LoadAdventureCover(3, [&](std::shared_ptr<engine::Sprite> sprite) {
        cover = std::move(sprite);
        answered = true;
    });
    rig.RunUntil([&answered] { return answered; });
    ASSERT_NE(cover, nullptr);
    const auto events = rig.analytics.OfType("adventure_cover");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Param("success"), "success");
    EXPECT_EQ(events[0].Param("adventure_id"), "3");

    // The same cover asked for through the task form, which hands back the sprite as its result
    // instead of calling back.
    auto byName = adventure.LoadAdventureCoverAsync(3);
    rig.RunUntil([&byName] { return byName.IsCompleted(); });
    EXPECT_NE(byName.GetResult(), nullptr);
    // An id without a table row throws from the call itself, so the empty callback is never
    // reached.
    EXPECT_THROW(adventure.LoadAdventureCover(99, {}), std::out_of_range);
}

// A level opened before its adventure was downloaded (a scripted player, a test) is fetched on
// its own, checked like every download.
TEST(AdventureContent, ALevelOpenedBeforeItsDownloadIsFetchedOnItsOwn) {
    AdventureContentRig rig("adventure-on-demand");
    rig.NewRun();
    // No Download came before this, so asking for the level has to fetch its file.
    const auto level = Level(rig, 2, 7);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Level, 7);
    EXPECT_TRUE(fs::exists(rig.CacheFolder() / "Files" / "Adventure" / "adventure_2" / "config" /
                           "level_7.json"));
    EXPECT_EQ(rig.CheckReady(2), false) << "the rest of the adventure is still to come";
}

TEST(AdventureContent, ACachedAdventureIsReadyAndItsDownloadAnswersAtOnceWithoutAnEvent) {
    AdventureContentRig rig("adventure-cached");
    rig.NewRun();
    ASSERT_EQ(rig.Download(2), true);
    // The second run starts with an empty event list, so the last check speaks for the repeated
    // download alone.
    rig.NewRun();
    EXPECT_EQ(rig.CheckReady(2), true);
    EXPECT_EQ(rig.Download(2), true);
    EXPECT_TRUE(rig.analytics.OfType("adventure").empty());
}

TEST(AdventureContent, OfflineWhatWasDownloadedStillPlaysAndNewDownloadsFail) {
    AdventureContentRig rig("adventure-offline");
    rig.NewRun();
    ASSERT_EQ(rig.Download(1), true);
    // Stopped between the runs: the manifest and files of adventure 1 are on disk, but the next
    // start cannot ask for a newer version.
    rig.StopServer();

    auto& offline = rig.NewRun();
    ASSERT_EQ(rig.analytics.OfType("update_adventure_version").size(), 1u);
    EXPECT_EQ(rig.analytics.OfType("update_adventure_version")[0].Param("success"), "failure");
    EXPECT_TRUE(offline.IsManifestReady()) << "the kept manifest is used at once";
    EXPECT_EQ(rig.CheckReady(1), true);
    EXPECT_TRUE(Level(rig, 1, 5));
    // Every adventure's level files came with the first (they share the "LevelConfig" tag),
    // its pictures did not, and there is no server to fetch them from.
    EXPECT_TRUE(Level(rig, 2, 5));
    // A cover that cannot be fetched ends in a completed task with a null sprite, not in an
    // exception.
    auto cover = offline.LoadAdventureCoverAsync(2);
    rig.RunUntil([&cover] { return cover.IsCompleted(); });
    EXPECT_EQ(cover.GetResult(), nullptr);
    EXPECT_EQ(rig.Download(2), false);
    ASSERT_EQ(rig.analytics.OfType("adventure").size(), 1u);
    EXPECT_EQ(rig.analytics.OfType("adventure")[0].Param("success"), "failure");
}

TEST(AdventureContent, AFirstStartOfflineHasNoAdventureReady) {
    AdventureContentRig rig("adventure-first-offline");
    // Stopped before any run, so no manifest from an earlier start can be used either.
    rig.StopServer();
    auto& adventure = rig.NewRun();
    EXPECT_TRUE(adventure.IsManifestReady());
    // An empty manifest has nothing left to download, yet nothing to play either.
    EXPECT_EQ(rig.CheckReady(1), false);
    EXPECT_EQ(rig.Download(1), false);
    EXPECT_FALSE(Level(rig, 1, 1));
}

TEST(AdventureContent, AServedFileFailingItsCheckIsNeverUsedAndIsFetchedAgainOnceMended) {
    AdventureContentRig rig("adventure-corrupt");
    const fs::path level =
        rig.PackFolder() / "Adventure" / "adventure_1" / "config" / "level_3.json";
    const auto good = engine::ReadWholeFile(level).value();
    // Damaged before the run while the manifest stays as it was, so the served bytes no longer
    // match what it records for this file.
    Damage(level);
    rig.NewRun();
    EXPECT_EQ(rig.Download(1), false);
    // at() throws if no event was recorded, so a missing event fails the test instead of being
    // read past the end.
    EXPECT_EQ(rig.analytics.OfType("adventure").at(0).Param("success"), "failure");
    const fs::path cached =
        rig.CacheFolder() / "Files" / "Adventure" / "adventure_1" / "config" / "level_3.json";
    // The bad bytes must not stay under the final name, where a later run could take them for a
    // finished download.
    EXPECT_FALSE(fs::exists(cached));
    EXPECT_EQ(rig.CheckReady(1), false);

    ASSERT_TRUE(engine::WriteFileAtomically(level, good));
    // The same run tries again: one failed download does not bar the adventure from a later one.
    EXPECT_EQ(rig.Download(1), true);
    EXPECT_EQ(engine::ReadWholeFile(cached), good);
}

TEST(AdventureContent, ACachedFileDamagedOnDiskIsDroppedAndFetchedAgain) {
    AdventureContentRig rig("adventure-damaged-cache");
    rig.NewRun();
    ASSERT_EQ(rig.Download(4), true);
    const fs::path cached =
        rig.CacheFolder() / "Files" / "Adventure" / "adventure_4" / "config" / "level_1.json";
    const auto good = engine::ReadWholeFile(cached).value();
    Damage(cached);

    // The damaged file still has its right length, so only a check of its content can make this
    // run see adventure 4 as incomplete.
    rig.NewRun();
    EXPECT_EQ(rig.CheckReady(4), false);
    EXPECT_EQ(rig.Download(4), true);
    EXPECT_EQ(engine::ReadWholeFile(cached), good);
    EXPECT_EQ(rig.analytics.OfType("adventure").at(0).Param("size"), std::to_string(good.size()))
        << "only the damaged file is fetched";
}

TEST(AdventureContent, AManifestNamingAFileOutsideTheCacheIsRefusedWhole) {
    AdventureContentRig rig("adventure-escape");
    const auto versionFile = rig.PackFolder() / "Adventure.version";
    // The first nine characters of the version file are the version, which is also part of the
    // manifest's file name.
    const std::string version = engine::ReadWholeFile(versionFile).value().substr(0, 9);
    const auto manifestFile = rig.PackFolder() / ("Adventure_" + version + ".json");
    auto text = engine::ReadWholeFile(manifestFile).value();
    const std::string name = "\"Name\": \"Adventure/adventure_1/cover.png\"";
    // If the manifest were written differently, the search would find nothing to replace; this
    // stops the test with a clear message first.
    ASSERT_NE(text.find(name), std::string::npos);
    text.replace(text.find(name), name.size(), "\"Name\": \"../../../escaped.png\"");
    ASSERT_TRUE(engine::WriteFileAtomically(manifestFile, text));

    // IsManifestReady stays false here, so the run's wait ends on the "update_adventure_manifest"
    // event instead.
    auto& adventure = rig.NewRun();
    ASSERT_EQ(rig.analytics.OfType("update_adventure_manifest").size(), 1u);
    EXPECT_EQ(rig.analytics.OfType("update_adventure_manifest")[0].Param("success"), "failure");
    // One bad name costs the whole manifest, although its other entries are sound. With no
    // manifest in use, adventure 1 cannot be ready.
    EXPECT_FALSE(adventure.IsManifestReady());
    EXPECT_EQ(rig.CheckReady(1), false);
    EXPECT_FALSE(fs::exists(rig.dir_.Path() / "escaped.png"));
}

TEST(AdventureContent, DeletingTheResourcesEmptiesTheCache) {
    AdventureContentRig rig("adventure-delete");
    auto& adventure = rig.NewRun();
    ASSERT_EQ(rig.Download(1), true);
    adventure.DeleteAdventureResource();
    EXPECT_FALSE(fs::exists(rig.CacheFolder() / "Files"));
    // Deleting also drops the download state kept in memory, so the same run reports the adventure
    // as not ready without a restart.
    EXPECT_EQ(adventure.GetAdventureResourceGroup(1), nullptr);
    EXPECT_EQ(rig.CheckReady(1), false);
}

TEST(AdventureContent, TheEditorReadsThePackFolderInPlace) {
    AdventureContentRig rig("adventure-editor");
    // With no server, whatever is ready below must come from the pack folder on disk.
    rig.StopServer();
    auto& adventure = rig.NewRun(true);
    ASSERT_TRUE(adventure.IsManifestReady());
    EXPECT_EQ(adventure.AdventureResourcePackage()->PlayMode(),
              GameFramework::EPlayMode::EditorSimulateMode);
    EXPECT_EQ(rig.CheckReady(3), true);
    // Nothing needs fetching, so the download succeeds at once and leaves no copy in the cache, as
    // the last check shows.
    EXPECT_EQ(rig.Download(3), true);
    EXPECT_TRUE(Level(rig, 3, 12));
    EXPECT_FALSE(fs::exists(rig.CacheFolder() / "Files"));
}

TEST(AdventureContent, DownloadsAKilledRunLeftHalfWayAreRemovedAtTheNextStart) {
    AdventureContentRig rig("adventure-leftovers");
    const fs::path folder = rig.CacheFolder() / "Files" / "Adventure" / "adventure_1";
    fs::create_directories(folder);
    // Two shapes of leftover: one name ends in ".download", the other goes on with a ".tmp-" tail.
    // A clean-up that looked only at the ending would miss the second.
    const fs::path staged = folder / "cover.png.7.download";
    const fs::path piece = folder / "cover.png.8.download.tmp-Ab12Cd";
    ASSERT_TRUE(engine::WriteFileAtomically(staged, "half"));
    ASSERT_TRUE(engine::WriteFileAtomically(piece, "half"));
    rig.NewRun();
    EXPECT_FALSE(fs::exists(staged));
    EXPECT_FALSE(fs::exists(piece));
}

}  // namespace
