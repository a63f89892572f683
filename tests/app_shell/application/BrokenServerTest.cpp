/*
 * Runs the real application without a window against a loopback server that misbehaves, and checks
 * that start-up still finishes, either in the game or at a problem panel with a way on. A request
 * goes from the application to BreakingFront, which fetches the real answer from a ContentServer
 * and spoils it when the path matches. The fixture keeps the served content and the player's
 * folder in one temporary directory and steps frames until there is an outcome. A second suite
 * leaves the transport alone and serves a table whose contents are unusable. Servers are created
 * before the application that talks to them, so they outlive it.
 */
#include "app_shell/application/Application.h"

#include "app_shell/constant/AppConstant.h"
#include "app_shell/procedure/LaunchView.h"
#include "app_shell/procedure/ProcedureGameMain.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "framework/procedure/ProcedureManager.h"
#include "support/HeadlessApplication.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScopedTempDir.h"
#include "tools/content_server/ContentServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Velmora::scripts::AppShell::Application;
using Velmora::scripts::Procedure::ProcedureGameMain;
namespace fs = std::filesystem;

// One relative path does for the shipped file, the served copy and the player's downloaded copy,
// and it is also the piece of the request path that picks the answers to break.
constexpr std::string_view kTheme = "DataTables/Theme.txt";

// NotFound and ServerError fail by status, StallOnce and Truncated fail during the transfer, and
// WrongBytes completes normally with contents that no longer match their hash.
enum class Fault { NotFound, ServerError, StallOnce, Truncated, WrongBytes };

// A loopback server in front of the real content server: every request is passed on, and the
// answers for the path that holds `part` are broken the way `fault` says.
class BreakingFront {
  public:
    // Keeps a reference to `back`, which must therefore outlive this object. The route is
    // registered before Start, so no request can arrive without a handler, and the handler
    // captures `this`, so the object has to stay where it is.
    BreakingFront(const content_server::ContentServer& back, std::string part, Fault fault)
        : back_(back), part_(std::move(part)), fault_(fault) {
        front_.Routes().Get(".*",
                            [this](const httplib::Request& request, httplib::Response& response) {
                                Answer(request, response);
                            });
        front_.Start();
    }
    std::string BaseUrl() const { return front_.Url(""); }

  private:
    void Answer(const httplib::Request& request, httplib::Response& response) {
        // A client of its own for each request, so handlers running at the same time share no
        // connection. Only the path is passed on, not the headers or query parameters.
        httplib::Client client("127.0.0.1", back_.Port());
        auto passed = client.Get(request.path);
        // False only when no HTTP answer came at all; an error status from the server behind is
        // still an answer and is handled below.
        if (!passed) {
            response.status = 502;
            return;
        }
        std::string body = passed->body;
        // The record names the update address: it must be this server's, not the one behind.
        if (request.path.find("/app/version") != std::string::npos) {
            // Searches again after each replacement, because the two addresses may differ in
            // length and the record may hold more than one. An address left in place would lead
            // the application past this server, and later faults would not happen.
            for (auto at = body.find(back_.BaseUrl()); at != std::string::npos;
                 at = body.find(back_.BaseUrl()))
                body.replace(at, back_.BaseUrl().size(), BaseUrl());
        }
        // A real error from the server behind goes through with its own status, so a fault is only
        // ever applied to content that was there to be served.
        if (request.path.find(part_) == std::string::npos || passed->status != 200) {
            response.status = passed->status;
            response.set_content(body, "application/octet-stream");
            return;
        }
        Break(std::move(body), response);
    }

    void Break(std::string body, httplib::Response& response) {
        switch (fault_) {
            case Fault::NotFound:
            case Fault::ServerError:
                // An error page longer than the file asked for.
                response.status = fault_ == Fault::NotFound ? 404 : 500;
                response.set_content(std::string(body.size() + 4096, 'e'), "text/html");
                return;
            case Fault::WrongBytes:
                // Flips one bit in every byte, for example 0x41 to 0x61. The length stays as
                // announced, so the size cannot give the damage away and only the hash can.
                for (char& c : body)
                    c = static_cast<char>(c ^ 0x20);
                response.set_content(body, "application/octet-stream");
                return;
            case Fault::StallOnce:
                // exchange returns the old value: the first matching request sees false and falls
                // through to the stall, while later ones see true and get the whole body.
                if (stalled_.exchange(true)) {
                    response.set_content(body, "application/octet-stream");
                    return;
                }
                [[fallthrough]];
            case Fault::Truncated: {
                const bool stall = fault_ == Fault::StallOnce;
                // The full length is announced, but only half is sent: for 1000 bytes the first
                // call writes 500 and the next comes with offset 500. The lambda holds its own
                // copy of the body because httplib calls it after the handler has returned.
                response.set_content_provider(
                    body.size(), "application/octet-stream",
                    [this, body, stall](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                        if (offset == 0) {
                            sink.write(body.data(), body.size() / 2);
                            return true;
                        }
                        // A stall gives up by itself too, so the server can always stop.
                        if (stall) front_.HoldUntilReleased(5s);
                        // Ends the response with bytes still owed, which the client sees as a
                        // broken transfer.
                        return false;
                    });
                return;
            }
        }
    }

