/*
 * Runs the start-up sequence against a loopback content server, one hand-stepped frame at a time,
 * and records what it did. A test fills the content folder, picks a server with StartServer or
 * PointAtNoServer, and calls Launch, which registers the services, builds the context and starts
 * the procedures. Frame and the RunUntil calls then move the work on. Results are read from the
 * chain of visited steps, the recording view and the recorded events. Launch hands the server
 * address and the version timeout to the context, so set them before it.
 */
#pragma once

#include "app_shell/FakeDateTimeClock.h"
#include "app_shell/RecordingUserPropertySink.h"
#include "app_shell/procedure/RecordingLaunchView.h"

#include "app_shell/account/AccountComponent.h"
#include "app_shell/constant/AppConstant.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/framework_ext/AwaitableExtensions.h"
#include "app_shell/procedure/StartupProcedures.h"
#include "engine/io/AtomicFile.h"
#include "engine/net/HttpClient.h"
#include "framework/base/BaseComponent.h"
#include "framework/events/EventBus.h"
#include "framework/procedure/ProcedureManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/update/PackagedVersionList.h"
#include "framework/resource/update/ResourceUpdateManager.h"
#include "framework/resource/update/VersionList.h"
#include "framework/settings/SettingsStore.h"
#include "framework/web/WebRequestManager.h"
#include "support/FakeStopwatch.h"
#include "support/ManualFrameLoop.h"
#include "support/ScopedTempDir.h"
#include "tools/content_server/ContentServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

namespace appshelltest {

// Every "download"-like event start-up sent, parameters in order.
class RecordingAnalytics final : public Velmora::scripts::Analytics::IAnalyticsEventSink {
  public:
    struct Event {
        std::string Name;
        Velmora::scripts::Analytics::AnalyticsParams Params;
    };
    void OnEvent(std::string_view name,
                 const Velmora::scripts::Analytics::AnalyticsParams& params) override {
        // The name comes as a view and the parameters by reference, so both are copied to last
        // beyond the call.
        events.push_back({std::string(name), params});
    }
    // Returns copies in the order sent, or an empty list when no event has that name.
    std::vector<Event> Named(std::string_view name) const {
        std::vector<Event> found;
        for (const auto& event : events)
            if (event.Name == name) found.push_back(event);
        return found;
    }
    std::vector<Event> events;
};

// Gives the value of the first parameter with this key. An absent key gives nullopt, which keeps
// it apart from a parameter whose text is empty.
inline std::optional<std::string> Param(const RecordingAnalytics::Event& event,
                                        std::string_view key) {
    for (const auto& [k, v] : event.Params)
        if (k == key) return v;
    return std::nullopt;
}

// A content folder for the server: the version description and the resource files.
struct ContentFolder {
    // Makes both folders and writes version 1, so a server started over a new folder has a version
    // description to serve.
    explicit ContentFolder(std::filesystem::path root) : Root(std::move(root)) {
        std::filesystem::create_directories(App());
        std::filesystem::create_directories(Res());
        SetVersion(1);
    }
    std::filesystem::path App() const { return Root / "xv/v1.0.6/app"; }
    std::filesystem::path Res() const { return Root / "xv/v1.0.6/res"; }
    // Replaces the description; SetVersion(2) ends the text with "InternalResourceVersion":2}. The
    // game version and the force flag stay fixed, so a test that needs others writes the file
    // itself.
    void SetVersion(int version) {
        engine::WriteFileAtomically(
            App() / "version.json",
            R"({"ForceUpdateGame":false,"LatestGameVersion":"1.0.6","InternalResourceVersion":)" +
                std::to_string(version) + "}");
    }
    // The name may hold folders: "ui/a.dat" first creates "ui" under Res(), then writes the file
    // there.
    void AddFile(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories((Res() / name).parent_path());
        engine::WriteFileAtomically(Res() / name, bytes);
    }
    std::filesystem::path Root;
};

// The framework services start-up runs on, a content server on a free port, and the nine
// procedures, all on a hand-stepped frame loop in a folder of the test's own.
class StartupRig {
  public:
    StartupRig()
        : temp_("startup-rig"),
          content(temp_.Path() / "content"),
          readWrite(temp_.Path() / "rw"),
          packagedList(temp_.Path() / "packaged/VersionList.json.gz"),
          setting(temp_.Path() / "settings.json") {
        std::filesystem::create_directories(readWrite);
        std::filesystem::create_directories(packagedList.parent_path());
        // The packaged list starts out empty, in the same gzipped form as its file name says.
        engine::WriteFileAtomically(
            packagedList, GameFramework::DeflateGzip(GameFramework::WriteVersionList({})));
        resources.SetMode(GameFramework::ResourceMode::Updatable);
    }
    ~StartupRig() {
        // The procedures go first, while the context and the services they were started with still
        // exist.
        procedures.reset();
        // The launch subscribed the awaitable wrappers to this rig's bus, which goes now.
        REDivu::GFExtend::AwaitableExtensions::UnsubscribeEvent();
        // The entry's pointers are static and would otherwise still refer to this rig's components
        // in the next test.
        Velmora::scripts::GameEntry::Reset();
        // The version check makes its server the game's; the next test starts on the default.
        Velmora::scripts::Constant::AppConstant::SetContentServerAddress(
            Velmora::scripts::Constant::AppConstant::DefaultContentServerAddress);
    }

