/*
 * Drives the start-up sequence from launch to the main procedure on a rig and checks which road it
 * took and what the player saw. A typical test sets up content, server, network and tables first,
 * calls Launch, then steps frames with one of the RunUntil calls until a procedure or a problem
 * panel is reached. Results are read from the recorded chain, the view, the analytics events and
 * the files under readWrite. Where start-up waits on the player, the test answers through
 * view.Choose and runs on. The later table tests also register a DataTableManager and fill the
 * read-only folder.
 */
#include "app_shell/procedure/StartupRig.h"

#include "app_shell/constant/AppConstant.h"

#include "app_shell/procedure/ProcedureCheckVersion.h"
#include "app_shell/procedure/ProcedureGameMain.h"
#include "app_shell/procedure/ProcedurePreload.h"
#include "app_shell/procedure/ProcedureUpdateResources.h"
#include "app_shell/procedure/ProcedureUpdateVersion.h"
#include "engine/core/Log.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/resource/update/Crc32.h"
#include "framework/resource/update/VersionListCheck.h"
#include "support/QuarantinedFiles.h"
#include "support/LoopbackHttpServer.h"

#include <fmt/format.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace Velmora::scripts::Procedure;
using appshelltest::Param;
using appshelltest::StartupRig;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::FloatEq;

// A local list of the given version that matches the content folder's files, as a previous
// update would have left it.
void WriteMatchingLocalList(StartupRig& rig, int version,
                            const std::vector<std::pair<std::string, std::string>>& files) {
    // Size and checksum are computed from the same bytes that go to disk, so the verify step finds
    // every listed file intact and has nothing to fetch again.
    GameFramework::VersionList list;
    list.InternalResourceVersion = version;
    for (const auto& [name, bytes] : files) {
        list.Files.push_back({name, bytes.size(), GameFramework::Crc32(bytes), {}, {}});
        // A name may hold a folder, as "Text/a.txt" does, so the parent folder is made before the
        // file is written.
        std::filesystem::create_directories((rig.readWrite / name).parent_path());
        engine::WriteFileAtomically(rig.readWrite / name, bytes);
    }
    engine::WriteFileAtomically(rig.readWrite / GameFramework::LocalVersionListName,
                                GameFramework::WriteVersionList(list));
}

// The local list and the server both stand at version 3, so the check skips
// ProcedureUpdateVersion, and with the one file already in place ProcedureUpdateResources is
// skipped too.
TEST(StartupRoads, UpToDateListGoesStraightFromTheCheckToThePreloadWithTheBarInOrder) {
    StartupRig rig;
    rig.content.SetVersion(3);
    rig.content.AddFile("Text/a.txt", "alpha");
    WriteMatchingLocalList(rig, 3, {{"Text/a.txt", "alpha"}});
    rig.StartServer();
    rig.Launch();
    ASSERT_TRUE(rig.RunUntilIn<ProcedureGameMain>());

    // ElementsAre fixes both the order and the number of entries, so an extra procedure on this
    // road fails the test as surely as a missing one.
    EXPECT_THAT(rig.chain,
                ElementsAre("ProcedureLaunch", "ProcedureCheckVersion", "ProcedureVerifyResources",
                            "ProcedureCheckResources", "ProcedurePreload", "ProcedureGameMain"));
    // The bar drops from 0.1 back to 0.0 when the version check starts and only rises after that.
    // It goes straight from 0.3 to 0.5 because the download share between 0.3 and 0.8 is not used
    // here.
    EXPECT_THAT(rig.view.progress,
                ElementsAre(FloatEq(0.1f), FloatEq(0.0f), FloatEq(0.2f), FloatEq(0.25f),
                            FloatEq(0.3f), FloatEq(0.5f), FloatEq(1.0f)));
    // "Loading..." is expected twice, at launch and again at the preload, with the two checking
    // texts between them.
    EXPECT_THAT(rig.view.statuses, ElementsAre("Loading...", "Checking version...",
                                               "Verifying resources...", "Loading..."));
    const auto downloads = rig.analytics.Named("download");
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(Param(downloads[0], "type"), "check_version");
    EXPECT_EQ(Param(downloads[0], "success"), "success");
    // The reported size is the length of the version record's text, sent as a decimal string, not
    // the size of the version list or of the resources.
    EXPECT_EQ(Param(downloads[0], "size"), std::to_string(rig.server->VersionRecord().size()));
    EXPECT_TRUE(Param(downloads[0], "value").has_value());
    EXPECT_EQ(rig.view.hiddenCount, 1);
    // The prefix is taken from the server's record even though no resource is downloaded on this
    // road.
    EXPECT_EQ(rig.updates.UpdatePrefixUri(), rig.server->BaseUrl() + "/xv/v1.0.6/res/");
}

