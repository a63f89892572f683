/*
 * Drives the request manager against an HTTP server on the loopback interface and records what the
 * event bus delivers. An answer passes two stages: the main thread queue runs the client's
 * completion, and the bus hands the resulting event to its subscribers on its next update. The
 * tests therefore pump the queue and then the bus until enough events were heard or a deadline
 * passes. The fixture owns the whole chain, and its two subscriptions turn events into text lines
 * that the tests compare.
 */
#include "framework/web/WebRequestManager.h"

#include "engine/async/TaskCanceled.h"
#include "framework/web/WebRequestEvents.h"
#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace GameFramework;
using namespace std::chrono_literals;
using engine::HttpError;

// What the bus delivered, in order: "ok <id> <status> <body> <userdata>" or
// "fail <id> <status> <error>".
struct Heard {
    std::vector<std::string> lines;
    // Whole copies of the failure events, for the fields that the text lines leave out: body,
    // message and user data.
    std::vector<WebRequestFailureEventArgs> failures;
};

class WebRequestManagerTest : public ::testing::Test {
  protected:
    // The body runs after all members are initialised, so the routes and subscriptions below can
    // capture this and reach server and heard.
    WebRequestManagerTest() {
        auto& routes = server.Routes();
        routes.Get("/text", [](const auto&, auto& res) { res.set_content("hello", "text/plain"); });
        routes.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("posted " + req.body, "text/plain");
        });
        routes.Get("/missing", [](const auto&, auto& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        // This reply is held back, which keeps a request open long enough for the time-out,
        // removal and cancellation tests to act on it first.
        routes.Get("/slow", [this](const auto&, auto& res) {
            server.HoldUntilReleased(5s);
            res.set_content("late", "text/plain");
        });
        server.Start();
        // A server stopped before its thread listens would never stop: wait (bounded) for it.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!server.Routes().is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        bus.Subscribe<WebRequestSuccessEventArgs>(
            this, "ok", [this](const void*, const WebRequestSuccessEventArgs& e) {
                // The pointer form of any_cast gives null when the value is not an int, so a
                // request without user data is written with "-" and does not throw inside the
                // handler.
                const int* tag = std::any_cast<int>(&e.UserDataValue);
                heard.lines.push_back("ok " + std::to_string(e.SerialId) + " " +
                                      std::to_string(e.Status) + " " + e.Body + " " +
                                      (tag ? std::to_string(*tag) : "-"));
            });
        bus.Subscribe<WebRequestFailureEventArgs>(
            this, "fail", [this](const void*, const WebRequestFailureEventArgs& e) {
                heard.lines.push_back("fail " + std::to_string(e.SerialId) + " " +
                                      std::to_string(e.Status) + " " +
                                      std::string(engine::ToString(e.Error)));
                heard.failures.push_back(e);
            });
    }

    // Runs frames (queue, then bus) until `count` events were heard; false after ten seconds.
    bool PumpUntil(std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < deadline) {
            queue->RunPending();
            bus.Update();
            // Checked after both steps, so events delivered in this frame count. One frame can
            // deliver several, so more than count lines may be there on return.
            if (heard.lines.size() >= count) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    // Members are destroyed in reverse order, so the server goes last and outlives the client that
    // may still have requests open to it.
    test_support::LoopbackHttpServer server;
    std::shared_ptr<engine::MainThreadQueue> queue = std::make_shared<engine::MainThreadQueue>();
    ReferencePool pool;
    EventBus bus{pool};
    Heard heard;
    // Client before manager: the manager cancels into a live client when it goes.
    std::unique_ptr<engine::HttpClient> client = std::make_unique<engine::HttpClient>(queue);
    WebRequestManager web{*client, bus};
};

struct OutcomeCase {
    const char* name;
    std::string path;  // under the server when it starts with '/', else the whole address
    // With data the request goes out as a POST, without it as a GET; /echo and /text are each
    // routed for just one of the two.
    std::optional<std::string> postData;
    std::string expected;  // with "#" standing for the serial id
};

class WebRequestOutcome : public WebRequestManagerTest,
                          public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(WebRequestOutcome, EachRequestEndsInExactlyOneEventWithItsId) {
    const OutcomeCase& c = GetParam();
    const std::string url = c.path.starts_with('/') ? server.Url(c.path) : c.path;
    const int id = web.AddWebRequest(url, c.postData, 7);
    // The id counts as pending until the answer comes, even for an address that is going to be
    // refused.
    EXPECT_TRUE(web.HasWebRequest(id));
    ASSERT_TRUE(PumpUntil(1));
    std::string expected = c.expected;
    // The id is known only at run time, so it replaces '#' here. In a fresh fixture the first id
    // is 1, and the Get case becomes "ok 1 200 hello 7".
    expected.replace(expected.find('#'), 1, std::to_string(id));
    EXPECT_EQ(heard.lines, std::vector<std::string>{expected});
    EXPECT_FALSE(web.HasWebRequest(id));
    // One more frame would bring out a second event for the same id if one were still waiting.
    queue->RunPending();
    bus.Update();
    EXPECT_EQ(heard.lines.size(), 1u) << "answered once";
}

