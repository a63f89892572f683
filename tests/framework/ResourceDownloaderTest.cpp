/*
 * Drives a downloader against a local HTTP server that holds back the second half of a 10 MB file,
 * so a half-finished download can be observed without a race. The test thread pumps the
 * main-thread queue until a condition holds, while the server's handler waits on a condition
 * variable. LetGo opens that gate, either from the test or from the fixture's destructor.
 */
#include "framework/package/ResourceDownloader.h"

#include "framework/download/DownloadManager.h"
#include "framework/events/EventBus.h"
#include "framework/resource/update/Crc32.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using namespace GameFramework;
using namespace std::chrono_literals;

constexpr std::size_t kSize = 10u << 20;
constexpr std::size_t kHalf = kSize / 2;

// The multiplication alone repeats every 256 bytes; adding i / 4093 shifts the pattern slowly, so
// a block written at the wrong offset tends to change the checksum.
std::string Bytes() {
    std::string bytes(kSize, '\0');
    for (std::size_t i = 0; i < kSize; ++i)
        bytes[i] = static_cast<char>((i * 31 + i / 4093) & 0xff);
    return bytes;
}

// A 10 MB file whose second half is sent only once the test lets it go.
class ResourceDownloaderTest : public ::testing::Test {
  protected:
    ResourceDownloaderTest() {
        server.Routes().Get("/pack/big.bin", [this](const auto&, httplib::Response& res) {
            res.set_content_provider(
                kSize, "application/octet-stream",
                [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    // Pieces are 256 KiB and are clipped at kHalf, so after 20 of them the offset
                    // is exactly 5242880 and this test matches. If nobody lets go, the wait ends
                    // after 10 s and sending goes on.
                    if (offset == kHalf) {
                        std::unique_lock lock(mutex);
                        released.wait_for(lock, 10s, [this] { return letGo; });
                    }
                    const std::size_t end = offset < kHalf ? kHalf : kSize;
                    const std::size_t piece = std::min<std::size_t>(256 * 1024, end - offset);
                    sink.write(content.data() + offset, piece);
                    return true;
                });
        });
        server.Start();
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        // Holds the test back until the server listens, for 5 s at most, so the first request does
        // not come too early.
        while (!server.Routes().is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
    }
    // Frees a handler still waiting at the gate before the members it uses are destroyed.
    ~ResourceDownloaderTest() override { LetGo(); }

    void LetGo() {
        {
            // The flag changes under the mutex, so a handler between its check and its wait can
            // not miss the wake-up. It stays true, so a second call does no harm.
            std::lock_guard lock(mutex);
            letGo = true;
        }
        released.notify_all();
    }

    // Pumps the queue on the calling thread for up to 20 s. The condition is asked once more at
    // the end, so one met by the last pump still counts.
    bool RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            queue->RunPending();
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }

    // Declared before the server, as are the mutex, condition variable and flag, so that all of
    // them outlive it: its handler reads them from another thread.
    const std::string content = Bytes();
    std::mutex mutex;
    std::condition_variable released;
    bool letGo = false;
    test_support::LoopbackHttpServer server;
    testsupport::ScopedTempDir dir{"downloader"};
    std::shared_ptr<engine::MainThreadQueue> queue = std::make_shared<engine::MainThreadQueue>();
    engine::HttpClient http{queue};
    EventBus bus;
    DownloadManager downloads{http, bus, *queue, dir.Path()};
    PackageCache cache{dir.Path()};
};

TEST_F(ResourceDownloaderTest, ProgressCountsBytesOfTheWholeDownloadAndHalfWayIsHalf) {
    PackageFile file{"big.bin", "big", {}, kSize, PackageHashText(Crc32(content)), {"T"}};
    ResourceDownloader downloader(downloads, cache, {server.Url("/pack")}, {file}, {});
    std::vector<DownloadProgress> reports;
    downloader.OnDownloadProgress = [&reports](const DownloadProgress& p) { reports.push_back(p); };
    downloader.BeginDownload();
    // The closed gate keeps the count at kHalf, which makes an exact comparison possible.
    ASSERT_TRUE(
        RunUntil([&] { return !reports.empty() && reports.back().CurrentDownloadBytes == kHalf; }));
    EXPECT_EQ(reports.back().TotalDownloadBytes, kSize);
    EXPECT_EQ(reports.back().CurrentDownloadCount, 0);
    EXPECT_FLOAT_EQ(static_cast<float>(reports.back().CurrentDownloadBytes) /
                        static_cast<float>(reports.back().TotalDownloadBytes),
                    0.5f);

    LetGo();
    ASSERT_TRUE(RunUntil([&] { return downloader.IsDone(); }));
    EXPECT_EQ(downloader.GetStatus(), ResourceDownloader::Status::Succeeded);
    EXPECT_EQ(reports.back(), (DownloadProgress{1, 1, kSize, kSize}));
    EXPECT_TRUE(cache.IsCached(file));
    for (std::size_t i = 1; i < reports.size(); ++i)
        EXPECT_LE(reports[i - 1].CurrentDownloadBytes, reports[i].CurrentDownloadBytes);
}

TEST_F(ResourceDownloaderTest, NothingToFetchSucceedsAtOnce) {
    ResourceDownloader downloader(downloads, cache, {server.Url("/pack")}, {}, {});
    downloader.BeginDownload();
    // Checked without pumping the queue: an empty file list is settled inside BeginDownload.
    EXPECT_EQ(downloader.GetStatus(), ResourceDownloader::Status::Succeeded);
    EXPECT_EQ(downloader.TotalDownloadBytes(), 0u);
}

}  // namespace