    // Starts the server over the content folder (options as given).
    void StartServer(content_server::ContentServerOptions options = {}) {
        // Replaces whatever root the caller's options had, so the server serves this rig's folder.
        options.ContentRoot = content.Root;
        server = std::make_unique<content_server::ContentServer>(std::move(options));
        server->Start();
        // Read after Start, since the port is chosen when the server starts.
        serverAddress = server->BaseUrl();
    }
    // An address nothing listens on: a port that was free a moment ago.
    void PointAtNoServer() {
        content_server::ContentServerOptions probeOptions;
        probeOptions.ContentRoot = content.Root;
        content_server::ContentServer probe(probeOptions);
        probe.Start();
        // The text is kept while the probe itself goes when this function returns, which frees the
        // port again.
        serverAddress = probe.BaseUrl();
    }

    void Register() {
        using Velmora::scripts::GameEntry;
        registry.Add("Base", base);
        registry.Add("Event", bus);
        registry.Add("WebRequest", web);
        registry.Add("Resource", resources);
        registry.Add("Setting", setting);
        // Of the services added here, the account is the one registered with an init callback.
        registry.Add(GameEntry::kAccount, account, [this] { account.Init(); });
        // Extras are added after the standard services but before "Procedure", which Launch adds
        // itself.
        for (auto& extra : extraRegistrations)
            extra(registry);
    }

    void Launch() {
        Register();
        procedures = std::make_unique<GameFramework::ProcedureManager>();
        registry.Add("Procedure", *procedures);
        // Held in a member because the procedures are started with a reference to it. The elapsed
        // time is passed as a function that reads secondsSinceStart, so a test can change that
        // between frames.
        context = std::make_unique<Velmora::scripts::Procedure::StartupContext>(
            Velmora::scripts::Procedure::StartupContext{registry,
                                                        view,
                                                        analytics,
                                                        stopwatch,
                                                        &updates,
                                                        serverAddress,
                                                        versionTimeout,
                                                        reachability,
                                                        [this] { return secondsSinceStart; },
                                                        nullptr,
                                                        {}});
        Velmora::scripts::Procedure::StartStartup(*procedures, *context);
        // Notes the step start-up begins in, which might already be left during the first frame.
        Record();
    }

