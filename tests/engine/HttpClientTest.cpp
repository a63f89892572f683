/*
 * Drives the HTTP client against a server on the loopback interface whose routes answer well,
 * fail, stall, redirect or break off. The client hands its answers to a queue, and a callback runs
 * only when some thread drains that queue, so the tests start a request, drain until a Recorder
 * holds the result, and then look at it. Fetch wraps these steps for a plain GET. The remaining
 * tests watch what lies between them: what is queued, what a cancellation or the client's
 * destruction does, and how awaited requests complete while a frame loop is stepped.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/TaskCanceled.h"
#include "engine/io/AtomicFile.h"
#include "support/LoopbackHttpServer.h"
#include "support/ManualFrameLoop.h"
#include "support/ScopedTempDir.h"

using namespace std::chrono_literals;
using engine::HttpError;
using engine::HttpOptions;
using engine::HttpProgress;
using engine::HttpResult;
namespace fs = std::filesystem;

namespace {

// 512 KiB is eight times the 64 KiB cap the tests set, and 32 of the 16 KiB pieces that the
// streaming routes send.
constexpr std::size_t kFileSize = 512 * 1024;

// Gives the same bytes for the same size, so a test can rebuild what the server sent. The i / 1024
// term moves the letters on by one each KiB: byte 0 is 'a', byte 1 is 'h', and byte 1024 is (7168
// + 1) % 26 = 19, a 't'.
std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>('a' + (i * 7 + i / 1024) % 26);
    return bytes;
}

// Collects what a request's callbacks were given, in the order they ran.
struct Recorder {
    std::vector<HttpResult> results;
    std::vector<HttpProgress> progress;
    std::vector<std::string> order;
    // Filled on completion only, so it holds one entry per answered request however many progress
    // reports came before.
    std::vector<std::thread::id> threads;

    // The lambdas keep a pointer to this recorder, so it must stay in place and alive for as long
    // as the queue may still run them. There is no lock: the callbacks run on the draining thread,
    // and the tests read the lists after draining.
    engine::HttpCallbacks Callbacks() {
        return {[this](HttpResult result) {
                    order.push_back("complete");
                    threads.push_back(std::this_thread::get_id());
                    results.push_back(std::move(result));
                },
                [this](const HttpProgress& p) {
                    order.push_back("progress");
                    progress.push_back(p);
                }};
    }
};

void AddRoutes(test_support::LoopbackHttpServer& server) {
    auto& routes = server.Routes();
    routes.Get("/text", [](const auto&, auto& res) { res.set_content("hello", "text/plain"); });
    // Joins the content type and the body with a bar, so that one comparison checks both.
    routes.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    routes.Get("/missing", [](const auto&, auto& res) {
        res.status = 404;
        res.set_content("not here", "text/plain");
    });
    routes.Get("/slow", [&server](const auto&, auto& res) {
        // The two seconds are well beyond the 300 ms timeout that the failure test sets for this
        // route.
        server.HoldUntilReleased(2s);
        res.set_content("late", "text/plain");
    });
    routes.Get("/file", [](const auto&, auto& res) {
        res.set_content(Pattern(kFileSize), "application/octet-stream");
    });
    // No announced size: only counting what arrives can stop it.
    routes.Get("/stream", [](const auto&, httplib::Response& res) {
        res.set_chunked_content_provider("application/octet-stream",
                                         [](std::size_t offset, httplib::DataSink& sink) {
                                             // The offset counts the bytes already sent. After 32
                                             // pieces it reaches 512 KiB, and done() ends the
                                             // chunked body properly, so an uncapped reader would
                                             // see a complete response.
                                             if (offset >= kFileSize) {
                                                 sink.done();
                                                 return true;
                                             }
                                             const std::string piece = Pattern(16 * 1024);
                                             sink.write(piece.data(), piece.size());
                                             return true;
                                         });
    });
    // Announces more than it sends, then hangs up.
    routes.Get("/truncated", [](const auto&, httplib::Response& res) {
        res.set_content_provider(kFileSize, "application/octet-stream",
                                 [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     // Returning false abandons the response after 16 pieces, 256
                                     // KiB of the 512 announced. The headers have gone out by
                                     // then, which is why the client reports status 200 along with
                                     // a transfer error.
                                     if (offset >= kFileSize / 2) return false;
                                     const std::string piece = Pattern(16 * 1024);
                                     sink.write(piece.data(), piece.size());
                                     return true;
                                 });
    });
    routes.Get("/redirect", [](const auto&, auto& res) { res.set_redirect("/text"); });
    // The address asked for is a web address and only the redirect's target is not, so the scheme
    // rule has to hold for each hop and not just for the first URL.
    routes.Get("/redirect-to-file",
               [](const auto&, auto& res) { res.set_redirect("file:///etc/hostname"); });
}

// A loopback port that nothing listens on: bound, never listened on, then closed.
int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so sin_port stays 0 and bind picks a free port. getsockname then writes the chosen
    // port back into the same structure.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    // The port is stored in network byte order. On a little-endian machine port 8080 (0x1F90)
    // would otherwise read as 36895 (0x901F).
    return ntohs(address.sin_port);
}

class HttpClientTest : public ::testing::Test {
  protected:
    HttpClientTest() {
        // The routes are in place before the server starts, so no request can meet a half-filled
        // table.
        AddRoutes(server);
        server.Start();
    }

    // Drains the queue on this thread until `done` holds; false after ten seconds.
    bool DrainUntil(const std::function<bool()>& done) {
        // A steady clock keeps the limit right even if the wall clock is changed during the test.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < deadline) {
            // Draining comes before the check because the conditions depend on callbacks having
            // run. The short sleep below leaves the workers time to post more.
            queue->RunPending();
            if (done()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    // Runs one GET to its end and returns its result. It uses EXPECT because ASSERT cannot be used
    // in a function that returns a value; on a timeout the failure is recorded and a default
    // result is returned.
    HttpResult Fetch(const std::string& path, HttpOptions options = {}) {
        Recorder recorder;
        client->Get(server.Url(path), recorder.Callbacks(), std::move(options));
        EXPECT_TRUE(DrainUntil([&] { return !recorder.results.empty(); })) << path;
        return recorder.results.empty() ? HttpResult{} : recorder.results.front();
    }

    // Lists everything in the folder, so a temporary file left beside a download shows up as an
    // extra name. The directory's order is unspecified, so compare against a single name or sort
    // first.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    test_support::LoopbackHttpServer server;
    std::shared_ptr<engine::MainThreadQueue> queue = std::make_shared<engine::MainThreadQueue>();
    testsupport::ScopedTempDir dir{"http"};
    // Last, so it goes first: its in-flight requests end before the server does.
    std::unique_ptr<engine::HttpClient> client = std::make_unique<engine::HttpClient>(queue);
};

TEST_F(HttpClientTest, GetAndPostCarryTheirBodiesAndRedirectsAreFollowed) {
    const HttpResult text = Fetch("/text");
    EXPECT_TRUE(text.Ok()) << text.errorMessage;
    EXPECT_EQ(text.status, 200);
    EXPECT_EQ(text.body, "hello");
    // The body of /text can only come back here if the client went on to the redirect's target.
    EXPECT_EQ(Fetch("/redirect").body, "hello");

    Recorder recorder;
    client->Post(server.Url("/echo"), R"({"a":1})", "application/json", recorder.Callbacks());
    ASSERT_TRUE(DrainUntil([&] { return !recorder.results.empty(); }));
    EXPECT_EQ(recorder.results[0].body, R"(application/json|{"a":1})");
}

TEST_F(HttpClientTest, ResultsArriveOnlyWhenTheQueueIsDrainedAfterTheCallReturned) {
    Recorder recorder;
    const auto first = client->Get(server.Url("/text"), recorder.Callbacks());
    const auto rejected = client->Get("file:///etc/hostname", recorder.Callbacks());
    EXPECT_EQ(rejected, first + 1) << "ids are serial";
    EXPECT_TRUE(recorder.results.empty()) << "not even a refusal is answered inside the call";
    // Wait, without draining, until answers are queued: they stay there.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // Watches the queue's own count, since calling RunPending here would deliver the answers.
    // Progress reports may be queued as well, hence the check for at least two.
    while (queue->PendingCount() < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    ASSERT_GE(queue->PendingCount(), 2u);
    EXPECT_TRUE(recorder.results.empty());
    // A request counts as pending until its answer is delivered, not merely until its transfer is
    // over. The count falls to 0 only after the drain below.
    EXPECT_EQ(client->PendingCount(), 2u);

    ASSERT_TRUE(DrainUntil([&] { return recorder.results.size() == 2; }));
    EXPECT_EQ(client->PendingCount(), 0u);
    // The two answers may arrive in either order, so they are told apart by id.
    for (const HttpResult& result : recorder.results) {
        if (result.id == first) {
            EXPECT_EQ(result.body, "hello");
        } else {
            EXPECT_EQ(result.id, rejected);
            EXPECT_EQ(result.error, HttpError::InvalidUrl);
        }
    }
}

TEST_F(HttpClientTest, CallbacksRunOnTheThreadThatDrainsTheQueue) {
    Recorder recorder;
    client->Download(server.Url("/file"), dir.Path() / "file.bin", recorder.Callbacks());
    std::thread::id drainer;
    // This thread drains the queue while the main thread only waits. drainer and the recorder are
    // read after join(), so the two threads never touch them at the same time.
    std::thread thread([&] {
        drainer = std::this_thread::get_id();
        DrainUntil([&] { return !recorder.results.empty(); });
    });
    thread.join();
    ASSERT_EQ(recorder.threads.size(), 1u);
    EXPECT_EQ(recorder.threads[0], drainer);
    EXPECT_NE(drainer, std::this_thread::get_id());
}

TEST_F(HttpClientTest, FailuresCarryTheirKindAndTheServersStatus) {
    struct Case {
        std::string path;
        HttpOptions options;
        HttpError error;
        // 0 where no response came in time, 200 where the headers arrived before the body failed,
        // and 302 where the redirect itself was the last answer.
        long status;
    };
    HttpOptions quick;
    quick.timeout = 300ms;
    HttpOptions capped;
    capped.maxResponseBytes = 64 * 1024;
    const std::vector<Case> cases = {
        {"/missing", {}, HttpError::Status, 404},
        {"/slow", quick, HttpError::Timeout, 0},
        {"/file", capped, HttpError::TooLarge, 200},
        {"/stream", capped, HttpError::TooLarge, 200},
        {"/truncated", {}, HttpError::Transfer, 200},
        {"/redirect-to-file", {}, HttpError::InvalidUrl, 302},
    };
    for (const Case& c : cases) {
        const HttpResult result = Fetch(c.path, c.options);
        EXPECT_EQ(result.error, c.error) << c.path << ": " << result.errorMessage;
        EXPECT_EQ(result.status, c.status) << c.path;
        EXPECT_FALSE(result.Ok()) << c.path;
    }
    EXPECT_EQ(Fetch("/missing").body, "not here") << "an error status keeps what was said";
    // The count must not run past the cap, even by part of the piece that crossed it.
    EXPECT_LE(Fetch("/stream", capped).bytesReceived, 64u * 1024);

    Recorder recorder;
    client->Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/text", recorder.Callbacks());
    ASSERT_TRUE(DrainUntil([&] { return !recorder.results.empty(); }));
    EXPECT_EQ(recorder.results[0].error, HttpError::Connect);
}

TEST_F(HttpClientTest, OnlyWebAddressesAreFetched) {
    // Besides other schemes, the list holds an empty string, an address with no scheme and a
    // scheme with no host. Each must be answered through the queue like any other failure.
    for (const std::string url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "javascript:1", "",
                                  "127.0.0.1/text", "http://", "gopher://127.0.0.1/"}) {
        Recorder recorder;
        client->Get(url, recorder.Callbacks());
        ASSERT_TRUE(DrainUntil([&] { return !recorder.results.empty(); })) << url;
        EXPECT_EQ(recorder.results[0].error, HttpError::InvalidUrl) << url;
    }
    std::string upper = server.Url("/text");
    // URL schemes ignore case, so only the first four characters change and the request must still
    // succeed.
    upper.replace(0, 4, "HTTP");
    Recorder recorder;
    client->Get(upper, recorder.Callbacks());
    ASSERT_TRUE(DrainUntil([&] { return !recorder.results.empty(); }));
    EXPECT_TRUE(recorder.results[0].Ok()) << recorder.results[0].errorMessage;
}

TEST_F(HttpClientTest, ProgressGrowsInOrderAndEndsOnTheWholeBeforeCompletion) {
    Recorder recorder;
    client->Download(server.Url("/file"), dir.Path() / "file.bin", recorder.Callbacks());
    ASSERT_TRUE(DrainUntil([&] { return !recorder.results.empty(); }));
    ASSERT_FALSE(recorder.progress.empty());
    for (std::size_t i = 1; i < recorder.progress.size(); ++i)
        EXPECT_GT(recorder.progress[i].received, recorder.progress[i - 1].received);
    for (const HttpProgress& p : recorder.progress)
        EXPECT_EQ(p.total, kFileSize);
    EXPECT_EQ(recorder.progress.back().received, kFileSize);
    EXPECT_EQ(recorder.order.back(), "complete");
    // With exactly one completion, and that one last in the list, every progress report must have
    // come before it.
    EXPECT_EQ(std::count(recorder.order.begin(), recorder.order.end(), "complete"), 1);
}

TEST_F(HttpClientTest, ADownloadAppearsUnderItsNameOnlyWhenAllOfItArrived) {
    const fs::path target = dir.Path() / "pack.bin";
    Recorder recorder;
    client->Download(server.Url("/file"), target, recorder.Callbacks());
    ASSERT_TRUE(DrainUntil([&] { return !recorder.results.empty(); }));
    ASSERT_TRUE(recorder.results[0].Ok()) << recorder.results[0].errorMessage;
    EXPECT_EQ(recorder.results[0].file, target);
    EXPECT_TRUE(recorder.results[0].body.empty());
    EXPECT_EQ(engine::ReadWholeFile(target), Pattern(kFileSize));
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"pack.bin"});

    // Puts known content under the target name, so that a failed download which replaced, emptied
    // or removed the file would be noticed.
    ASSERT_TRUE(engine::WriteFileAtomically(target, "old"));
    HttpOptions capped;
    capped.maxResponseBytes = 64 * 1024;
    // Three ways to fail: the body breaks off, an error status brings a body that is not the file,
    // and the size passes the cap partway through.
    for (const auto& [path, options] : std::vector<std::pair<std::string, HttpOptions>>{
             {"/truncated", {}}, {"/missing", {}}, {"/stream", capped}}) {
        Recorder failed;
        client->Download(server.Url(path), target, failed.Callbacks(), options);
        ASSERT_TRUE(DrainUntil([&] { return !failed.results.empty(); })) << path;
        EXPECT_FALSE(failed.results[0].Ok()) << path;
        EXPECT_FALSE(failed.results[0].file.has_value()) << path;
        EXPECT_EQ(engine::ReadWholeFile(target), "old") << path;
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"pack.bin"}) << path;
    }
}

TEST_F(HttpClientTest, CancelEndsARequestOnceWithCanceled) {
    // One worker: the follow-up request runs only after the cancelled one has wound down,
    // so any late answer of the cancelled one would be in the queue before its result.
    client = std::make_unique<engine::HttpClient>(queue, 1);
    Recorder slow;
    const auto id = client->Get(server.Url("/slow"), slow.Callbacks());
    EXPECT_TRUE(client->Cancel(id));
    // The request is already cancelled, though its answer has not been delivered yet, so a second
    // call must report false. The next line asks for an id that was never given out.
    EXPECT_FALSE(client->Cancel(id));
    EXPECT_FALSE(client->Cancel(id + 100));
    EXPECT_TRUE(slow.results.empty()) << "the cancellation is answered from the queue";
    Recorder after;
    client->Get(server.Url("/text"), after.Callbacks());
    ASSERT_TRUE(DrainUntil([&] { return !after.results.empty(); }));
    ASSERT_EQ(slow.results.size(), 1u);
    EXPECT_EQ(slow.results[0].error, HttpError::Canceled);
    EXPECT_EQ(slow.results[0].id, id);
    EXPECT_TRUE(after.results[0].Ok());
    EXPECT_FALSE(client->Cancel(after.results[0].id)) << "an answered request cannot be cancelled";
}

TEST_F(HttpClientTest, DestroyingTheClientStopsItsRequestsAndDropsTheirAnswers) {
    Recorder recorder;
    client->Get(server.Url("/slow"), recorder.Callbacks());
    client->Get(server.Url("/text"), recorder.Callbacks());
    // The fixture still holds the queue, so draining it afterwards is valid and would run any
    // callback the client had left behind.
    client.reset();
    queue->RunPending();
    EXPECT_TRUE(recorder.results.empty());
}

TEST_F(HttpClientTest, AwaitedRequestsGiveTheirResultAndFollowTheirToken) {
    test_support::ManualFrameLoop frames;
    // Declared after the loop whose queue it uses, so it is destroyed first.
    engine::HttpClient loopClient(frames.loop.Queue());
    // Each round steps the loop, which delivers queued answers, then sleeps to give the network
    // real time. 10000 rounds of at least 1 ms bound the wait at roughly ten seconds or more.
    auto stepUntil = [&](auto& task) {
        for (int i = 0; i < 10000 && !task.IsCompleted(); ++i) {
            frames.Step(1ms);
            std::this_thread::sleep_for(1ms);
        }
        return task.IsCompleted();
    };
    auto text = loopClient.GetAsync(server.Url("/text"));
    ASSERT_TRUE(stepUntil(text));
    EXPECT_EQ(text.GetResult().body, "hello");

    auto missing = loopClient.DownloadAsync(server.Url("/missing"), dir.Path() / "x.bin");
    ASSERT_TRUE(stepUntil(missing));
    EXPECT_EQ(missing.GetResult().status, 404) << "an error is a result, not an exception";

    engine::CancellationSource source;
    auto slow = loopClient.GetAsync(server.Url("/slow"), {}, source.Token());
    source.Cancel();
    // No frame has been stepped since Cancel(), so the task must complete within that call. The
    // step further down lets the client's own queued answer through, which brings its pending
    // count to 0.
    ASSERT_TRUE(slow.IsCompleted());
    EXPECT_THROW(slow.GetResult(), engine::TaskCanceled);
    frames.Step(1ms);
    EXPECT_EQ(loopClient.PendingCount(), 0u) << "the request itself was cancelled too";
}

}  // namespace
