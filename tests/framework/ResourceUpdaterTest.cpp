/*
 * Runs an updater against a local HTTP server and checks which files end up in the read-write
 * folder and which events are fired. UpdateRig joins a real client, queue and bus to one updater
 * and records the events in order. Downloads are answered through the queue and events are
 * delivered by the bus, so nothing moves on unless RunToEnd pumps both. The tests cover success,
 * wrong content, server errors, stalls, retries, refused input and an updater destroyed in
 * mid-download.
 */
#include "framework/resource/update/ResourceUpdater.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/io/AtomicFile.h"
#include "framework/resource/update/Crc32.h"
#include "framework/resource/update/ResourceUpdateEvents.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScopedTempDir.h"

using namespace GameFramework;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// Describes the file the updater should expect: length and checksum come from contents. What the
// server sends is set separately, so a test can make the two disagree.
StaleFile Stale(const std::string& name, const std::string& contents) {
    return {{name, contents.size(), Crc32(contents), std::nullopt, std::nullopt},
            StaleReason::Missing};
}

// Gives repeatable bytes that cycle every 23 positions. With seed 'a' they start 'a', 'n', 'd':
// offsets 0, 13 and 26 % 23 = 3.
std::string Pattern(std::size_t size, char seed) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(seed + (i * 13) % 23);
    return bytes;
}

// One updater on a real client and bus, with every event it fires written down in order.
struct UpdateRig {
    // retries counts the tries after the first, so 2 allows three requests per file. The handlers
    // capture this, so a rig has to stay where it was built. Members are set up in the order of
    // their declaration, which means that the client and bus exist before the updater takes them.
    explicit UpdateRig(const char* folder, int retries = 2, engine::HttpOptions options = {})
        : dir(folder), updater(http, bus, dir.Path() / "rw", retries, std::move(options)) {
        bus.Subscribe<ResourceUpdateChangedEventArgs>(
            this, "changed", [this](const void*, const ResourceUpdateChangedEventArgs& e) {
                order.push_back("changed");
                changed.push_back({e.Name, e.FilesDone, e.FilesTotal, e.BytesDone, e.BytesTotal});
            });
        bus.Subscribe<ResourceUpdateFailureEventArgs>(
            this, "failure", [this](const void*, const ResourceUpdateFailureEventArgs& e) {
                order.push_back("failure");
                failures.push_back({e.Name, e.ErrorMessage, e.Attempt, e.RetriesLeft});
            });
        bus.Subscribe<ResourceUpdateAllCompleteEventArgs>(
            this, "done", [this](const void*, const ResourceUpdateAllCompleteEventArgs& e) {
                order.push_back("done");
                completed.push_back({e.FilesUpdated, e.BytesUpdated});
            });
    }

    // Runs frames until the updater stops, bounded so a broken updater fails instead of hanging.
    void RunToEnd() {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < deadline) {
            // The queue goes first, because download answers run from it and may fire events,
            // which the bus can then deliver in the same round.
            queue->RunPending();
            bus.Update();
            // All four have to be idle. An updater that has stopped may still have events waiting
            // on the bus, and a cancelled download may still owe its answer although no updater is
            // running.
            if (!updater.IsRunning() && http.PendingCount() == 0 && queue->PendingCount() == 0 &&
                bus.QueuedCount() == 0)
                return;
            std::this_thread::sleep_for(1ms);
        }
        ADD_FAILURE() << "the update did not finish in time";
    }

    // The folder the updater writes to, the same path as the one given to it in the constructor.
    fs::path Rw() const { return dir.Path() / "rw"; }

    struct Changed {
        std::string name;
        int filesDone, filesTotal;
        std::uint64_t bytesDone, bytesTotal;
    };
    struct Failure {
        std::string name, message;
        int attempt, retriesLeft;
    };
    struct Completed {
        int files;
        std::uint64_t bytes;
    };

    testsupport::ScopedTempDir dir;
    std::shared_ptr<engine::MainThreadQueue> queue = std::make_shared<engine::MainThreadQueue>();
    engine::HttpClient http{queue, 2};
    EventBus bus;
    // Declared after the client and bus it works with, so it is destroyed before them.
    ResourceUpdater updater;
    std::vector<std::string> order;
    std::vector<Changed> changed;
    std::vector<Failure> failures;
    std::vector<Completed> completed;
};

