/*
 * Runs DownloadManager against an HTTP server on the loopback address and checks the events, the
 * callbacks and the files left on disk. Requests are served away from the test's own thread, and
 * their results come back through the main-thread queue and then the event bus, so a test has to
 * pump both until the expected number of downloads has ended. Subscribers turn the records into
 * short lines of text, which the tests compare in order. Two rules run through the tests: a file
 * appears under the root folder only when its download succeeds, and a refused request never
 * reaches the server.
 */
#include "framework/download/DownloadManager.h"

#include "framework/download/DownloadEvents.h"
#include "framework/download/DownloadPath.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace GameFramework;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// 300 KiB, or 307200 bytes.
constexpr std::size_t kFileSize = 300 * 1024;

// Makes a body in which lost or shifted data shows up. i * 13 modulo 26 swings between 0 and 13,
// and i / 997 moves the letters on by one every 997 bytes: byte 0 is 'a', byte 1 is 'n', byte 997
// is 'o'. The pattern repeats only after 997 * 26 = 25922 bytes.
std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>('a' + (i * 13 + i / 997) % 26);
    return bytes;
}

// A file that cannot be opened reads as an empty string, so comparing with known content also
// proves that the file exists.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DownloadManagerTest : public ::testing::Test {
  protected:
    DownloadManagerTest() {
        auto& routes = server.Routes();
        routes.Get("/file", [this](const auto&, auto& res) {
            ++served;
            res.set_content(Pattern(kFileSize), "application/octet-stream");
        });
        routes.Get("/missing", [this](const auto&, auto& res) {
            ++served;
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        // Announces the whole file, sends half, hangs up.
        routes.Get("/truncated", [this](const auto&, httplib::Response& res) {
            ++served;
            // The length announced is 307200 bytes, but the provider gives up once the offset
            // reaches 153600. In pieces of 16384 bytes that happens after ten of them, at 163840.
            // Returning false breaks off the response, so the client has seen status 200 and still
            // lacks part of the body.
            res.set_content_provider(kFileSize, "application/octet-stream",
                                     [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (offset >= kFileSize / 2) return false;
                                         const std::string piece = Pattern(16 * 1024);
                                         sink.write(piece.data(), piece.size());
                                         return true;
                                     });
        });
        routes.Get("/slow", [this](const auto&, auto& res) {
            ++served;
            // Keeps the response back until it is released or five seconds have passed, which
            // leaves time to remove the download while it is under way.
            server.HoldUntilReleased(5s);
            res.set_content("late", "text/plain");
        });
        server.Start();
        // A server stopped before its thread listens would never stop: wait (bounded) for it.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!server.Routes().is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        // FilesUnder walks this folder, and its iterator throws on a missing one, so it has to
        // exist even in tests where nothing is saved.
        fs::create_directories(root());
        Listen<DownloadStartEventArgs>("start", [](const auto&) { return std::string(); });
        Listen<DownloadUpdateEventArgs>("update", [this](const DownloadUpdateEventArgs& e) {
            // Listen calls this for every update, before it drops repeated lines, so these two
            // lists hold all the progress steps while heard may show a single "update 1".
            received.push_back(e.CurrentLength);
            totals.push_back(e.TotalLength);
            return std::string();
        });
        Listen<DownloadSuccessEventArgs>("success", [](const DownloadSuccessEventArgs& e) {
            return " " + std::to_string(e.CurrentLength);
        });
        Listen<DownloadFailureEventArgs>("failure", [](const DownloadFailureEventArgs& e) {
            return " " + std::to_string(e.Status) + " " + std::string(engine::ToString(e.Error));
        });
    }

    // Records "<kind> <id><detail>" for every record of type T; updates only once in a row.
    template <class T>
    void Listen(const std::string& kind, std::function<std::string(const T&)> detail) {
        // The detail is worked out first and the repeat test comes after it. A dropped update adds
        // nothing to paths either, so heard and paths stay the same length.
        bus.Subscribe<T>(this, kind, [this, kind, detail](const void*, const T& e) {
            const std::string line = kind + " " + std::to_string(e.SerialId) + detail(e);
            if (kind == "update" && !heard.empty() && heard.back() == line) return;
            heard.push_back(line);
            paths.push_back(e.DownloadPath);
            if (kind == "success" || kind == "failure") ++ended;
        });
    }

    // The count is the total since the test began, not since this call. The queue runs before the
    // bus so that a result and its record can be handled in the same round. False means that ten
    // seconds went by first.
    bool PumpUntilEnded(int count) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < deadline) {
            queue->RunPending();
            bus.Update();
            if (ended >= count) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    fs::path root() const { return dir.Path() / "downloads"; }
    std::vector<fs::path> FilesUnder(const fs::path& folder) const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) files.push_back(entry.path());
        return files;
    }

    testsupport::ScopedTempDir dir{"download"};
    test_support::LoopbackHttpServer server;
    // Atomic because the route handlers raise it on the server's threads while the test reads it
    // on its own.
    std::atomic<int> served{0};
    std::shared_ptr<engine::MainThreadQueue> queue = std::make_shared<engine::MainThreadQueue>();
    ReferencePool pool;
    EventBus bus{pool};
    std::vector<std::string> heard;
    std::vector<std::string> paths;
    std::vector<std::uint64_t> received;
    // An entry is empty when the record gave no total length.
    std::vector<std::optional<std::uint64_t>> totals;
    int ended = 0;
    std::unique_ptr<engine::HttpClient> client = std::make_unique<engine::HttpClient>(queue);
    // Declared last, so it is built after the client, bus, queue and folder it is given and is
    // destroyed before them. root() reads dir, which therefore has to come earlier in the class.
    DownloadManager downloads{*client, bus, *queue, root()};
};

