#pragma once

#include "ad_sdk/download/AssetDownloader.h"
#include "ad_sdk/selfad/PackageInstalledUtils.h"
#include "ad_sdk/selfad/SelfAd.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/io/AtomicFile.h"
#include "engine/net/HttpClient.h"
#include "support/ScopedTempDir.h"
#include "tests/ad_sdk/ScopedAdConfig.h"
#include "tools/content_server/ContentServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace selfad_test {

namespace fs = std::filesystem;

// The shipped campaign file and the generated campaign art.
inline fs::path ShippedCampaigns() {
    return fs::path(GAME_TESTS_DIR).parent_path() / "tools/content_server/campaigns";
}
inline fs::path CampaignArt() {
    return fs::path(GAME_GENERATED_DATA_DIR) / "Promo";
}

// The real content server on a free loopback port serving a campaign folder and the
// generated art, with the log of the paths it answered; the download queue caching in a
// player folder of the test's own; SelfAd's frames stepped by Pump. Each Run is one run of
// the game: a fresh SelfAd and download queue over the same player folder.
class SelfAdRig : public ScopedAdConfigTest {
  protected:
    SelfAdRig() { fs::create_directories(Player()); }
    ~SelfAdRig() override {
        ZQ::SelfAd::Reset();
        ZQ::AssetDownloader::Reset();
        ZQ::PackageInstalledUtils::Reset();
    }

    fs::path Player() const { return dir.Path() / "player"; }
    fs::path ConfFolder() const { return dir.Path() / "campaigns"; }

    void WriteConf(const std::string& text) {
        fs::create_directories(ConfFolder());
        ASSERT_TRUE(engine::WriteFileAtomically(ConfFolder() / "normal.conf", text));
    }

    void StartServer(fs::path confRoot) {
        content_server::ContentServerOptions options;
        options.ContentRoot = fs::path(GAME_SHIPPED_DATA_DIR) / "Content";
        options.CampaignConfRoot = std::move(confRoot);
        options.CampaignArtRoot = CampaignArt();
        options.RequestLog = [this](const std::string& path, int status) {
            std::lock_guard lock(mutex);
            requests.push_back(path + " " + std::to_string(status));
        };
        server = std::make_unique<content_server::ContentServer>(std::move(options));
        server->Start();
    }

    // A new run: SelfAd and the download queue start from nothing on the same folders.
    ZQ::SelfAd& NewRun() {
        ZQ::SelfAd::Reset();
        ZQ::AssetDownloader::Reset();
        ZQ::PackageInstalledUtils::Reset();
        ZQ::PackageInstalledUtils::SetOwnIdentifier("com.velmora.blocks");
        ZQ::AssetDownloader::Instance()->SetPlatform(http, Player());
        ZQ::SelfAd& selfAd = *ZQ::SelfAd::Instance();
        selfAd.SetServerAddress([this] { return server->BaseUrl(); });
        selfAd.SetStep([this](std::function<void()> next) { steps.push_back(std::move(next)); });
        selfAd.SetRandom([](int) { return 0; });
        return selfAd;
    }

    // Frames until the campaign file is read, every entry taken and every download done.
    bool Pump() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            queue->RunPending();
            std::vector<std::function<void()>> frame;
            frame.swap(steps);
            for (auto& step : frame)
                step();
            ZQ::AssetDownloader& downloader = *ZQ::AssetDownloader::Instance();
            if (steps.empty() && !downloader.isRunning() && downloader.QueuedCount() == 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // One run over the server: Init with the built-in addresses, then every frame.
    ZQ::SelfAd& RunOnce() {
        ZQ::SelfAd& selfAd = NewRun();
        selfAd.Init("", "", "");
        EXPECT_TRUE(Pump());
        return selfAd;
    }

    std::vector<std::string> Requests() {
        std::lock_guard lock(mutex);
        return requests;
    }
    void ForgetRequests() {
        std::lock_guard lock(mutex);
        requests.clear();
    }

    testsupport::ScopedTempDir dir{"selfad"};
    std::shared_ptr<engine::MainThreadQueue> queue = std::make_shared<engine::MainThreadQueue>();
    engine::HttpClient http{queue, 2};
    std::unique_ptr<content_server::ContentServer> server;
    std::vector<std::function<void()>> steps;
    std::mutex mutex;
    std::vector<std::string> requests;
};

}  // namespace selfad_test