// The body is copied into the handler, so the caller's string need not live on. The counter is
// atomic because the server handles requests on its own threads while the test reads it.
void Serve(test_support::LoopbackHttpServer& server, const std::string& path, std::string body,
           std::atomic<int>* hits = nullptr) {
    server.Routes().Get(path, [body, hits](const httplib::Request&, httplib::Response& response) {
        if (hits) ++*hits;
        response.set_content(body, "application/octet-stream");
    });
}

TEST(ResourceUpdaterTest, FetchesEveryFileWithProgressInOrderThenSucceeds) {
    test_support::LoopbackHttpServer server;
    const auto big = Pattern(300 * 1024, 'a');
    const std::string small = "drop sound";
    Serve(server, "/res/Theme_4/Main.png", big);
    // The server sees the decoded path; the updater sends the space escaped.
    Serve(server, "/res/Sounds/Drop Hard.ogg", small);
    server.Start();

    UpdateRig rig("fwupd-update-ok");
    // A forged copy already in the folder is replaced, not trusted.
    ASSERT_TRUE(engine::WriteFileAtomically(rig.Rw() / "Theme_4/Main.png", "forged"));
    const std::vector files{Stale("Theme_4/Main.png", big), Stale("Sounds/Drop Hard.ogg", small)};
    // Start returns an empty string when the update has begun and otherwise the reason it has not.
    ASSERT_EQ(rig.updater.Start(server.Url("/res"), files), "");
    EXPECT_TRUE(rig.updater.IsRunning());
    rig.RunToEnd();

    // The streamed text is evaluated only if the expectation fails, so front is not called on an
    // empty list.
    EXPECT_TRUE(rig.failures.empty()) << rig.failures.front().message;
    ASSERT_EQ(rig.completed.size(), 1u);
    EXPECT_EQ(rig.completed[0].files, 2);
    EXPECT_EQ(rig.completed[0].bytes, big.size() + small.size());
    EXPECT_EQ(rig.order.back(), "done");
    EXPECT_EQ(engine::ReadWholeFile(rig.Rw() / "Theme_4/Main.png"), big);
    EXPECT_EQ(engine::ReadWholeFile(rig.Rw() / "Sounds/Drop Hard.ogg"), small);
    // The .download name holds a file only while it is being fetched; nothing may remain under it
    // after success.
    EXPECT_FALSE(fs::exists(rig.Rw() / "Theme_4/Main.png.download"));

    // Progress never goes back, stays within the total, and counts each file once in place.
    ASSERT_FALSE(rig.changed.empty());
    // Equal neighbours are allowed, since finishing a file can raise the file count without adding
    // bytes.
    std::uint64_t lastBytes = 0;
    int lastFiles = 0;
    for (const auto& c : rig.changed) {
        EXPECT_GE(c.bytesDone, lastBytes);
        EXPECT_GE(c.filesDone, lastFiles);
        EXPECT_LE(c.bytesDone, c.bytesTotal);
        EXPECT_EQ(c.filesTotal, 2);
        lastBytes = c.bytesDone;
        lastFiles = c.filesDone;
    }
    // The first event that counts a finished file has to name the first one in the list, with
    // exactly its 307200 bytes. No byte of the second file may be counted by then; the last event
    // reaches 307210.
    const auto firstDone = std::find_if(rig.changed.begin(), rig.changed.end(),
                                        [](const auto& c) { return c.filesDone == 1; });
    ASSERT_NE(firstDone, rig.changed.end());
    EXPECT_EQ(firstDone->name, "Theme_4/Main.png");
    EXPECT_EQ(firstDone->bytesDone, big.size());
    EXPECT_EQ(rig.changed.back().filesDone, 2);
    EXPECT_EQ(rig.changed.back().bytesDone, big.size() + small.size());
}