// No local list exists here, so the server's version 2 counts as newer and both update procedures
// join the chain: first the list, then the two files it names.
TEST(StartupRoads, NewerServerVersionFetchesTheListThenTheFilesWithCountsOnTheStatusLine) {
    StartupRig rig;
    rig.content.SetVersion(2);
    rig.content.AddFile("Text/a.txt", std::string(3000, 'a'));
    rig.content.AddFile("Text/b.txt", std::string(1000, 'b'));
    rig.StartServer();
    rig.Launch();
    ASSERT_TRUE(rig.RunUntilIn<ProcedureGameMain>());

    EXPECT_THAT(rig.chain,
                ElementsAre("ProcedureLaunch", "ProcedureCheckVersion", "ProcedureUpdateVersion",
                            "ProcedureVerifyResources", "ProcedureCheckResources",
                            "ProcedureUpdateResources", "ProcedurePreload", "ProcedureGameMain"));
    // The whole content is compared, since a file cut short or mixed up with the other one would
    // still exist under the right name.
    EXPECT_EQ(*engine::ReadWholeFile(rig.readWrite / "Text/a.txt"), std::string(3000, 'a'));
    EXPECT_EQ(*engine::ReadWholeFile(rig.readWrite / "Text/b.txt"), std::string(1000, 'b'));
    // The stored list must now carry the server's version, otherwise the next launch would fetch
    // everything again.
    const auto local = GameFramework::LoadLocalVersionList(rig.readWrite);
    ASSERT_TRUE(local.List);
    EXPECT_EQ(local.List->InternalResourceVersion, 2);
    // Both files in: the bar reached 0.3 + 0.5 and the line counted both.
    EXPECT_NE(
        std::find(rig.view.statuses.begin(), rig.view.statuses.end(), "Updating resources...(2/2)"),
        rig.view.statuses.end());
    // The sum 0.3 + 0.5 in float need not equal the literal 0.8f bit for bit, so the search allows
    // a difference of 0.00001.
    EXPECT_NE(std::find_if(rig.view.progress.begin(), rig.view.progress.end(),
                           [](float p) { return std::fabs(p - 0.8f) < 1e-5f; }),
              rig.view.progress.end());
    // The exact steps depend on how the downloads arrive, so only the range is checked for the
    // reports in between.
    for (float p : rig.view.progress) {
        EXPECT_GE(p, 0.0f);
        EXPECT_LE(p, 1.0f);
    }
}

// Losing the server must not stop the game: the chain has the same six procedures as the
// up-to-date road, and a list is put in place for the later steps to work with.
TEST(StartupRoads, FailedRequestWithoutLocalListUnpacksThePackagedOneAndReportsNoSize) {
    StartupRig rig;
    rig.PointAtNoServer();
    rig.Launch();
    ASSERT_TRUE(rig.RunUntilIn<ProcedureGameMain>());

    EXPECT_THAT(rig.chain,
                ElementsAre("ProcedureLaunch", "ProcedureCheckVersion", "ProcedureVerifyResources",
                            "ProcedureCheckResources", "ProcedurePreload", "ProcedureGameMain"));
    const auto local = GameFramework::LoadLocalVersionList(rig.readWrite);
    ASSERT_TRUE(local.List) << local.Error;
    // Version 0 shows that the list did not come from a server, and any server version above it
    // still counts as an update later.
    EXPECT_EQ(local.List->InternalResourceVersion, 0);
    const auto downloads = rig.analytics.Named("download");
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(Param(downloads[0], "success"), "failure");
    // Without an answer there is no body to measure, so the size is left out rather than sent as
    // zero, while the "value" parameter is still sent.
    EXPECT_FALSE(Param(downloads[0], "size").has_value());
    EXPECT_TRUE(Param(downloads[0], "value").has_value());
}

