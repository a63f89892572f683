/*
 * Runs the whole application headless, one frame at a time, and checks start-up, restart,
 * quitting, going to the background and the frame limit. The served-application fixture supplies
 * options_ and server_; a test changes the options before it builds an Application from them.
 * RunUntil steps frames until a condition holds, and ReachesTheEnd uses it to wait for
 * ProcedureGameMain, the last start-up step. Saved data is checked by reading the files back, not
 * by asking the application. The last test needs no application and checks only how a server
 * address is chosen.
 */
#include "app_shell/application/Application.h"

#include "ad_sdk/logic/AdLogicManager.h"

#include "app_shell/constant/AppConstant.h"

#include "app_shell/procedure/LaunchView.h"
#include "app_shell/procedure/ProcedureGameMain.h"
#include "app_shell/procedure/ProcedureLaunch.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/platform/EngineHost.h"
#include "engine/platform/HeadlessDisplay.h"
#include "framework/base/BaseComponent.h"
#include "framework/procedure/ProcedureManager.h"
#include "framework/settings/SettingsStore.h"
#include "support/HeadlessApplication.h"
#include "support/ScopedTempDir.h"
#include "tools/content_server/ContentServer.h"

#include "support/ServedApplicationTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace {

using Velmora::scripts::AppShell::Application;
using Velmora::scripts::AppShell::ApplicationOptions;
using Velmora::scripts::AppShell::ChooseServerAddress;
using Velmora::scripts::Procedure::ProcedureGameMain;

// The real application, headless on a fixed step, against the shipped content folder served
// on a free port, with the player's data in a folder of the test's own.
class ApplicationTest : public test_support::ServedApplicationTest {
  protected:
    ApplicationTest() : ServedApplicationTest("application") {}