    // One frame: the queue, the bus, the procedures, as the application orders them.
    void Frame() {
        // The 16 ms here and the 0.016 s below are the same step in two units, so change them
        // together. Launch must have run, as procedures is null before it.
        frames.Step(std::chrono::milliseconds(16));
        bus.Update();
        procedures->Update(0.016, 0.016);
        Record();
    }
    // Frames until `done` holds; false after ten seconds of waiting for the loopback server.
    bool RunUntil(const std::function<bool()>& done) {
        // The limit is in real time because the server answers in real time, however many
        // simulated frames have passed.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            // The frame comes before the question, so at least one frame runs even if the
            // condition already holds.
            Frame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    template <class T>
    bool RunUntilIn() {
        // The current step is looked at between frames, so one entered and left within a single
        // frame is missed and the wait runs out. Look in chain for such steps.
        return RunUntil([this] { return procedures->IsCurrent<T>(); });
    }
    // Frames until a problem is on show or `T` is reached.
    template <class T>
    bool RunUntilProblemOr() {
        // True does not tell which of the two happened, so the caller has to check.
        return RunUntil([this] { return view.IsProblemShown() || procedures->IsCurrent<T>(); });
    }

    // The names of the steps visited, in order, without the namespace.
    std::vector<std::string> chain;

    // Declared ahead of the services that keep files in it, so the folder outlives them.
    testsupport::ScopedTempDir temp_;
    ContentFolder content;
    std::filesystem::path readWrite;
    std::filesystem::path packagedList;
    // Its queue is shared by the HTTP client, the resource manager and the updater, so their
    // queued answers arrive when a frame is stepped.
    test_support::ManualFrameLoop frames;
    engine::HttpClient http{frames.loop.Queue()};
    GameFramework::EventBus bus;
    GameFramework::WebRequestManager web{http, bus};
    GameFramework::ResourceManager resources{
        *frames.loop.Queue(), {temp_.Path() / "readonly", {}, readWrite}, nullptr, nullptr};
    GameFramework::SettingsStore setting;
    GameFramework::BaseComponent base{&frames.loop, &setting};
    GameFramework::ResourceUpdateManager updates{http,      bus,          *frames.loop.Queue(),
                                                 readWrite, packagedList, 1};
    // Starts 20000 whole days after the Unix epoch, so each run begins at the same midnight UTC.
    FakeDateTimeClock clock{std::chrono::sys_seconds{std::chrono::hours(24 * 20000)}};
    RecordingUserPropertySink userProperties;
    Velmora::scripts::FrameworkComponents::AccountComponent account{setting, bus, clock,
                                                                    userProperties};
    RecordingLaunchView view;
    RecordingAnalytics analytics;
    testing_support::FakeStopwatch stopwatch{0};
    GameFramework::ComponentRegistry registry;
    // Fill this before Launch; the entries are called once, while the services are being
    // registered.
    std::vector<std::function<void(GameFramework::ComponentRegistry&)>> extraRegistrations;
    std::unique_ptr<content_server::ContentServer> server;
    std::string serverAddress;
    std::chrono::milliseconds versionTimeout{15'000};
    std::function<engine::NetworkReachability()> reachability;
    double secondsSinceStart = 0.25;
    // Declared before procedures, so it is destroyed after them.
    std::unique_ptr<Velmora::scripts::Procedure::StartupContext> context;
    std::unique_ptr<GameFramework::ProcedureManager> procedures;

  private:
    void Record() {
        auto* current = procedures ? procedures->CurrentProcedure() : nullptr;
        if (current == nullptr) return;
        // A class ProcedureX in the Procedure namespace would give
        // "N7Velmora7scripts9Procedure10ProcedureXE". The first "Procedure" found is the
        // namespace, and the search starting one character later finds the class. That leaves
        // "ProcedureXE", and dropping the closing E gives "ProcedureX". Without a second match the
        // whole name is kept.
        std::string name = typeid(*current).name();
        // Mangled names end in the class name's length and text: keep the text.
        const auto at = name.find("Procedure", name.find("Procedure") + 1);
        name = at == std::string::npos ? name : name.substr(at);
        if (!name.empty() && name.back() == 'E') name.pop_back();
        // Staying in a step adds nothing, while coming back to it later does: A, A, B, A is kept
        // as A, B, A.
        if (chain.empty() || chain.back() != name) chain.push_back(name);
    }
};

}  // namespace appshelltest