// A player who already has files keeps them when the request fails. The packaged list must not
// replace the local version 5 list, which would lose track of what was downloaded.
TEST(StartupRoads, FailedRequestWithALocalListWritesNothing) {
    StartupRig rig;
    WriteMatchingLocalList(rig, 5, {{"Text/a.txt", "kept"}});
    // Taken before the launch as raw text, so any change in the list shows, including one that
    // would still parse to the same version.
    const auto before = *engine::ReadWholeFile(rig.readWrite / GameFramework::LocalVersionListName);
    rig.PointAtNoServer();
    rig.Launch();
    ASSERT_TRUE(rig.RunUntilIn<ProcedureGameMain>());

    EXPECT_EQ(*engine::ReadWholeFile(rig.readWrite / GameFramework::LocalVersionListName), before);
    // Listing the whole folder also catches stray files, such as a leftover temporary one, that a
    // check on the two known names would miss.
    std::vector<std::string> files;
    for (const auto& item : std::filesystem::recursive_directory_iterator(rig.readWrite))
        if (item.is_regular_file())
            files.push_back(std::filesystem::relative(item.path(), rig.readWrite).generic_string());
    // A directory iterator promises no order, so the names are sorted before they are compared
    // with a fixed sequence.
    std::sort(files.begin(), files.end());
    EXPECT_THAT(files, ElementsAre("Text/a.txt", "VersionList.json"));
    EXPECT_FALSE(Param(rig.analytics.Named("download").at(0), "size").has_value());
}

// The server is running on purpose: a request count of zero only means something when a request
// could have arrived.
TEST(StartupRoads, PackagedResourcesInitialiseWithoutAnyRequest) {
    StartupRig rig;
    rig.StartServer();
    // The mode has to be set before Launch, because it decides which procedure follows
    // ProcedureLaunch.
    rig.resources.SetMode(GameFramework::ResourceMode::Package);
    rig.Launch();
    ASSERT_TRUE(rig.RunUntilIn<ProcedureGameMain>());

    EXPECT_THAT(rig.chain, ElementsAre("ProcedureLaunch", "ProcedureInitResources",
                                       "ProcedurePreload", "ProcedureGameMain"));
    EXPECT_EQ(rig.server->RequestCount(), 0);
    EXPECT_TRUE(rig.analytics.Named("download").empty());
    EXPECT_TRUE(rig.resources.ResourcesReady());
}

// Editor mode needs neither a version check nor a resource step, so the bar makes three reports:
// 0.1 at launch, 0.5 at the preload and 1.0 at the end.
TEST(StartupRoads, EditorResourcesGoFromLaunchToPreloadWithTheBarAtATenthThenHalf) {
    StartupRig rig;
    rig.StartServer();
    rig.base.SetEditorResourceMode(true);
    rig.Launch();
    ASSERT_TRUE(rig.RunUntilIn<ProcedureGameMain>());

    EXPECT_THAT(rig.chain, ElementsAre("ProcedureLaunch", "ProcedurePreload", "ProcedureGameMain"));
    EXPECT_THAT(rig.view.progress, ElementsAre(FloatEq(0.1f), FloatEq(0.5f), FloatEq(1.0f)));
    EXPECT_THAT(rig.view.statuses, ElementsAre("Loading...", "Loading..."));
    EXPECT_EQ(rig.server->RequestCount(), 0);
}

// Bodies that are not a usable version record, each with the problem it must raise.
struct RefusedBodyCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores.
    const char* name;
    std::string body;
};

// Runs the same retry and continue scenario once for each refused body.
class RefusedVersionBody : public ::testing::TestWithParam<RefusedBodyCase> {};

// All the bodies must end in the same panel, whatever is wrong with them. Retry has to send a new
// request instead of judging the old answer again, and Continue has to reach the end without the
// server.
TEST_P(RefusedVersionBody, ShowsTheProblemThenRetryAsksAgainAndContinueGoesOnLocally) {
    StartupRig rig;
    content_server::ContentServerOptions options;
    options.VersionBodyOverride = GetParam().body;
    rig.StartServer(options);
    rig.Launch();
    ASSERT_TRUE(rig.RunUntil([&] { return rig.view.IsProblemShown(); }));
    EXPECT_EQ(rig.view.problem, "The version information from the server could not be read.");
    EXPECT_THAT(rig.view.ChoiceLabels(), ElementsAre("Retry", "Continue"));
    // Waiting on the player: start-up stays where it is.
    for (int i = 0; i < 5; ++i)
        rig.Frame();
    EXPECT_TRUE(rig.procedures->IsCurrent<ProcedureCheckVersion>());
    // Still one request after the idle frames, so the procedure does not retry on its own while
    // the panel is up.
    EXPECT_EQ(rig.server->RequestCount(), 1);

    ASSERT_TRUE(rig.view.Choose("Retry"));
    ASSERT_TRUE(rig.RunUntil([&] { return rig.view.IsProblemShown(); }));
    // The body is just as bad the second time, so the panel returns. The count of 2 proves that it
    // comes from a fresh answer.
    EXPECT_EQ(rig.server->RequestCount(), 2);

    ASSERT_TRUE(rig.view.Choose("Continue"));
    ASSERT_TRUE(rig.RunUntilIn<ProcedureGameMain>());
    EXPECT_TRUE(GameFramework::LoadLocalVersionList(rig.readWrite).List.has_value());
    // Nothing from a refused record may be kept. An empty prefix shows that the update manager
    // never received the address from the bad body.
    EXPECT_TRUE(rig.updates.UpdatePrefixUri().empty());
}

