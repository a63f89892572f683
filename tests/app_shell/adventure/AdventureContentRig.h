/*
 * Gives the adventure tests a component wired to real framework parts, a loopback content server,
 * a fake clock and frames stepped by hand. Construction copies the pack, starts the server and
 * loads the tables; NewRun then builds a component and steps frames until its start-up has
 * settled. Download and CheckReady turn callbacks into return values by stepping frames until the
 * answer comes, so they need a component to exist first. Analytics events are recorded on the way
 * and cleared by each NewRun, so a test sees those of its latest run.
 */
#pragma once

#include "app_shell/FakeDateTimeClock.h"
#include "app_shell/adventure/AdventureComponent.h"
#include "app_shell/analytics/IAnalyticsEventSink.h"
#include "app_shell/constant/AppConstant.h"
#include "engine/net/HttpClient.h"
#include "engine/render/NullRenderer.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/events/EventBus.h"
#include "framework/resource/ResourceManager.h"
#include "framework/settings/SettingsStore.h"
#include "support/ManualFrameLoop.h"
#include "support/ScopedTempDir.h"
#include "tools/content_server/ContentServer.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace appshelltest {

// One event, held as a copy so that it outlives the call that reported it.
struct RecordedEvent {
    std::string Name;
    Velmora::scripts::Analytics::AnalyticsParams Params;
    // Returns the first value under the key, or an empty string if there is none. A missing
    // "success" therefore fails a comparison with "success" or "failure" instead of stopping the
    // test.
    std::string Param(std::string_view key) const {
        for (const auto& [k, v] : Params)
            if (k == key) return v;
        return {};
    }
};

class RecordingAnalytics final : public Velmora::scripts::Analytics::IAnalyticsEventSink {
  public:
    void OnEvent(std::string_view name,
                 const Velmora::scripts::Analytics::AnalyticsParams& params) override {
        events.push_back({std::string(name), params});
    }
    // Narrows to events named "download", then by their "type" parameter. The result is a copy and
    // stays valid when NewRun clears the list.
    std::vector<RecordedEvent> OfType(std::string_view type) const {
        std::vector<RecordedEvent> found;
        for (const auto& e : events)
            if (e.Name == "download" && e.Param("type") == type) found.push_back(e);
        return found;
    }
    std::vector<RecordedEvent> events;
};

// The adventure service over the real framework pieces and the real content server, which
// serves a copy of the built adventure package (so a test may damage it). Each "run" is a new
// component on the same player folder, as a restart of the game would make.
class AdventureContentRig {
  public:
    using AdventureComponent = Velmora::scripts::FrameworkComponents::AdventureComponent;

    explicit AdventureContentRig(std::string name) : dir_(std::move(name)) {
        // The pack must be in place before the server starts on it. GAME_GENERATED_DATA_DIR is
        // only read, so damage done by one test cannot reach another.
        std::filesystem::create_directories(PackFolder());
        std::filesystem::copy(std::filesystem::path(GAME_GENERATED_DATA_DIR) / "AdventurePack",
                              PackFolder(), std::filesystem::copy_options::recursive);
        StartServer();
        tables.LoadDataTable<Velmora::scripts::DataTables::DRAdventureSummary>(
            "Assets/Velmora/DataTables/AdventureSummary.txt");
        tables.LoadDataTable<Velmora::scripts::DataTables::DRAdventureLevel>(
            "Assets/Velmora/DataTables/AdventureLevel.txt");
        // Runs the work the loads have queued on the frame loop, so that the tables are filled
        // before a component asks for them.
        frames.loop.Queue()->RunPending();
    }
    ~AdventureContentRig() {
        // The component goes first, while the services it was given still exist.
        component.reset();
        namespace AppConstant = Velmora::scripts::Constant::AppConstant;
        // The address is shared by the whole process; left alone, it would point later tests at a
        // server that is gone.
        AppConstant::SetContentServerAddress(AppConstant::DefaultContentServerAddress);
    }

    std::filesystem::path PackFolder() const { return dir_.Path() / "pack"; }
    std::filesystem::path CacheFolder() const {
        return dir_.Path() / "player" / "Packages" / "Adventure";
    }