TEST_F(DownloadManagerTest, SuccessIsHeardAsStartRisingProgressThenTheWholeFile) {
    std::vector<std::string> hooks;
    DownloadCallbacks callbacks;
    callbacks.Success = [&](const DownloadResult& r, const UserData& data) {
        hooks.push_back("ok " + std::to_string(r.Length) + " " + std::any_cast<std::string>(data));
    };
    // The tag is wrapped in std::string because the callback casts to exactly that type; a bare
    // literal would be stored as a const char* and the cast would throw.
    const int id = downloads.AddDownload("packs/theme_4/pack.bin", server.Url("/file"),
                                         std::string("tag"), callbacks);
    EXPECT_EQ(id, 1);
    EXPECT_TRUE(downloads.HasDownload(id));
    EXPECT_EQ(bus.QueuedCount(), 0u) << "nothing is heard inside the call";
    ASSERT_TRUE(PumpUntilEnded(1));

    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard.front(), "start 1");
    EXPECT_EQ(heard.back(), "success 1 " + std::to_string(kFileSize));
    // Skips the first and the last line, checked above. rfind with position 0 can match only at
    // the start, so it works as a prefix test.
    for (std::size_t i = 1; i + 1 < heard.size(); ++i)
        EXPECT_EQ(heard[i].rfind("update 1", 0), 0u) << heard[i];
    ASSERT_FALSE(received.empty());
    EXPECT_TRUE(std::is_sorted(received.begin(), received.end()));
    EXPECT_EQ(received.back(), kFileSize);
    // An unknown total passes; a known one must be the full size.
    for (const auto& total : totals)
        EXPECT_EQ(total.value_or(kFileSize), kFileSize);
    EXPECT_EQ(hooks, std::vector<std::string>{"ok " + std::to_string(kFileSize) + " tag"});

    const fs::path file = root() / "packs" / "theme_4" / "pack.bin";
    EXPECT_EQ(paths.back(), file.string());
    EXPECT_EQ(ReadFile(file), Pattern(kFileSize));
    // Comparing the whole list of files also catches a leftover under any other name.
    EXPECT_EQ(FilesUnder(root()), std::vector<fs::path>{file}) << "no temporary file is left";
    EXPECT_FALSE(downloads.HasDownload(id));
}

struct FailureCase {
    const char* name;
    const char* route;
    std::string expected;
};

