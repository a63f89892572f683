#include "app_shell/adventure/AdventureComponent.h"
#include "app_shell/application/Application.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/procedure/ProcedureGameMain.h"
#include "engine/io/AtomicFile.h"
#include "framework/procedure/ProcedureManager.h"
#include "screens/app/GameScreens.h"
#include "support/ServedApplicationTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace {

using namespace Velmora::scripts;
using AppShell::Application;

class AdventureInGame : public test_support::ServedApplicationTest {
  protected:
    AdventureInGame() : ServedApplicationTest("adventure-in-game") {
        // The whole game: its ad component starts the SDK, whose analytics record the events.
        options_.InstallComponents = UI::InstallGameScreens;
    }
};

// The running game starts the service with the others, hands it its table after the preload,
// and a level downloaded from the server plays again in a later run without the server.
TEST_F(AdventureInGame, StartUpPreparesThePackageAndALevelPlaysAgainOffline) {
    {
        Application app(options_);
        ASSERT_NE(GameEntry::Adventure, nullptr);
        auto& adventure = *GameEntry::Adventure;
        ASSERT_TRUE(RunUntil(app, [&] {
            return app.Procedures().IsCurrent<Procedure::ProcedureGameMain>() &&
                   adventure.IsManifestReady();
        }));
        ASSERT_NE(adventure.GetAdventureSummary(1), nullptr) << "InitAdventure ran";
        EXPECT_EQ(adventure.GetAdventureLevels(1).size(), 12u);
        std::optional<bool> done;
        adventure.StartDownloadResource(1, [&done](int, bool ok) { done = ok; }, {});
        ASSERT_TRUE(RunUntil(app, [&] { return done.has_value(); }));
        EXPECT_TRUE(*done);
    }
    // The package came from the server into the player's folder (its "download" events are
    // pinned by the content tests, whatever analytics sink the game runs).
    EXPECT_TRUE(std::filesystem::is_regular_file(options_.DataFolder /
                                                 "Packages/Adventure/PackageManifest.json"));
    EXPECT_TRUE(std::filesystem::is_regular_file(
        options_.DataFolder / "Packages/Adventure/Files/Adventure/adventure_1/cover.png"));
    // The app-analytics service records each event by name with its parameters.
    const auto analytics = engine::ReadWholeFile(options_.DataFolder / "analytics_app.jsonl");
    ASSERT_TRUE(analytics);
    for (const char* type : {"init_adventure_package", "update_adventure_version",
                             "update_adventure_manifest", "adventure"})
        EXPECT_NE(analytics->find(std::string(R"("name":"download","params":{"type":")") + type +
                                  R"(","success":"success")"),
                  std::string::npos)
            << type;

    server_.Stop();
    Application offline(options_);
    auto& adventure = *GameEntry::Adventure;
    ASSERT_TRUE(RunUntil(offline, [&] {
        return offline.Procedures().IsCurrent<Procedure::ProcedureGameMain>() &&
               adventure.IsManifestReady();
    }));
    auto level = adventure.GetGameLevelConfig({1, 4});
    ASSERT_TRUE(RunUntil(offline, [&] { return level.IsCompleted(); }));
    const auto config = level.GetResult();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->Level, 4);
}

}  // namespace
