#include "ad_sdk/download/AssetDownloader.h"

#include "ad_sdk/config/AdUtils.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Surface.h"
#include "support/LoopbackHttpServer.h"
#include "support/ParamName.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using ZQ::AssetDownloader;
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.push_back(entry.path().filename());
    return files;
}

// A loopback server whose routes count their requests: "/text" answers a text, "/fail" 500,
// "/missing" 404 with a page, "/empty" an empty 200, "/flaky" fails twice and then answers,
// "/pic.png" a real picture, "/bad.png" bytes that are no picture, "/huge" more than the cap.
class AssetDownloaderTest : public ::testing::Test {
  protected:
    static constexpr std::string_view kText = "campaign \xc3\xa9t\xc3\xa9";

    AssetDownloaderTest() {
        ZQ::AssetDownloader::Reset();
        fs::create_directories(dir.Path());
        const fs::path picture = dir.Path() / "source.png";
        engine::Surface::Create(3, 2).SavePng(picture);
        png = ReadFile(picture);
        fs::remove(picture);

        auto& routes = server.Routes();
        Route("/text", [](auto& res) { res.set_content(std::string(kText), "text/plain"); });
        Route("/fail", [](auto& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        Route("/missing", [](auto& res) {
            res.status = 404;
            res.set_content("<html>not here</html>", "text/html");
        });
        Route("/empty", [](auto& res) { res.set_content("", "application/octet-stream"); });
        Route("/flaky", [this](auto& res) {
            if (Served("/flaky") <= 2) {
                res.status = 503;
                return;
            }
            res.set_content("at last", "text/plain");
        });
        Route("/pic.png", [this](auto& res) { res.set_content(png, "image/png"); });
        Route("/bad.png", [](auto& res) { res.set_content("no picture at all", "image/png"); });
        Route("/huge", [](auto& res) {
            res.set_content(std::string(AssetDownloader::kMaxBytes + 1, 'x'),
                            "application/octet-stream");
        });
        (void)routes;
        server.Start();
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!server.Routes().is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        Downloader().SetPlatform(http, Cache());
    }
    ~AssetDownloaderTest() override { ZQ::AssetDownloader::Reset(); }

    void Route(const std::string& path, std::function<void(httplib::Response&)> answer) {
        server.Routes().Get(path,
                            [this, path, answer](const httplib::Request&, httplib::Response& res) {
                                {
                                    std::lock_guard lock(mutex);
                                    ++served[path];
                                }
                                answer(res);
                            });
    }
    int Served(const std::string& path) {
        std::lock_guard lock(mutex);
        return served[path];
    }

    static AssetDownloader& Downloader() { return *AssetDownloader::Instance(); }
    fs::path Cache() const { return dir.Path() / "player"; }
    std::string Url(std::string_view path) const { return server.Url(path); }

    // Runs the main thread's queue until the downloader has nothing left to do.
    bool PumpUntilIdle() {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < deadline) {
            queue->RunPending();
            if (!Downloader().isRunning() && Downloader().QueuedCount() == 0) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    // A callback that records "<name>:<answer>".
    AssetDownloader::Callback Record(std::string name) {
        return [this, name](const std::string& answer) { heard.push_back(name + ":" + answer); };
    }

    testsupport::ScopedTempDir dir{"asset-downloader"};
    test_support::LoopbackHttpServer server;
    std::shared_ptr<engine::MainThreadQueue> queue = std::make_shared<engine::MainThreadQueue>();
    engine::HttpClient http{queue, 2};
    std::mutex mutex;
    std::map<std::string, int> served;
    std::string png;
    std::vector<std::string> heard;
};

TEST_F(AssetDownloaderTest, CacheFileIsNamedByTheLowerCaseMd5OfTheAddress) {
    EXPECT_EQ(ZQ::AdUtils::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Downloader().CachePath("message digest"),
              Cache() / "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST_F(AssetDownloaderTest, JoinedRequestsMakeOneRequestAndAnswerEveryCallerInOrder) {
    const std::string url = Url("/pic.png");
    Downloader().DownloadFile(url, 0, Record("first"));
    Downloader().DownloadFile(url, 0, Record("second"));
    // The key does not know the kind: a text request joins the file task and gets its path.
    Downloader().DownloadContent(url, 0, Record("third"));
    ASSERT_TRUE(PumpUntilIdle());

    const std::string path = (Cache() / ZQ::AdUtils::Md5Sum(url)).string();
    EXPECT_EQ(Served("/pic.png"), 1);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"first:" + path, "second:" + path, "third:" + path}));
    EXPECT_EQ(ReadFile(path), png);
    EXPECT_EQ(Downloader().GetCachedAssetFilePath(url), path);
}

TEST_F(AssetDownloaderTest, TasksRunOneAfterTheOtherInTheOrderFirstAsked) {
    Downloader().DownloadContent(Url("/text"), 0, Record("text"));
    Downloader().DownloadFile(Url("/pic.png"), 0, Record("pic"));
    Downloader().DownloadContent(Url("/text"), 0, Record("text again"));
    EXPECT_EQ(Downloader().QueuedCount(), 2u);
    ASSERT_TRUE(PumpUntilIdle());
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0], "text:" + std::string(kText));
    EXPECT_EQ(heard[1], "text again:" + std::string(kText));
    EXPECT_EQ(heard[2].rfind("pic:", 0), 0u);
}