// The first three bodies lack a usable record altogether. The last two are complete and differ
// from a good record in one member: a prefix with the file scheme, and a list length of
// 4294967296, which is 2 to the power 32 and no longer fits in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Bodies, RefusedVersionBody,
    ::testing::Values(
        RefusedBodyCase{"CaptivePortalPage", "<html><body>Sign in</body></html>"},
        RefusedBodyCase{"MissingMembers", R"({"ForceUpdateGame":false})"},
        RefusedBodyCase{"EmptyBody", ""},
        RefusedBodyCase{"FilePrefix",
                        R"({"ForceUpdateGame":false,"LatestGameVersion":"1.0.6",)"
                        R"("InternalResourceVersion":2,"UpdatePrefixUri":"file:///etc/",)"
                        R"("VersionListLength":10,"VersionListHashCode":1,)"
                        R"("VersionListCompressedLength":10,"VersionListCompressedHashCode":1})"},
        RefusedBodyCase{"ListTooLongForTheGame",
                        R"({"ForceUpdateGame":false,"LatestGameVersion":"1.0.6",)"
                        R"("InternalResourceVersion":2,"UpdatePrefixUri":"http://127.0.0.1:1/",)"
                        R"("VersionListLength":4294967296,"VersionListHashCode":1,)"
                        R"("VersionListCompressedLength":10,"VersionListCompressedHashCode":1})"}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike an unreadable record, a forced update offers no Continue, so the player cannot go on with
// the local files.
TEST(StartupRoads, ForcedUpdateStopsWithRetryAndQuitAndQuitSavesAndEnds) {
    StartupRig rig;
    content_server::ContentServerOptions options;
    options.ForceUpdate = true;
    rig.StartServer(options);
    rig.Launch();
    ASSERT_TRUE(rig.RunUntil([&] { return rig.view.IsProblemShown(); }));
    EXPECT_THAT(rig.view.problem, ::testing::HasSubstr("(1.0.6) is required"));
    EXPECT_THAT(rig.view.ChoiceLabels(), ElementsAre("Retry", "Quit"));
    // Leaves a change pending, so the later check that nothing is unsaved proves that Quit saved
    // the settings.
    rig.setting.SetInt("unsaved", 1);
    ASSERT_TRUE(rig.view.Choose("Quit"));
    rig.Frame();
    EXPECT_TRUE(rig.base.QuitRequested());
    EXPECT_FALSE(rig.setting.HasUnsavedChanges());
    // Quitting only raises the request. The procedure itself does not move on, so no later step
    // runs while the game is closing.
    EXPECT_TRUE(rig.procedures->IsCurrent<ProcedureCheckVersion>());
}

// A server that accepts the request but does not answer must count as a failed request, not keep
// the player on the loading screen.
TEST(StartupRoads, SilentServerTimesOutIntoTheLocalRoadInsteadOfHanging) {
    // Declared before the rig and therefore destroyed after it, so the server outlives the client
    // that may still have a request open.
    test_support::LoopbackHttpServer silent;
    silent.Routes().Get(R"(/.*)", [&](const httplib::Request&, httplib::Response& response) {
        // The hold of up to five seconds is far longer than the 200 ms limit set below, so the
        // timeout is what ends the request.
        silent.HoldUntilReleased(std::chrono::seconds(5));
        response.set_content("late", "text/plain");
    });
    silent.Start();
    StartupRig rig;
    rig.serverAddress = silent.Url("");
    rig.versionTimeout = std::chrono::milliseconds(200);
    rig.Launch();
    ASSERT_TRUE(rig.RunUntilIn<ProcedureGameMain>());
    EXPECT_EQ(Param(rig.analytics.Named("download").at(0), "success"), "failure");
    // Only the version request is held to the short limit.
    EXPECT_EQ(rig.web.Timeout(), GameFramework::WebRequestManager::kDefaultTimeout);
}

// The refusal must come from the file name alone. Every length and checksum in the record
// therefore matches the list that is served, otherwise the download would fail earlier for another
// reason.
TEST(StartupRoads, ListNamingAFileOutsideThePlayersFolderIsRefusedAndNothingIsWritten) {
    StartupRig rig;
    rig.content.SetVersion(2);
    rig.StartServer();
    // The server's list as a tampered server would send it, with the record to match.
    GameFramework::VersionList evil;
    evil.InternalResourceVersion = 2;
    // The size 4 and the checksum both belong to the text "evil", which leaves the name as the
    // only thing wrong with this entry.
    evil.Files.push_back({"../escaped.txt", 4, GameFramework::Crc32("evil"), {}, {}});
    const auto text = GameFramework::WriteVersionList(evil);
    const auto packed = GameFramework::DeflateGzip(text);
    // The rig's own server is no longer needed, as the address is pointed at the tampered one
    // before the launch.
    rig.server->Stop();
    test_support::LoopbackHttpServer tampered;
    // Doubled braces come out as single ones in the format string, and the numbered fields fill in
    // the address and the lengths and checksums of the plain and the packed list.
    const auto record = fmt::format(
        R"({{"ForceUpdateGame":false,"LatestGameVersion":"1.0.6","InternalResourceVersion":2,)"
        R"("UpdatePrefixUri":"{0}","VersionListLength":{1},"VersionListHashCode":{2},)"
        R"("VersionListCompressedLength":{3},"VersionListCompressedHashCode":{4}}})",
        tampered.Url("/res/"), text.size(), GameFramework::Crc32(text), packed.size(),
        GameFramework::Crc32(packed));
    tampered.Routes().Get("/xv/v1.0.6/app/version_linux.json", [&](const auto&, auto& res) {
        res.set_content(record, "application/json");
    });
    tampered.Routes().Get("/res/VersionList.json.gz", [&](const auto&, auto& res) {
        res.set_content(packed, "application/gzip");
    });
    tampered.Start();
    rig.serverAddress = tampered.Url("");
    rig.Launch();
    // Stops at whichever comes first, a problem or the preload, so a list that is wrongly accepted
    // fails on the next line at once instead of running on.
    ASSERT_TRUE(rig.RunUntilProblemOr<ProcedurePreload>());
    ASSERT_TRUE(rig.view.IsProblemShown());
    EXPECT_TRUE(rig.procedures->IsCurrent<ProcedureUpdateVersion>());
    // The text carries the reason and the position of the entry, counted from 0, so a report from
    // a player tells which file was refused.
    EXPECT_EQ(rig.view.problem,
              "The resource list could not be updated. (version list refused: file 0: unsafe name "
              "\"../escaped.txt\")");
    EXPECT_THAT(rig.view.ChoiceLabels(), ElementsAre("Retry", "Continue"));
    // The list has to be checked before it is stored. A stored one would be taken as the local
    // list at the next start.
    EXPECT_FALSE(std::filesystem::exists(rig.readWrite / GameFramework::LocalVersionListName));
    // Going one folder up from readWrite lands in its parent, so this is where the file would have
    // appeared.
    EXPECT_FALSE(std::filesystem::exists(rig.readWrite.parent_path() / "escaped.txt"));
    ASSERT_TRUE(rig.view.Choose("Continue"));
    ASSERT_TRUE(rig.RunUntilIn<ProcedureGameMain>());
}

// On a paid connection the download waits for the player's choice. Skip must still lead into the
// game, just without the new file.
TEST(StartupRoads, CarrierNetworkAsksBeforeDownloadingAndSkipKeepsTheLocalFiles) {
    StartupRig rig;
    rig.content.SetVersion(2);
    rig.content.AddFile("Text/a.txt", std::string(2048, 'a'));
    rig.StartServer();
    rig.reachability = [] { return engine::NetworkReachability::ViaCarrierDataNetwork; };
    rig.Launch();
    ASSERT_TRUE(rig.RunUntil([&] { return rig.view.IsProblemShown(); }));
    EXPECT_TRUE(rig.procedures->IsCurrent<ProcedureUpdateResources>());
    // The file has 2048 bytes, and 2048 / 1024 gives 2.00 KB, the amount that the player is asked
    // to agree to.
    EXPECT_THAT(rig.view.problem, ::testing::HasSubstr("1 new files (2.00 KB)"));
    EXPECT_THAT(rig.view.ChoiceLabels(), ElementsAre("Download", "Skip"));
    ASSERT_TRUE(rig.view.Choose("Skip"));
    ASSERT_TRUE(rig.RunUntilIn<ProcedureGameMain>());
    EXPECT_FALSE(std::filesystem::exists(rig.readWrite / "Text/a.txt"));
}

TEST(StartupRoads, CarrierNetworkDownloadChoiceFetchesTheFiles) {
    StartupRig rig;
    rig.content.SetVersion(2);
    rig.content.AddFile("Text/a.txt", "abc");
    rig.StartServer();
    rig.reachability = [] { return engine::NetworkReachability::ViaCarrierDataNetwork; };
    rig.Launch();
    ASSERT_TRUE(rig.RunUntil([&] { return rig.view.IsProblemShown(); }));
    ASSERT_TRUE(rig.view.Choose("Download"));
    ASSERT_TRUE(rig.RunUntilIn<ProcedureGameMain>());
    EXPECT_EQ(*engine::ReadWholeFile(rig.readWrite / "Text/a.txt"), "abc");
}

// A failed download must leave the player in ProcedureUpdateResources with a way to try again, and
// the retry must pick up the file without a new launch.
TEST(StartupRoads, FailedResourceUpdateOffersRetryWhichSucceedsOnceTheFileIsBack) {
    StartupRig rig;
    rig.content.SetVersion(2);
    rig.content.AddFile("Text/a.txt", "abc");
    rig.StartServer();
    // Listed, then gone from the server: every attempt answers 404.
    std::filesystem::rename(rig.content.Res() / "Text/a.txt", rig.content.Root / "a.txt");
    rig.Launch();
    ASSERT_TRUE(rig.RunUntilProblemOr<ProcedurePreload>());
    ASSERT_TRUE(rig.view.IsProblemShown());
    EXPECT_TRUE(rig.procedures->IsCurrent<ProcedureUpdateResources>());
    EXPECT_EQ(rig.view.problem,
              "The new resources could not be downloaded. (Text/a.txt: HTTP 404)");
    EXPECT_FALSE(std::filesystem::exists(rig.readWrite / "Text/a.txt"));

    // The file has to be back before Retry is chosen, because that choice starts the download
    // again.
    std::filesystem::rename(rig.content.Root / "a.txt", rig.content.Res() / "Text/a.txt");
    ASSERT_TRUE(rig.view.Choose("Retry"));
    ASSERT_TRUE(rig.RunUntilIn<ProcedureGameMain>());
    EXPECT_EQ(*engine::ReadWholeFile(rig.readWrite / "Text/a.txt"), "abc");
}

TEST(StartupRoads, FirstTimePreloadEventGoesOutOnceAcrossLaunchesTheEveryTimeOneAlways) {
    StartupRig rig;
    rig.PointAtNoServer();
    // 1.2344 seconds are 1234.4 milliseconds, and the expected "1235" shows that the value is
    // rounded up to a whole millisecond.
    rig.secondsSinceStart = 1.2344;
    rig.Launch();
    ASSERT_TRUE(rig.RunUntilIn<ProcedureGameMain>());
    ASSERT_EQ(rig.analytics.Named("preload_completed_first").size(), 1u);
    EXPECT_EQ(Param(rig.analytics.Named("preload_completed_first")[0], "value"), "1235");
    EXPECT_EQ(rig.analytics.Named("preload_completed").size(), 1u);

    // The next launch of the same installation.
    rig.procedures.reset();
    // The rig itself is kept, and with it the stored state that remembers the first preload. Only
    // the records are emptied, so the counts below belong to the second launch alone.
    rig.analytics.events.clear();
    rig.chain.clear();
    rig.Launch();
    ASSERT_TRUE(rig.RunUntilIn<ProcedureGameMain>());
    EXPECT_TRUE(rig.analytics.Named("preload_completed_first").empty());
    EXPECT_EQ(rig.analytics.Named("preload_completed").size(), 1u);
}

// One component that throws while starting must not take the others down: the error is logged with
// the component's name and start-up goes on.
TEST(StartupRoads, ComponentWhoseStartFailsIsLoggedAndStartUpStillReachesTheEnd) {
    StartupRig rig;
    rig.PointAtNoServer();
    // Any object will do as the component, since only the start function passed with it matters
    // here.
    int broken = 0;
    rig.extraRegistrations.push_back([&](GameFramework::ComponentRegistry& registry) {
        registry.Add(Velmora::scripts::GameEntry::kEntityManager, broken,
                     [] { throw std::runtime_error("no screens"); });
    });
    // Has to exist before Launch, as the components are started there and an earlier message would
    // be missed.
    engine::ScopedLogCapture log;
    rig.Launch();
    ASSERT_TRUE(rig.RunUntilIn<ProcedureGameMain>());
    EXPECT_TRUE(log.Contains("EntityManagerComponent Init failed: no screens"));
}

// The second address ends in a slash and the first does not, yet both give exactly one slash
// before "xv".
TEST(StartupRoads, VersionCheckAddressFollowsTheServerWithThePlatformInLowerCase) {
    EXPECT_EQ(ProcedureCheckVersion::CheckVersionUrl("http://127.0.0.1:8765"),
              "http://127.0.0.1:8765/xv/v1.0.6/app/version_linux.json");
    EXPECT_EQ(ProcedureCheckVersion::CheckVersionUrl("https://cdn.example.com/"),
              "https://cdn.example.com/xv/v1.0.6/app/version_linux.json");
    // The address belongs to the class and outlives this test, so the default is put back for the
    // tests that run after it in the same process.
    Velmora::scripts::Constant::AppConstant::SetContentServerAddress(
        Velmora::scripts::Constant::AppConstant::DefaultContentServerAddress);
}

}  // namespace

