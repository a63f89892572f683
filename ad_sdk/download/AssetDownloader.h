#pragma once

#include "ad_sdk/core/Singleton.h"
#include "engine/net/HttpTypes.h"

#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class HttpClient;
}

namespace ZQ {

// Fetches the SDK's remote texts and files one at a time, first asked first served. Requests
// for one address join: one download, and every caller is answered in the order it asked.
// Files are cached in the player's folder under the MD5 of their address and kept across runs;
// callers ask GetCachedAssetFilePath before downloading again. A failed request is tried again
// at once, `retry` more times; a task whose tries are used up is dropped without an answer.
//
// A file appears in the cache only whole: the body goes to a temporary file that is renamed
// once it has arrived, is not empty and passes the caller's check (a picture must decode).
// Error pages and bodies above kMaxBytes are never stored.
//
// Main thread only; the requests run on the engine's HTTP client and complete from its queue.
class AssetDownloader : public Singleton<AssetDownloader> {
  public:
    using Callback = std::function<void(const std::string&)>;
    // Whether a stored body is usable; a body that fails counts as a failed request.
    using FileCheck = std::function<bool(const std::filesystem::path&)>;

    // Campaign files and pictures are small; anything larger is not one of them.
    static constexpr std::size_t kMaxBytes = 10u << 20;

    struct DownloadTask {
        std::string url;
        bool isContent = false;
        Callback callback;
        int retry = 0;
        std::string hashKey;
        bool disableCache = false;
        FileCheck check;
    };

    AssetDownloader();
    ~AssetDownloader();

    // Where requests go and where files are cached. Until then a request is dropped (logged).
    void SetPlatform(engine::HttpClient& http, std::filesystem::path cacheFolder);

    // The callback gets the body as UTF-8 text (empty text for an empty body).
    void DownloadContent(std::string url, int retry, Callback callback);
    // The callback gets the path of the cached file.
    void DownloadFile(std::string url, int retry, Callback callback);
    // A file that counts as downloaded only when it decodes as a picture.
    void DownloadImage(std::string url, int retry, Callback callback);
    // Kept for callers of the SDK: the request goes without the expect-continue handshake,
    // which a GET never uses here, so it is a plain file download.
    void DownloadFileDisableCache(std::string url, int retry, Callback callback);
    void Download(bool isContent, std::string url, int retry, bool disableCache, Callback callback,
                  FileCheck check = {});

    bool IsAssetCached(std::string_view url) const;
    // The cache file's path when it exists, else empty text.
    std::string GetCachedAssetFilePath(std::string_view url) const;
    // As GetCachedAssetFilePath, for a picture: a cached file that does not decode (cut short
    // by a crash of an older build, or damaged) is deleted and empty text returned, so the
    // caller downloads it again.
    std::string GetCachedImageFilePath(std::string_view url) const;

    // True when the file at `path` decodes as a picture.
    static bool IsDecodableImage(const std::filesystem::path& path);
    // A picture is stored only once it decodes; what can befall it afterwards is a cut (a crash
    // of an older build) or damaged bytes. A PNG's chunk lengths and CRCs show either without
    // inflating its pixels, which for a campaign's full-screen pictures took tens of
    // milliseconds of a start-up frame each; other formats are decoded.
    static bool IsStoredPictureIntact(const std::filesystem::path& path);

    std::filesystem::path CachePath(std::string_view url) const;
    bool isRunning() const { return isRunning_; }
    std::size_t QueuedCount() const { return taskList_.size(); }

  private:
    void Run();
    void OnComplete(engine::HttpResult result);
    // The body of the finished head task as what its callbacks get; none when it is unusable.
    std::optional<std::string> Deliverable(const DownloadTask& task, engine::HttpResult& result);
    void Finish(bool success, const std::string& answer);

    engine::HttpClient* http_ = nullptr;
    std::filesystem::path cacheFolder_;
    std::deque<DownloadTask> taskList_;
    // Callbacks per task key, waiting or running; the running task is the list's head.
    std::map<std::string, std::vector<Callback>, std::less<>> taskDict_;
    std::optional<engine::RequestId> request_;
    bool isRunning_ = false;
    // Answers that arrive after this downloader is gone are dropped.
    std::shared_ptr<AssetDownloader*> self_;
};

}  // namespace ZQ