TEST(ResourceUpdaterTest, WrongContentIsRefusedRetriedThenGivenUp) {
    // The listed text has 13 bytes. The first case has 13 as well, so only the checksum can tell
    // it apart; the second has 8 and fails on its length; the third has 23 and is refused as too
    // large.
    const std::string listed = "the real file";
    const struct {
        const char* label;
        std::string served;
        const char* reason;
    } cases[] = {
        {"same length, other bytes", "THE REAL FILE", "hash"},
        {"shorter", "the real", "length"},
        {"longer", "the real file, and more", "TooLarge"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        test_support::LoopbackHttpServer server;
        std::atomic<int> hits{0};
        Serve(server, "/res/File.bin", c.served, &hits);
        server.Start();
        UpdateRig rig("fwupd-update-bad", 2);
        // This prefix ends with a slash, while other tests leave it out; both have to reach the
        // same path on the server.
        ASSERT_EQ(rig.updater.Start(server.Url("/res/"), {Stale("File.bin", listed)}), "");
        rig.RunToEnd();

        EXPECT_EQ(hits.load(), 3) << "one try and two retries";
        ASSERT_EQ(rig.failures.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(rig.failures[i].name, "File.bin");
            // Attempts count up from 1 while the retries left count down: 1 and 2, then 2 and 1,
            // then 3 and 0.
            EXPECT_EQ(rig.failures[i].attempt, i + 1);
            EXPECT_EQ(rig.failures[i].retriesLeft, 2 - i);
            EXPECT_NE(rig.failures[i].message.find(c.reason), std::string::npos)
                << rig.failures[i].message;
        }
        // Giving up is told by the last failure with no retries left; no completion event follows
        // it.
        EXPECT_TRUE(rig.completed.empty());
        EXPECT_FALSE(fs::exists(rig.Rw() / "File.bin"));
        EXPECT_FALSE(fs::exists(rig.Rw() / "File.bin.download"));
    }
}

// A server's refusal is reported with its status, also when its error page is longer than
// the listed file (it used to read as a file too large).
TEST(ResourceUpdaterTest, RefusalsAreReportedWithTheServersStatus) {
    const std::string listed = "short";
    for (const int status : {404, 500}) {
        SCOPED_TRACE(status);
        test_support::LoopbackHttpServer server;
        server.Routes().Get("/res/File.bin",
                            [status](const httplib::Request&, httplib::Response& response) {
                                response.status = status;
                                // 4096 bytes against a listed length of 5, so a size check made
                                // before the status check would hide the real reason.
                                response.set_content(std::string(4096, 'e'), "text/html");
                            });
        server.Start();
        // No retries, so one refusal gives exactly one failure.
        UpdateRig rig("fwupd-update-refused", 0);
        ASSERT_EQ(rig.updater.Start(server.Url("/res/"), {Stale("File.bin", listed)}), "");
        rig.RunToEnd();

        ASSERT_EQ(rig.failures.size(), 1u);
        EXPECT_NE(rig.failures[0].message.find("HTTP " + std::to_string(status)), std::string::npos)
            << rig.failures[0].message;
        EXPECT_EQ(rig.failures[0].message.find("TooLarge"), std::string::npos)
            << rig.failures[0].message;
        EXPECT_FALSE(fs::exists(rig.Rw() / "File.bin"));
    }
}

// A server that sends a little and then nothing fails as a time-out once the stall limit has
// passed, long before the whole request's limit.
TEST(ResourceUpdaterTest, StalledTransferFailsAsATimeOut) {
    test_support::LoopbackHttpServer server;
    const std::string listed(1000, 's');
    server.Routes().Get("/res/Slow.bin", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(
            listed.size(), "application/octet-stream",
            [&](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                // Sends 10 of 1000 bytes, so the transfer has really begun before it falls silent.
                if (offset == 0) {
                    sink.write(listed.data(), 10);
                    return true;
                }
                // Stalls, then gives up by itself so the server can always stop.
                server.HoldUntilReleased(5s);
                return false;
            });
    });
    server.Start();
    engine::HttpOptions options;
    // Shorter than the 5 s for which the server holds the connection, so the client's limit ends
    // the transfer and not the server closing it.
    options.stallTimeout = 1s;
    UpdateRig rig("fwupd-update-stall", 0, options);
    ASSERT_EQ(rig.updater.Start(server.Url("/res/"), {Stale("Slow.bin", listed)}), "");
    rig.RunToEnd();

    ASSERT_EQ(rig.failures.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message begins with Timeout.
    EXPECT_EQ(rig.failures[0].message.rfind("Timeout", 0), 0u) << rig.failures[0].message;
    EXPECT_FALSE(fs::exists(rig.Rw() / "Slow.bin"));
}

TEST(ResourceUpdaterTest, FileThatFailsOnceIsFetchedOnTheRetry) {
    test_support::LoopbackHttpServer server;
    const std::string body = Pattern(4096, 'k');
    std::atomic<int> hits{0};
    server.Routes().Get("/res/Flaky.bin",
                        [&](const httplib::Request&, httplib::Response& response) {
                            // Only the first request is turned away with 503; the retry gets the
                            // real content.
                            if (++hits == 1) {
                                response.status = 503;
                                return;
                            }
                            response.set_content(body, "application/octet-stream");
                        });
    server.Start();
    UpdateRig rig("fwupd-update-flaky", 1);
    ASSERT_EQ(rig.updater.Start(server.Url("/res"), {Stale("Flaky.bin", body)}), "");
    rig.RunToEnd();

    EXPECT_EQ(hits.load(), 2);
    ASSERT_EQ(rig.failures.size(), 1u);
    EXPECT_EQ(rig.failures[0].attempt, 1);
    // The failure is reported before the retry is used up, so one is still left.
    EXPECT_EQ(rig.failures[0].retriesLeft, 1);
    EXPECT_EQ(rig.failures[0].message, "HTTP 503");
    ASSERT_EQ(rig.completed.size(), 1u);
    EXPECT_EQ(rig.order.front(), "failure");
    EXPECT_EQ(rig.order.back(), "done");
    EXPECT_EQ(engine::ReadWholeFile(rig.Rw() / "Flaky.bin"), body);
}

TEST(ResourceUpdaterTest, RefusesPrefixesThatAreNotWebAddressesAndUnsafeNames) {
    UpdateRig rig("fwupd-update-prefix");
    // Covers other schemes, an empty prefix and a relative one. Each has to be refused by Start
    // itself, with a message that names http(s) and no update left running.
    for (const std::string prefix :
         {"file:///etc/", "ftp://cdn.example.test/res/", "", "res/", "javascript:alert(1)"}) {
        const auto error = rig.updater.Start(prefix, {Stale("A.png", "a")});
        EXPECT_NE(error.find("http(s)"), std::string::npos) << prefix << " -> " << error;
        EXPECT_FALSE(rig.updater.IsRunning());
    }
    // The prefix is fine here; the name that climbs out of the folder is what is refused, before
    // any request is made. The host is therefore not contacted.
    EXPECT_NE(rig.updater.Start("https://cdn.example.test/", {Stale("../A.png", "a")}), "");
    EXPECT_FALSE(rig.updater.IsRunning());
    EXPECT_EQ(rig.http.PendingCount(), 0u) << "nothing was requested";
    rig.RunToEnd();
    EXPECT_TRUE(rig.order.empty());
}

TEST(ResourceUpdaterTest, UpdaterGoneMidDownloadLeavesNoFileAndNoEvents) {
    test_support::LoopbackHttpServer server;
    server.Routes().Get("/res/Slow.bin", [&](const httplib::Request&, httplib::Response& r) {
        server.HoldUntilReleased(5s);
        r.set_content("slow", "application/octet-stream");
    });
    server.Start();
    UpdateRig rig("fwupd-update-gone");
    {
        // A second updater on the rig's client and bus, so that it can be destroyed while they
        // live on. The rig's own updater stays idle.
        ResourceUpdater updater(rig.http, rig.bus, rig.Rw(), 0);
        ASSERT_EQ(updater.Start(server.Url("/res"), {Stale("Slow.bin", "slow")}), "");
        // Shows that the request is really under way when the scope ends; otherwise the test would
        // prove nothing.
        EXPECT_EQ(rig.http.PendingCount(), 1u);
    }
    // The cancelled download is still answered from the queue; it must find nothing to call.
    rig.RunToEnd();
    EXPECT_TRUE(rig.order.empty());
    EXPECT_FALSE(fs::exists(rig.Rw() / "Slow.bin"));
}

// An empty list still goes through the normal end: Start accepts it, and one completion event with
// zero files arrives once the bus is pumped. No request is needed, so the host is not contacted.
TEST(ResourceUpdaterTest, NothingToFetchSucceedsAtOnce) {
    UpdateRig rig("fwupd-update-empty");
    ASSERT_EQ(rig.updater.Start("https://cdn.example.test/res/", {}), "");
    rig.RunToEnd();
    ASSERT_EQ(rig.completed.size(), 1u);
    EXPECT_EQ(rig.completed[0].files, 0);
}

}  // namespace