class DownloadFailure : public DownloadManagerTest,
                        public ::testing::WithParamInterface<FailureCase> {};

// Each route is tried twice, once over a file that is already there and once for a new name, with
// ids 1 and 2. The two may fail in either order, so the lines are searched for instead of being
// compared by position.
TEST_P(DownloadFailure, LeavesAnExistingFileAsItWasAndAddsNone) {
    const fs::path file = root() / "old.bin";
    std::ofstream(file, std::ios::binary) << "previous";
    downloads.AddDownload("old.bin", server.Url(GetParam().route));
    downloads.AddDownload("new.bin", server.Url(GetParam().route));
    ASSERT_TRUE(PumpUntilEnded(2));
    EXPECT_EQ(heard.front(), "start 1");
    EXPECT_NE(std::find(heard.begin(), heard.end(), "failure 1" + GetParam().expected),
              heard.end());
    EXPECT_NE(std::find(heard.begin(), heard.end(), "failure 2" + GetParam().expected),
              heard.end());
    EXPECT_EQ(ReadFile(file), "previous");
    EXPECT_EQ(FilesUnder(root()), std::vector<fs::path>{file});
}

// The expected text is the detail that Listen adds after the id: the HTTP status, then the error.
// The cut-off transfer keeps its 200, so the error alone tells it from a success.
INSTANTIATE_TEST_SUITE_P(Cases, DownloadFailure,
                         ::testing::Values(FailureCase{"NotFound", "/missing", " 404 Status"},
                                           FailureCase{"CutShort", "/truncated", " 200 Transfer"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DownloadManagerTest, APathLeavingTheRootOrABadAddressIsRefusedWithoutARequest) {
    const fs::path outside = dir.Path() / "outside.bin";
    // Spelling counts, not just the place a path leads to: "./x.bin" and "a//x.bin" would stay
    // inside the root and are refused all the same. An empty path, a trailing slash and the root
    // itself name no file.
    const std::vector<std::string> refusedPaths = {
        "../outside.bin",
        "a/../../outside.bin",
        "./x.bin",
        "a//x.bin",
        "a\\..\\..\\x.bin",
        "",
        "a/",
        outside.string(),
        (root() / ".." / "outside.bin").string(),
        (root() / "a" / ".." / ".." / "outside.bin").string(),
        root().string(),
    };
    for (const std::string& path : refusedPaths)
        downloads.AddDownload(path, server.Url("/file"));
    // The path is good in these two, so the refusal has to come from the address, which is neither
    // http nor https.
    downloads.AddDownload("ok.bin", "file:///etc/hostname");
    downloads.AddDownload("ok.bin", "ftp://127.0.0.1/x");
    const int count = static_cast<int>(refusedPaths.size()) + 2;
    EXPECT_EQ(bus.QueuedCount(), 0u);
    ASSERT_TRUE(PumpUntilEnded(count));

    ASSERT_EQ(heard.size(), static_cast<std::size_t>(count)) << "no start, no progress";
    // Refused downloads use up ids too and are heard in the order of the calls. With eleven paths,
    // i = 0 gives "failure 1 0 File" and i = 11 gives "failure 12 0 InvalidUrl". The status is 0
    // because there was no response.
    for (int i = 0; i < count; ++i) {
        const bool badAddress = i >= count - 2;
        EXPECT_EQ(heard[i],
                  "failure " + std::to_string(i + 1) + (badAddress ? " 0 InvalidUrl" : " 0 File"))
            << (badAddress ? "address" : refusedPaths[i]);
    }
    EXPECT_EQ(served, 0);
    EXPECT_FALSE(fs::exists(outside));
    // Walks the whole temporary folder, not just the root, so a file written beside the root would
    // be found as well.
    EXPECT_TRUE(FilesUnder(dir.Path()).empty());
}

TEST_F(DownloadManagerTest, AnAbsolutePathInsideTheRootIsAccepted) {
    // The folder "sub" does not exist yet; the download has to create it.
    const fs::path file = root() / "sub" / "in.bin";
    downloads.AddDownload(file.string(), server.Url("/file"));
    ASSERT_TRUE(PumpUntilEnded(1));
    EXPECT_EQ(heard.back(), "success 1 " + std::to_string(kFileSize));
    EXPECT_EQ(ReadFile(file).size(), kFileSize);
}

TEST(DownloadPathTest, MapsOnlyPathsThatStayInTheRoot) {
    const fs::path root = "/srv/game/rw";
    EXPECT_EQ(ResolveDownloadPath("a/b.bin", root), root / "a" / "b.bin");
    EXPECT_EQ(ResolveDownloadPath("/srv/game/rw/a/b.bin", root), root / "a" / "b.bin");
    EXPECT_EQ(ResolveDownloadPath("/srv/game/rw/a/b.bin", "/srv/game/rw/"), root / "a" / "b.bin");
    // "/srv/game/rwx" begins with the same characters as the root but is a sibling folder, so
    // whole path parts must be compared, not text. "/srv/game/rw/../rw/b.bin" leads back inside
    // and is refused for its "..".
    for (const char* bad : {"/srv/game/rwx/b.bin", "/srv/game/b.bin", "/srv/game/rw/../rw/b.bin",
                            "/srv/game/rw/./b.bin", "/srv/game/rw", "../b.bin", "a/.."})
        EXPECT_FALSE(ResolveDownloadPath(bad, root)) << bad;
    EXPECT_FALSE(ResolveDownloadPath("b.bin", ""));
}

TEST_F(DownloadManagerTest, ARemovedDownloadIsNotHeardAgainAndLeavesNoFile) {
    const int slow = downloads.AddDownload("slow.bin", server.Url("/slow"));
    // Removed before anything is pumped, so not even its start may be heard. The second call
    // answers false because the id is already forgotten.
    EXPECT_TRUE(downloads.RemoveDownload(slow));
    EXPECT_FALSE(downloads.RemoveDownload(slow));
    const int kept = downloads.AddDownload("kept.bin", server.Url("/file"));
    ASSERT_TRUE(PumpUntilEnded(1));
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // The kept download may end while the client still holds the cancelled request. Pumping until
    // nothing is pending gives a late answer its chance to show up before the lines are checked.
    while (client->PendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        queue->RunPending();
        std::this_thread::sleep_for(1ms);
    }
    queue->RunPending();
    bus.Update();
    // The removed id is 1, so this looks for " 1". The kept download's lines cannot match by
    // accident: its id is 2 and its size, 307200, starts with a 3.
    for (const std::string& line : heard)
        EXPECT_EQ(line.find(" " + std::to_string(slow)), std::string::npos) << line;
    EXPECT_EQ(heard.back(), "success " + std::to_string(kept) + " " + std::to_string(kFileSize));
    // The cancelled transfer's worker drops its temporary file when it notices the cancel,
    // which may come a moment after the main thread has forgotten the request.
    const std::vector<fs::path> expected{root() / "kept.bin"};
    const auto cleanDeadline = std::chrono::steady_clock::now() + 10s;
    while (FilesUnder(root()) != expected && std::chrono::steady_clock::now() < cleanDeadline)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(FilesUnder(root()), expected);
}

TEST_F(DownloadManagerTest, TheTaskFormGivesTheResult) {
    auto ok = downloads.AddDownloadAsync("t.bin", server.Url("/file"));
    auto refused = downloads.AddDownloadAsync("../t.bin", server.Url("/file"));
    // The task form sends the same records on the bus, so the usual count works for it as well.
    ASSERT_TRUE(PumpUntilEnded(2));
    ASSERT_TRUE(ok.IsCompleted());
    ASSERT_TRUE(refused.IsCompleted());
    const DownloadResult result = ok.GetResult();
    EXPECT_TRUE(result.Ok());
    EXPECT_EQ(result.File, root() / "t.bin");
    // A refusal arrives as a result holding an error; the task does not throw.
    EXPECT_EQ(refused.GetResult().Error, engine::HttpError::File);
}

}  // namespace