TEST_F(AssetDownloaderTest, ARequestAfterCompletionDownloadsAgainEvenWhenCached) {
    const std::string url = Url("/pic.png");
    Downloader().DownloadFile(url, 0, Record("first"));
    ASSERT_TRUE(PumpUntilIdle());
    Downloader().DownloadFile(url, 0, Record("second"));
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(Served("/pic.png"), 2);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(AssetDownloaderTest, ACallerAskingAgainFromItsCallbackStartsANewDownload) {
    const std::string url = Url("/text");
    Downloader().DownloadContent(url, 0, [&](const std::string&) {
        heard.push_back("first");
        Downloader().DownloadContent(url, 0, Record("again"));
    });
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "again:" + std::string(kText)}));
    EXPECT_EQ(Served("/text"), 2);
}

TEST_F(AssetDownloaderTest, AThrowingCallbackNeitherStallsTheQueueNorSilencesTheOthers) {
    const std::string url = Url("/text");
    Downloader().DownloadContent(
        url, 0, [](const std::string&) { throw std::runtime_error("caller broke"); });
    Downloader().DownloadContent(url, 0, Record("joined"));
    Downloader().DownloadFile(Url("/pic.png"), 0, Record("next"));
    ASSERT_TRUE(PumpUntilIdle());
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], "joined:" + std::string(kText));
    EXPECT_EQ(heard[1].rfind("next:", 0), 0u);
}

TEST_F(AssetDownloaderTest, AnEmptyTextBodyIsAnsweredAsEmptyText) {
    Downloader().DownloadContent(Url("/empty"), 0, Record("text"));
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(heard, std::vector<std::string>{"text:"});
}

TEST_F(AssetDownloaderTest, AStoredPictureThatNoLongerDecodesIsDeletedSoItIsFetchedAgain) {
    const std::string url = Url("/pic.png");
    Downloader().DownloadImage(url, 0, Record("pic"));
    ASSERT_TRUE(PumpUntilIdle());
    const fs::path path = Downloader().GetCachedImageFilePath(url);
    ASSERT_FALSE(path.empty());

    std::ofstream(path, std::ios::binary | std::ios::trunc) << png.substr(0, png.size() / 2);
    EXPECT_TRUE(Downloader().IsAssetCached(url));
    EXPECT_EQ(Downloader().GetCachedImageFilePath(url), "");
    EXPECT_FALSE(Downloader().IsAssetCached(url));
}

TEST_F(AssetDownloaderTest, AFileStoredInAnEarlierRunIsFoundWithoutADownload) {
    const std::string url = Url("/pic.png");
    Downloader().DownloadFile(url, 0, Record("pic"));
    ASSERT_TRUE(PumpUntilIdle());
    AssetDownloader::Reset();
    Downloader().SetPlatform(http, Cache());
    EXPECT_EQ(Downloader().GetCachedImageFilePath(url),
              (Cache() / ZQ::AdUtils::Md5Sum(url)).string());
    EXPECT_EQ(Served("/pic.png"), 1);
}

TEST_F(AssetDownloaderTest, ALeftOverAnswerAfterTheDownloaderWentIsDropped) {
    Downloader().DownloadContent(Url("/text"), 0, Record("text"));
    AssetDownloader::Reset();
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    while (http.PendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        queue->RunPending();
        std::this_thread::sleep_for(1ms);
    }
    queue->RunPending();
    EXPECT_TRUE(heard.empty());
}

// One task through its tries: how many requests it made, whether its caller heard, and what
// the cache folder holds afterwards.
struct TryCase {
    std::string name;
    std::string path;
    bool isContent;
    bool image;
    int retry;
    int requests;
    bool answered;
};

class AssetDownloaderTries : public AssetDownloaderTest,
                             public ::testing::WithParamInterface<TryCase> {};

TEST_P(AssetDownloaderTries, TriesAtMostRetryPlusOneTimesAndStoresOnlyUsableBodies) {
    const TryCase& c = GetParam();
    const std::string url = Url(c.path);
    if (c.image)
        Downloader().DownloadImage(url, c.retry, Record("caller"));
    else
        Downloader().Download(c.isContent, url, c.retry, false, Record("caller"));
    ASSERT_TRUE(PumpUntilIdle());

    EXPECT_EQ(Served(c.path), c.requests);
    EXPECT_EQ(heard.size(), c.answered ? 1u : 0u);
    const bool stored = c.answered && !c.isContent;
    EXPECT_EQ(Downloader().IsAssetCached(url), stored);
    // Nothing half-written or refused is left behind.
    EXPECT_EQ(FilesIn(Cache()).size(), stored ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AssetDownloaderTries,
    ::testing::Values(TryCase{"FailingTextThreeRetries", "/fail", true, false, 3, 4, false},
                      TryCase{"FailingFileNoRetry", "/fail", false, false, 0, 1, false},
                      TryCase{"ErrorPageNeverStored", "/missing", false, false, 1, 2, false},
                      TryCase{"EmptyFileNeverStored", "/empty", false, false, 1, 2, false},
                      TryCase{"OversizedFileNeverStored", "/huge", false, false, 0, 1, false},
                      TryCase{"PictureThatDoesNotDecode", "/bad.png", false, true, 2, 3, false},
                      TryCase{"PictureThatDecodes", "/pic.png", false, true, 2, 1, true},
                      TryCase{"FlakyTextSucceedsOnThirdTry", "/flaky", true, false, 2, 3, true},
                      TryCase{"FlakyFileGivesUpAfterTwoTries", "/flaky", false, false, 1, 2,
                              false}),
    [](const auto& info) { return testsupport::ParamName(info.param.name); });

}  // namespace