    void StartServer() {
        content_server::ContentServerOptions options;
        options.ContentRoot = std::filesystem::path(GAME_SHIPPED_DATA_DIR) / "Content";
        // Zero the first time, which lets the system pick a free port. The port is then kept, so a
        // second StartServer comes back at the same address.
        options.Port = port_;
        options.AdventureRoot = PackFolder();
        server = std::make_unique<content_server::ContentServer>(options);
        port_ = server->Start();
        // The component is not handed the server's address through its Services; it reaches the
        // server by way of this shared setting.
        Velmora::scripts::Constant::AppConstant::SetContentServerAddress(server->BaseUrl());
    }
    // Leaves the shared address unchanged, so later requests go to a port where this server no
    // longer answers.
    void StopServer() { server.reset(); }

    // A new run: a fresh component, started and left until its package is ready or given up.
    // `editor`: as in the engine's editor, the pack folder is read in place.
    AdventureComponent& NewRun(bool editor = false) {
        // The old run must end before the new one begins, or two components would work on the same
        // cache folder.
        component.reset();
        analytics.events.clear();
        component = std::make_unique<AdventureComponent>(AdventureComponent::Services{settings,
                                                                                      tables,
                                                                                      bus,
                                                                                      http,
                                                                                      frames.loop,
                                                                                      &renderer,
                                                                                      analytics,
                                                                                      clock,
                                                                                      CacheFolder(),
                                                                                      {},
                                                                                      editor,
                                                                                      PackFolder(),
                                                                                      nullptr});
        component->InitAdventure();
        component->Init();
        // Three ways for start-up to settle: the manifest is usable, its update has reported a
        // result of either kind, or the package failed to initialise and no manifest will follow.
        // The wait's own result is dropped, so tests must check IsManifestReady or the events
        // themselves.
        RunUntil([this] {
            return component->IsManifestReady() ||
                   !analytics.OfType("update_adventure_manifest").empty() ||
                   (!analytics.OfType("init_adventure_package").empty() &&
                    analytics.OfType("init_adventure_package")[0].Param("success") == "failure");
        });
        return *component;
    }

    // Frames of 1/60 s until `done`; replies arrive in real time from the loopback server.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 20000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            frames.Step(std::chrono::milliseconds(16));
            // Sleeps only while a request is open, to give the server real time to reply. Without
            // network work the frames run at full speed.
            if (http.PendingCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asks once more, because the loop tests before each step and the last frame may have
        // brought the answer.
        return done();
    }

    // Starts the adventure's download and waits for its answer.
    std::optional<bool> Download(int adventureId, std::vector<float>* progress = nullptr) {
        // Empty means that no answer came within the frame limit, which is not the same as an
        // answer of false.
        std::optional<bool> answer;
        component->StartDownloadResource(
            adventureId,
            [&answer, adventureId](int id, bool ok) {
                EXPECT_EQ(id, adventureId);
                answer = ok;
            },
            [progress](float share) {
                if (progress) progress->push_back(share);
            });
        RunUntil([&answer] { return answer.has_value(); });
        return answer;
    }

    // An empty optional is not equal to false, so a test expecting "not ready" also fails when the
    // check never answers.
    std::optional<bool> CheckReady(int adventureId) {
        std::optional<bool> answer;
        component->CheckResourceReady(adventureId, [&answer](bool ready) { answer = ready; });
        RunUntil([&answer] { return answer.has_value(); });
        return answer;
    }

    // Declaration order matters from here on: the folder comes before the settings file inside it,
    // the frame loop before the client and resources that take its queue, and the resources before
    // the tables. The component comes last, so it is destroyed first.
    testsupport::ScopedTempDir dir_;
    int port_ = 0;
    test_support::ManualFrameLoop frames;
    engine::HttpClient http{frames.loop.Queue()};
    GameFramework::EventBus bus;
    engine::NullRenderer renderer;
    GameFramework::ResourceManager resources{
        *frames.loop.Queue(), {GAME_SHIPPED_DATA_DIR, {}, {}}, &renderer, nullptr};
    GameFramework::DataTableManager tables{resources, bus};
    GameFramework::SettingsStore settings{dir_.Path() / "player" / "settings.json"};
    RecordingAnalytics analytics;
    FakeDateTimeClock clock{Utc(2026, 12, 29, 12)};
    std::unique_ptr<content_server::ContentServer> server;
    std::unique_ptr<AdventureComponent> component;
};

}  // namespace appshelltest