// A 404 is a failure with the server's status, while the last three cases are refused for their
// address and report status 0. The user data 7 shows up only in the "ok" lines, because the "fail"
// lines do not print it.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebRequestOutcome,
    ::testing::Values(OutcomeCase{"Get", "/text", {}, "ok # 200 hello 7"},
                      OutcomeCase{"Post", "/echo", "a=1&b=2", "ok # 200 posted a=1&b=2 7"},
                      OutcomeCase{"NotFound", "/missing", {}, "fail # 404 Status"},
                      OutcomeCase{"FileScheme", "file:///etc/hostname", {}, "fail # 0 InvalidUrl"},
                      OutcomeCase{"ScriptScheme", "javascript:alert(1)", {}, "fail # 0 InvalidUrl"},
                      OutcomeCase{"Empty", "", {}, "fail # 0 InvalidUrl"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebRequestManagerTest, FailureCarriesTheServersBodyUserDataAndAMessage) {
    web.AddWebRequest(server.Url("/missing"), {}, std::string("mine"));
    ASSERT_TRUE(PumpUntil(1));
    ASSERT_EQ(heard.failures.size(), 1u);
    EXPECT_EQ(heard.failures[0].Body, "not here");
    EXPECT_FALSE(heard.failures[0].ErrorMessage.empty());
    EXPECT_EQ(std::any_cast<std::string>(heard.failures[0].UserDataValue), "mine");
}

TEST_F(WebRequestManagerTest, TheTimeOutSettingEndsAHangingRequest) {
    EXPECT_EQ(web.Timeout(), WebRequestManager::kDefaultTimeout);
    // A zero time-out is refused with an exception and not taken to mean "no limit".
    EXPECT_THROW(web.SetTimeout(0ms), std::invalid_argument);
    // 200 ms is far below the hold of the slow route and the ten seconds of PumpUntil, so the
    // time-out is what ends the request.
    web.SetTimeout(200ms);
    const int id = web.AddWebRequest(server.Url("/slow"));
    ASSERT_TRUE(PumpUntil(1));
    EXPECT_EQ(heard.lines[0], "fail " + std::to_string(id) + " 0 Timeout");
}

TEST_F(WebRequestManagerTest, NothingIsHeardInsideTheCallAndIdsAreSerial) {
    std::vector<std::string> callbacks;
    WebRequestCallbacks hooks{
        [&](const WebRequestResult& r, const UserData&) { callbacks.push_back("ok " + r.Body); },
        [&](const WebRequestResult& r, const UserData&) {
            callbacks.push_back("fail " + std::to_string(r.Status));
        }};
    const int first = web.AddWebRequest(server.Url("/text"), {}, {}, hooks);
    const int second = web.AddWebRequest("ftp://example.invalid/x", {}, {}, hooks);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    // Neither a callback nor a bus event is seen before a frame is pumped, even for the refused
    // ftp address. A caller can thus store the returned id before any answer refers to it.
    EXPECT_TRUE(callbacks.empty());
    EXPECT_EQ(bus.QueuedCount(), 0u);
    EXPECT_EQ(web.WebRequestCount(), 2u);
    // This waits for bus events, yet the callbacks are checked right after it, so a request's
    // callback must have run by the time its event is delivered.
    ASSERT_TRUE(PumpUntil(2));
    // The two answers may come in either order, so the list is sorted first; "fail 0" sorts before
    // "ok hello".
    std::sort(callbacks.begin(), callbacks.end());
    EXPECT_EQ(callbacks, (std::vector<std::string>{"fail 0", "ok hello"}));
}

TEST_F(WebRequestManagerTest, ARemovedRequestIsNeverAnswered) {
    const int slow = web.AddWebRequest(server.Url("/slow"));
    const int text = web.AddWebRequest(server.Url("/text"));
    EXPECT_TRUE(web.RemoveWebRequest(slow));
    // Removing the same id twice and removing an id that was never given out both return false
    // without an error.
    EXPECT_FALSE(web.RemoveWebRequest(slow));
    EXPECT_FALSE(web.RemoveWebRequest(999));
    ASSERT_TRUE(PumpUntil(1));
    // Let the cancelled one's completion come through too: it must stay silent.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (client->PendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        queue->RunPending();
        std::this_thread::sleep_for(1ms);
    }
    queue->RunPending();
    bus.Update();
    // The whole list is compared, so a line for the removed request would show. The "-" is there
    // because this request had no user data.
    EXPECT_EQ(heard.lines, std::vector<std::string>{"ok " + std::to_string(text) + " 200 hello -"});
}

TEST_F(WebRequestManagerTest, TheTaskFormGivesTheResultOrIsCancelledByItsToken) {
    auto ok = web.AddWebRequestAsync(server.Url("/text"));
    auto refused = web.AddWebRequestAsync("data:text/plain,hi");
    engine::CancellationSource stop;
    auto cancelled = web.AddWebRequestAsync(server.Url("/slow"), {}, stop.Token());
    // Cancelling completes the task at once, with no frame pumped, and takes its request off the
    // count, which leaves the other two.
    stop.Cancel();
    EXPECT_TRUE(cancelled.IsCompleted());
    EXPECT_THROW(cancelled.GetResult(), engine::TaskCanceled);
    EXPECT_EQ(web.WebRequestCount(), 2u);
    ASSERT_TRUE(PumpUntil(2));
    ASSERT_TRUE(ok.IsCompleted());
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_EQ(ok.GetResult().Body, "hello");
    // A refused address is an ordinary result with Error set; it is cancellation that makes
    // GetResult throw.
    EXPECT_EQ(refused.GetResult().Error, HttpError::InvalidUrl);
}

}  // namespace