namespace {

// The shipped tables under the rig's read-only folder, with one of them replaced.
void ShipTables(StartupRig& rig, const std::string& replacedName, const std::string& replacement) {
    // Call this once per rig and before Launch: copy_file without options throws when the target
    // is already there, and the preload reads the tables from this folder.
    const auto target = rig.temp_.Path() / "readonly/DataTables";
    std::filesystem::create_directories(target);
    for (const auto& item : std::filesystem::directory_iterator(
             std::filesystem::path(GAME_SHIPPED_DATA_DIR) / "DataTables"))
        std::filesystem::copy_file(item.path(), target / item.path().filename());
    // An empty name means that all the tables stay as shipped. Otherwise the named one is
    // overwritten after the copy.
    if (!replacedName.empty())
        engine::WriteFileAtomically(target / (replacedName + ".txt"), replacement);
}

TEST(StartupTables, ShippedTablesAllLoadBeforeTheEnd) {
    StartupRig rig;
    ShipTables(rig, "", "");
    GameFramework::DataTableManager tables(rig.resources, rig.bus);
    rig.extraRegistrations.push_back(
        [&](GameFramework::ComponentRegistry& registry) { registry.Add("DataTable", tables); });
    rig.PointAtNoServer();
    rig.Launch();
    ASSERT_TRUE(rig.RunUntilIn<ProcedureGameMain>());
    // Uses the preload's own list of names, so a table added there is covered here without a
    // change to the test.
    for (const char* name : ProcedurePreload::kDataTableNames)
        EXPECT_TRUE(tables.HasDataTable(name)) << name;
}

// With a shipped table broken there is nothing to fall back on, so the preload must stop and name
// the file instead of entering the game without it.
TEST(StartupTables, ATableThatCannotBeReadShowsAProblemAndRetryLoadsTheMendedOne) {
    StartupRig rig;
    ShipTables(rig, "Theme", "#\tbroken\n1\tnot enough cells\n");
    GameFramework::DataTableManager tables(rig.resources, rig.bus);
    rig.extraRegistrations.push_back(
        [&](GameFramework::ComponentRegistry& registry) { registry.Add("DataTable", tables); });
    rig.PointAtNoServer();
    rig.Launch();
    ASSERT_TRUE(rig.RunUntilProblemOr<ProcedureGameMain>());
    ASSERT_TRUE(rig.view.IsProblemShown());
    EXPECT_TRUE(rig.procedures->IsCurrent<ProcedurePreload>());
    EXPECT_THAT(rig.view.problem, ::testing::HasSubstr("Assets/Velmora/DataTables/Theme.txt"));
    EXPECT_THAT(rig.view.ChoiceLabels(), ElementsAre("Retry", "Quit"));
    // A few more frames show that the preload really waits for the choice and does not slip
    // through once the other tables are in.
    for (int i = 0; i < 5; ++i)
        rig.Frame();
    EXPECT_TRUE(rig.procedures->IsCurrent<ProcedurePreload>());

    // The broken table is still in place, so the copy must be allowed to overwrite it.
    std::filesystem::copy_file(
        std::filesystem::path(GAME_SHIPPED_DATA_DIR) / "DataTables/Theme.txt",
        rig.temp_.Path() / "readonly/DataTables/Theme.txt",
        std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(rig.view.Choose("Retry"));
    ASSERT_TRUE(rig.RunUntilIn<ProcedureGameMain>());
    EXPECT_TRUE(tables.HasDataTable("Theme"));
}

}  // namespace

namespace {

// The server's Theme table has the hash its list announces but does not read: the shipped one
// is used, the download is set aside, and the next check asks for the server's list again, so
// a mended server gets the player out (the panel used to come back at every start).
TEST(StartupTables, ADownloadedTableThatDoesNotReadIsSetAsideForTheShippedOne) {
    StartupRig rig;
    ShipTables(rig, "", "");
    const std::string garbled = "#\tbroken\n1\tnot enough cells\n";
    rig.content.SetVersion(2);
    // The content server announces the checksum of these very bytes, so the download passes its
    // checks and the fault only shows when the preload reads the table.
    rig.content.AddFile("DataTables/Theme.txt", garbled);
    GameFramework::DataTableManager tables(rig.resources, rig.bus);
    rig.extraRegistrations.push_back(
        [&](GameFramework::ComponentRegistry& registry) { registry.Add("DataTable", tables); });
    rig.StartServer();
    rig.Launch();
    ASSERT_TRUE(rig.RunUntilProblemOr<ProcedureGameMain>());

    EXPECT_FALSE(rig.view.IsProblemShown()) << rig.view.problem;
    EXPECT_TRUE(rig.procedures->IsCurrent<ProcedureGameMain>());
    EXPECT_TRUE(tables.HasDataTable("Theme"));
    EXPECT_FALSE(std::filesystem::exists(rig.readWrite / "DataTables/Theme.txt"));
    // The rejected bytes are kept under another name, so they can still be looked at, but the
    // loader no longer finds them in place of the shipped table.
    EXPECT_EQ(testsupport::NewestQuarantinedText(rig.readWrite / "DataTables/Theme.txt"), garbled);
    const auto local = GameFramework::LoadLocalVersionList(rig.readWrite);
    ASSERT_TRUE(local.List.has_value()) << local.Error;
    // The entry has to leave the local list together with the file, otherwise the list would vouch
    // for a file that is gone.
    for (const auto& file : local.List->Files)
        EXPECT_NE(file.Name, "DataTables/Theme.txt");
    // Even for version 2, the same number that was just installed, the answer is to update.
    // Comparing numbers alone would call the list current and the mended table would never be
    // fetched.
    EXPECT_EQ(rig.updates.CheckVersionList(2),
              GameFramework::CheckVersionListResult::NeedUpdateVersionList);
}

}  // namespace

namespace {

// A shipped table with no rows stops start-up on the table panel naming it (an empty Theme
// table used to end in a pool error, an empty Form table on the loading screen for ever).
class EmptyShippedTable : public ::testing::TestWithParam<const char*> {};

TEST_P(EmptyShippedTable, ShowsTheTablePanelNamingIt) {
    StartupRig rig;
    // A line that starts with "#" is a heading, so this table is well formed and still has no
    // rows.
    ShipTables(rig, GetParam(), "# Id\tName\n");
    GameFramework::DataTableManager tables(rig.resources, rig.bus);
    rig.extraRegistrations.push_back(
        [&](GameFramework::ComponentRegistry& registry) { registry.Add("DataTable", tables); });
    rig.PointAtNoServer();
    rig.Launch();
    ASSERT_TRUE(rig.RunUntilProblemOr<ProcedureGameMain>());
    ASSERT_TRUE(rig.view.IsProblemShown());
    EXPECT_THAT(rig.view.problem,
                ::testing::HasSubstr(fmt::format("DataTables/{0}.txt", GetParam())));
    EXPECT_THAT(rig.view.problem, ::testing::HasSubstr("the table has no rows"));
    EXPECT_THAT(rig.view.ChoiceLabels(), ElementsAre("Retry", "Quit"));
}

// The table's name doubles as the test's name, so a failure tells at once which table got through.
INSTANTIATE_TEST_SUITE_P(StartupTables, EmptyShippedTable,
                         ::testing::Values("Theme", "Form", "Audio", "Treasure", "AdventureSummary",
                                           "AdventureLevel"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