    // Frames until `done`; false after ten seconds of waiting on the loopback server.
    bool RunUntil(Application& app, const std::function<bool()>& done) {
        // The limit is in real time, not frames, because the server's replies do not follow the
        // fixed step.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            // Frame returns false once the application has ended; waiting on would be pointless,
            // so this counts as failure without asking `done`.
            if (!app.Frame()) return false;
            // Asked after a frame, so at least one frame runs even if the condition already held.
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    bool ReachesTheEnd(Application& app) {
        return RunUntil(app, [&] { return app.Procedures().IsCurrent<ProcedureGameMain>(); });
    }
};

TEST_F(ApplicationTest, HeadlessRunGoesFromLaunchToTheEndOfStartUpAndFetchesTheServedContent) {
    Application app(options_);
    ASSERT_TRUE(ReachesTheEnd(app));
    EXPECT_EQ(app.ServerAddress(), server_.BaseUrl());
    EXPECT_TRUE(
        std::filesystem::is_regular_file(options_.DataFolder / "Resources/Text/ContentNotice.txt"));
    EXPECT_TRUE(
        std::filesystem::is_regular_file(options_.DataFolder / "Resources/VersionList.json"));
    // The launch view keeps its last state after start-up has moved on, so it can still be read
    // here.
    EXPECT_EQ(app.LaunchView().Status(), "Loading...");
    EXPECT_FLOAT_EQ(app.LaunchView().Progress(), 1.0f);
    // The start-up's events wait for the SDK (started by the ad component of the layers above)
    // and reach the app-analytics service's file once it runs.
    ZQ::AdLogicManager::Instance()->Init();
    ASSERT_TRUE(app.Frame());
    ASSERT_TRUE(app.Frame());
    const auto analytics =
        engine::ReadWholeFile(options_.DataFolder / ZQ::LocalAnalyticsServices::kAppFileName);
    ASSERT_TRUE(analytics);
    EXPECT_NE(analytics->find(
                  R"("name":"download","params":{"type":"check_version","success":"success")"),
              std::string::npos);
}

// The start-up's figures are taken in the frame that reaches the last step, from the frames'
// own timings, and a restart (the theme picker's) does not retake them.
TEST_F(ApplicationTest, StartUpFiguresAreTakenInTheFrameThatReachesTheLastStepOnce) {
    Application app(options_);
    // Checked in each frame, not just at the end: the figures must be absent up to the last step
    // and present in the very frame that reaches it.
    ASSERT_TRUE(RunUntil(app, [&] {
        const bool ended = app.Procedures().IsCurrent<ProcedureGameMain>();
        EXPECT_EQ(app.Startup().has_value(), ended) << "frame " << app.FrameCount();
        return ended;
    }));
    // A copy, so that the values taken now can be compared with those after the restart.
    const auto figures = *app.Startup();
    const engine::FrameTimes& times = app.Host().GetFrameTimes();
    EXPECT_EQ(figures.Frames, static_cast<std::size_t>(app.FrameCount()));
    // Holds only while no further frame has run. Both asserts guard the indexing below.
    ASSERT_EQ(times.Count(), figures.Frames);
    ASSERT_LT(figures.LongestFrameIndex, figures.Frames);
    EXPECT_EQ(figures.LongestFrame, times.At(figures.LongestFrameIndex));
    for (std::size_t i = 0; i < times.Count(); ++i)
        EXPECT_LE(times.At(i), figures.LongestFrame);
    // The whole time since the application began includes its longest frame, so it cannot be
    // shorter.
    EXPECT_GE(figures.SinceApplication, figures.LongestFrame);
    ASSERT_TRUE(figures.SinceProcess.has_value());
    // The process start is known only to the system's tick, hence the 20 ms allowance. If the
    // process seems 1000 ms old and the application 1015 ms, the check passes, as 1020 is not
    // below 1015; at 1021 ms it would fail.
    EXPECT_GE(*figures.SinceProcess + std::chrono::milliseconds(20), figures.SinceApplication)
        << "the process began before the application, to the system's clock tick";

    // Restart only makes a request, which the next frame carries out. Without that frame
    // ReachesTheEnd could be met by the old run, still on its last step.
    app.Base().Restart();
    ASSERT_TRUE(app.Frame());
    ASSERT_TRUE(ReachesTheEnd(app));
    // More frames have run by now, so figures taken again would show a higher count.
    EXPECT_EQ(app.Startup()->Frames, figures.Frames);
}

TEST_F(ApplicationTest, WithoutAServerStartUpStillEndsOnTheLocalContent) {
    // A loopback port where normally nothing listens, so requests fail quickly instead of using up
    // the ten seconds.
    options_.ServerAddress = "http://127.0.0.1:1";
    Application app(options_);
    ASSERT_TRUE(ReachesTheEnd(app));
    EXPECT_TRUE(
        std::filesystem::is_regular_file(options_.DataFolder / "Resources/VersionList.json"));
    // The notice comes only from the server, as the first test shows, while the version list is
    // written from local content too.
    EXPECT_FALSE(std::filesystem::exists(options_.DataFolder / "Resources/Text/ContentNotice.txt"));
}

TEST_F(ApplicationTest, RestartRunsStartUpAgainFromTheLaunchAfterTheFrame) {
    Application app(options_);
    ASSERT_TRUE(ReachesTheEnd(app));
    app.Base().Restart();
    ASSERT_TRUE(app.Frame());
    // The request is cleared when it is carried out; if it stayed set, each frame would start the
    // launch over again.
    EXPECT_FALSE(app.Base().RestartRequested());
    EXPECT_TRUE(app.Procedures().IsCurrent<Velmora::scripts::Procedure::ProcedureLaunch>());
    ASSERT_TRUE(ReachesTheEnd(app));
}

TEST_F(ApplicationTest, QuitEndsTheRunAndLeavesThePlayersChangesOnDisk) {
    {
        // The inner block destroys the application before the file is read, so the check covers
        // all that quitting and closing write.
        Application app(options_);
        ASSERT_TRUE(app.Frame());
        app.Setting().SetInt("unsaved_change", 42);
        app.Base().Quit();
        // After Quit the next frame reports the end, which is what stops a frame loop.
        EXPECT_FALSE(app.Frame());
    }
    GameFramework::SettingsStore stored(options_.DataFolder / "settings.json");
    EXPECT_EQ(stored.GetInt("unsaved_change"), 42);
    // The stored address is still the default, although this run was given the test server's. An
    // address asked for at launch holds for that run and does not replace the player's setting.
    EXPECT_EQ(stored.GetString("ServerAddress"), "http://127.0.0.1:8765");
}

TEST_F(ApplicationTest, GoingToTheBackgroundSavesThePlayersChangesAtOnce) {
    Application app(options_);
    ASSERT_TRUE(app.Frame());
    app.Setting().SetInt("unsaved_change", 7);
    // The cast to a reference throws if the host has any other display, so the test cannot go on
    // without its means of injecting events.
    auto& display = dynamic_cast<engine::HeadlessDisplay&>(app.Host().Display());
    // The event waits in the display until the next frame handles it, so each injection is
    // followed by a Frame.
    display.Inject(engine::InputEvent::WentToBackground());
    ASSERT_TRUE(app.Frame());
    EXPECT_TRUE(app.Base().IsApplicationPaused());
    // Read by another store while the app still runs: on disk, not only in memory.
    EXPECT_EQ(GameFramework::SettingsStore(options_.DataFolder / "settings.json")
                  .GetInt("unsaved_change"),
              7);
    display.Inject(engine::InputEvent::CameToForeground());
    ASSERT_TRUE(app.Frame());
    EXPECT_FALSE(app.Base().IsApplicationPaused());
}

TEST_F(ApplicationTest, RunStopsAfterTheFramesAskedForWithExitCodeZero) {
    Application app(options_);
    // The count is exact: thirty frames asked for, thirty run, and reaching the limit is a normal
    // end with code 0.
    EXPECT_EQ(app.Run(30), 0);
    EXPECT_EQ(app.FrameCount(), 30);
}

TEST(ServerAddress, TheRequestWinsWhenItIsAWebAddressThenTheStoredOneThenTheDefault) {
    // Must exist before the first choice is made, or the refusals would not be captured.
    engine::ScopedLogCapture log;
    struct Case {
        std::optional<std::string> requested;
        std::string stored;
        std::string chosen;
    };
    // Each source is tried in turn and skipped if it is absent or not an http or https address. In
    // the third row the ftp request is refused and the stored address wins; in the fourth the
    // request is a file path and nothing is stored, so the default is left. The fifth shows that a
    // stored value is checked just as a request is.
    const Case cases[] = {
        {"http://10.0.0.2:9000", "http://127.0.0.1:7000", "http://10.0.0.2:9000"},
        {std::nullopt, "https://cdn.example.com", "https://cdn.example.com"},
        {"ftp://example.com", "http://127.0.0.1:7000", "http://127.0.0.1:7000"},
        {"/etc/passwd", "", "http://127.0.0.1:8765"},
        {std::nullopt, "javascript:alert(1)", "http://127.0.0.1:8765"},
        {std::nullopt, "", "http://127.0.0.1:8765"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseServerAddress(c.requested, c.stored), c.chosen) << c.stored;
    // Asked once after all rows, so it proves that a refusal was logged, not which rows caused
    // one.
    EXPECT_TRUE(log.Contains("refused"));
}

}  // namespace