    const content_server::ContentServer& back_;
    std::string part_;
    Fault fault_;
    std::atomic<bool> stalled_{false};
    // Declared last and so destroyed first, while the fields its handler uses still exist.
    test_support::LoopbackHttpServer front_;
};

// The real application, headless, against a copy of the shipped content that also serves a
// Theme table, with the player's data in a folder of the test's own.
class BrokenServer : public ::testing::Test {
  protected:
    BrokenServer() : temp_("broken-server") {
        fs::create_directories(Content());
        fs::copy(fs::path(GAME_SHIPPED_DATA_DIR) / "Content", Content(),
                 fs::copy_options::recursive);
        ServeTheme(*engine::ReadWholeFile(fs::path(GAME_SHIPPED_DATA_DIR) / kTheme));
    }
    ~BrokenServer() override {
        // The address is static and would otherwise carry over from this test's server to the next
        // test in the process.
        Velmora::scripts::Constant::AppConstant::SetContentServerAddress(
            Velmora::scripts::Constant::AppConstant::DefaultContentServerAddress);
    }

    fs::path Content() const { return temp_.Path() / "content"; }
    fs::path Player() const { return temp_.Path() / "player"; }
    // Replaces the table if one is already there. Each call in these tests comes before
    // StartContent, so a server starts with the table already in place.
    void ServeTheme(const std::string& text) {
        const auto path = Content() / "xv/v1.0.6/res" / kTheme;
        fs::create_directories(path.parent_path());
        engine::WriteFileAtomically(path, text);
    }
    std::unique_ptr<content_server::ContentServer> StartContent() {
        content_server::ContentServerOptions options;
        options.ContentRoot = Content();
        auto server = std::make_unique<content_server::ContentServer>(options);
        server->Start();
        return server;
    }
    std::unique_ptr<Application> MakeApp(std::string serverAddress) {
        auto options = test_support::HeadlessApplicationOptions(Player(), std::move(serverAddress));
        // Shorter than the 5 s for which a stalled answer is held, so the client gives up first,
        // and well inside the 10 s that RunToEndOrPanel allows.
        options.DownloadStallLimit = 1s;
        return std::make_unique<Application>(options);
    }

    // Frames until the end of start-up or a problem panel; false when neither came in ten
    // seconds (a hang) or the app ended.
    static bool RunToEndOrPanel(Application& app) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < deadline) {
            if (!app.Frame()) return false;
            // Checked after a frame has run, so a second call always advances the application at
            // least once before it looks at the panel.
            if (app.LaunchView().IsProblemShown() ||
                app.Procedures().IsCurrent<ProcedureGameMain>())
                return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }
    static std::vector<std::string> PanelTexts(Application& app) {
        std::vector<std::string> texts;
        // Without a root the result is empty, so callers check for that before using front().
        if (auto* root = app.LaunchView().Panel().Root())
            for (auto* text : root->GetComponentsInChildren<engine::Text>())
                texts.push_back(text->GetText());
        return texts;
    }
    static bool Press(Application& app, std::string_view label) {
        auto* root = app.LaunchView().Panel().Root();
        if (root == nullptr) return false;
        for (auto* button : root->GetComponentsInChildren<engine::Button>()) {
            const auto texts = button->GetGameObject().GetComponentsInChildren<engine::Text>();
            // A button is known by its first text only; one without text is skipped before front()
            // is called.
            if (texts.empty() || texts.front()->GetText() != label) continue;
            // Sends down, up and click in the order of a real press. True means that the button
            // was found and sent these events, not that it reacted to them.
            engine::PointerEventData press;
            button->OnPointerDown(press);
            button->OnPointerUp(press);
            button->OnPointerClick(press);
            return true;
        }
        return false;
    }

    testsupport::ScopedTempDir temp_;
};

struct BreakCase {
    const char* name;
    // Matched anywhere in the request path, so an empty string would break every answer.
    std::string part;
    Fault fault;
    // Empty: start-up ends on its own; else the panel says this and "Continue" goes on.
    std::string panelSays;
    // What the log holds either way.
    std::string logged;
    bool themeFetched = false;
};

// Found by GoogleTest through the argument's type; it makes reports show the case name instead of
// raw bytes.
void PrintTo(const BreakCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from BrokenServer.
class BrokenServerAnswers : public BrokenServer, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(BrokenServerAnswers, EndInAPanelWithAWayOnOrAStartOnTheShippedContent) {
    const auto& c = GetParam();
    // Created before the servers and the application, so it also catches what they log while being
    // built.
    engine::ScopedLogCapture log;
    const auto content = StartContent();
    BreakingFront front(*content, c.part, c.fault);
    const auto app = MakeApp(front.BaseUrl());
    ASSERT_TRUE(RunToEndOrPanel(*app)) << "start-up hung";

    if (!c.panelSays.empty()) {
        ASSERT_TRUE(app->LaunchView().IsProblemShown());
        const auto texts = PanelTexts(*app);
        ASSERT_FALSE(texts.empty());
        EXPECT_NE(texts.front().find(c.panelSays), std::string::npos) << texts.front();
        ASSERT_TRUE(Press(*app, "Continue"));
        // If the panel were still up after the first frame, this would return true at once and the
        // check for a hidden panel below would fail.
        ASSERT_TRUE(RunToEndOrPanel(*app));
    }
    // The streamed text is evaluated only when the expectation fails, that is, with a panel
    // showing.
    EXPECT_FALSE(app->LaunchView().IsProblemShown()) << PanelTexts(*app).front();
    EXPECT_TRUE(app->Procedures().IsCurrent<ProcedureGameMain>());
    EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    // The error page is 4096 bytes longer than the file, so this shows that the failure was
    // reported by its status and not by its size.
    EXPECT_FALSE(log.Contains("TooLarge"));
    // Only the stalled case expects the file: its second request gets the whole table. In the
    // others the game starts with no downloaded copy.
    EXPECT_EQ(fs::exists(Player() / "Resources" / kTheme), c.themeFetched);
}

// The last argument turns each case name into part of the test name, so names must be unique and
// use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    StartUp, BrokenServerAnswers,
    ::testing::Values(
        BreakCase{"VersionFileNotFound", "/app/version", Fault::NotFound, "", "HTTP 404"},
        BreakCase{"VersionFileServerError", "/app/version", Fault::ServerError, "", "HTTP 500"},
        BreakCase{"VersionListNotFound", "VersionList.json.gz", Fault::NotFound,
                  "The resource list could not be updated. (", "HTTP 404"},
        BreakCase{"VersionListTruncated", "VersionList.json.gz", Fault::Truncated,
                  "The resource list could not be updated. (", "Transfer"},
        BreakCase{"ResourceNotFound", std::string(kTheme), Fault::NotFound,
                  "(DataTables/Theme.txt: HTTP 404)", "HTTP 404"},
        BreakCase{"ResourceServerError", std::string(kTheme), Fault::ServerError,
                  "(DataTables/Theme.txt: HTTP 500)", "HTTP 500"},
        BreakCase{"ResourceTruncated", std::string(kTheme), Fault::Truncated,
                  "(DataTables/Theme.txt: Transfer", "Transfer"},
        BreakCase{"ResourceWrongHash", std::string(kTheme), Fault::WrongBytes,
                  "(DataTables/Theme.txt: downloaded hash differs", "hash"},
        BreakCase{"ResourceStallsOnceThenComes", std::string(kTheme), Fault::StallOnce, "",
                  "nothing arrived for 1 s", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The server's Theme table has the announced hash but cannot be used: the start ends on the
// shipped one, and once the server is mended the next start fetches the table.
class UnusableServedTable : public BrokenServer,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(UnusableServedTable, StartsOnTheShippedTableAndTheNextStartFetchesItAgain) {
    const std::string shipped = *engine::ReadWholeFile(fs::path(GAME_SHIPPED_DATA_DIR) / kTheme);
    ServeTheme(GetParam());
    {
        // The inner scope ends the first application and its server before the second start, which
        // then finds the same player folder as the first one left it.
        const auto content = StartContent();
        const auto app = MakeApp(content->BaseUrl());
        ASSERT_TRUE(RunToEndOrPanel(*app));
        EXPECT_FALSE(app->LaunchView().IsProblemShown()) << PanelTexts(*app).front();
        EXPECT_TRUE(app->Procedures().IsCurrent<ProcedureGameMain>());
        // The rejected table must not stay in the player's folder.
        EXPECT_FALSE(fs::exists(Player() / "Resources" / kTheme));
    }
    Velmora::scripts::Constant::AppConstant::SetContentServerAddress(
        Velmora::scripts::Constant::AppConstant::DefaultContentServerAddress);
    // The extra newline makes the served text differ from the shipped one, so the comparison at
    // the end can only succeed with a downloaded copy.
    ServeTheme(shipped + "\n");
    const auto content = StartContent();
    const auto app = MakeApp(content->BaseUrl());
    ASSERT_TRUE(RunToEndOrPanel(*app));
    EXPECT_FALSE(app->LaunchView().IsProblemShown()) << PanelTexts(*app).front();
    EXPECT_TRUE(app->Procedures().IsCurrent<ProcedureGameMain>());
    EXPECT_EQ(engine::ReadWholeFile(Player() / "Resources" / kTheme), shipped + "\n");
}

INSTANTIATE_TEST_SUITE_P(StartUp, UnusableServedTable,
                         ::testing::Values("#\tgarbled\n1\tnot enough cells\n", "# Id\tName\n"),
                         [](const auto& info) {
                             // Any index after 0 is named "Empty", so a third value would need a
                             // name of its own, as GoogleTest rejects duplicates.
                             return std::string(info.index == 0 ? "Garbled" : "Empty");
                         });

}  // namespace
