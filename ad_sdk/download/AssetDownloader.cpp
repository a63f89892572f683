/*
 * Runs a queue of downloads in which only the head task has a request in flight. Download queues a
 * task or joins one with the same key, Run starts the head, and OnComplete turns the result into
 * an answer, tries again or ends the task through Finish, then calls Run for the next. taskList_
 * holds the order and taskDict_ the callbacks, so both must change together. isRunning_ guards
 * against a second request.
 */
#include "ad_sdk/download/AssetDownloader.h"

#include "ad_sdk/config/AdUtils.h"
#include "ad_sdk/core/ZQLog.h"
#include "ad_sdk/download/PngFileCheck.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Surface.h"

#include <fmt/format.h>

#include <exception>
#include <fstream>
#include <system_error>
#include <utility>

namespace ZQ {

namespace {

// Keeps an unfinished body under a name that no cache lookup asks for, since lookups use the bare
// MD5.
constexpr std::string_view kPartSuffix = ".download";

engine::HttpOptions RequestOptions() {
    engine::HttpOptions options;
    options.maxResponseBytes = AssetDownloader::kMaxBytes;
    return options;
}

}  // namespace

// Request callbacks hold only a weak reference to this shared cell, so they can tell that the
// downloader is gone without touching it.
AssetDownloader::AssetDownloader() : self_(std::make_shared<AssetDownloader*>(this)) {}

AssetDownloader::~AssetDownloader() {
    *self_ = nullptr;
    // request_ is set only while a request is outstanding, because OnComplete clears it first.
    if (http_ && request_) http_->Cancel(*request_);
}

void AssetDownloader::SetPlatform(engine::HttpClient& http, std::filesystem::path cacheFolder) {
    // Only the address is kept, so the client must outlive this object, whose destructor may still
    // call it.
    http_ = &http;
    cacheFolder_ = std::move(cacheFolder);
}

void AssetDownloader::DownloadContent(std::string url, int retry, Callback callback) {
    Download(true, std::move(url), retry, false, std::move(callback));
}

void AssetDownloader::DownloadFile(std::string url, int retry, Callback callback) {
    Download(false, std::move(url), retry, false, std::move(callback));
}

void AssetDownloader::DownloadImage(std::string url, int retry, Callback callback) {
    Download(false, std::move(url), retry, false, std::move(callback), &IsDecodableImage);
}

void AssetDownloader::DownloadFileDisableCache(std::string url, int retry, Callback callback) {
    Download(false, std::move(url), retry, true, std::move(callback));
}

void AssetDownloader::Download(bool isContent, std::string url, int retry, bool disableCache,
                               Callback callback, FileCheck check) {
    // The key serves both as the index for joining requests and as the cache file's name.
    std::string key = AdUtils::Md5Sum(url);
    if (auto waiting = taskDict_.find(key); waiting != taskDict_.end()) {
        // A joining request adds only its callback; the retry count of the task already queued
        // stays as it is.
        waiting->second.push_back(std::move(callback));
        ZQLog::Debug("AssetDownloader Task already existed, url: " + url);
        return;
    }
    taskDict_[key].push_back(callback);
    // A negative retry counts as 0, which still gives one try; a retry of 2 allows up to three
    // requests.
    taskList_.push_back(DownloadTask{std::move(url), isContent, std::move(callback),
                                     retry < 0 ? 0 : retry, std::move(key), disableCache,
                                     std::move(check)});
    // When a request is in flight, its completion calls Run and reaches this task in turn.
    if (!isRunning_) Run();
}

std::filesystem::path AssetDownloader::CachePath(std::string_view url) const {
    return cacheFolder_ / AdUtils::Md5Sum(url);
}

bool AssetDownloader::IsAssetCached(std::string_view url) const {
    // Without a folder the path would be relative to the working directory, so nothing counts as
    // cached until one is set.
    return !cacheFolder_.empty() && AdUtils::IsFileExists(CachePath(url));
}

std::string AssetDownloader::GetCachedAssetFilePath(std::string_view url) const {
    return IsAssetCached(url) ? CachePath(url).string() : std::string();
}

std::string AssetDownloader::GetCachedImageFilePath(std::string_view url) const {
    std::string path = GetCachedAssetFilePath(url);
    if (path.empty() || IsStoredPictureIntact(path)) return path;
    ZQLog::Warning(
        fmt::format("AssetDownloader: cached picture does not decode, fetched again: {0}", url));
    // With the file gone, IsAssetCached also answers false for this address.
    AdUtils::DeleteFile(path);
    return {};
}

bool AssetDownloader::IsDecodableImage(const std::filesystem::path& path) {
    return engine::Surface::LoadPng(path).has_value();
}

bool AssetDownloader::IsStoredPictureIntact(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!in || error) return false;
    bytes.resize(static_cast<std::size_t>(size));
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
    // The signature picks the test: a file that has it is judged by its chunks alone, and any
    // other must decode.
    if (HasPngSignature(bytes)) return IsWholePng(bytes);
    return IsDecodableImage(path);
}

void AssetDownloader::Run() {
    // With a client the loop starts one request and ends, as isRunning_ becomes true. Without one,
    // each pass drops the head through Finish, so the whole list is emptied.
    while (!isRunning_ && !taskList_.empty()) {
        const DownloadTask& task = taskList_.front();
        if (!http_) {
            ZQLog::Error("AssetDownloader: no HTTP client, dropped: " + task.url);
            Finish(false, {});
            continue;
        }
        isRunning_ = true;
        // The answer comes from the client's queue, never inside this call.
        std::weak_ptr<AssetDownloader*> weak = self_;
        engine::HttpCallbacks callbacks;
        // The lock fails once the downloader's cell is freed, and the null test covers a cell that
        // another holder still keeps alive after the destructor has cleared it.
        callbacks.onComplete = [weak](engine::HttpResult result) {
            if (auto self = weak.lock(); self && *self) (*self)->OnComplete(std::move(result));
        };
        if (task.isContent) {
            request_ = http_->Get(task.url, std::move(callbacks), RequestOptions());
        } else {
            std::filesystem::path part = cacheFolder_ / (task.hashKey + std::string(kPartSuffix));
            request_ = http_->Download(task.url, part, std::move(callbacks), RequestOptions());
        }
    }
}

// Gives the text for a content task, or the cached file's path for a file task. A file is renamed
// into the cache only after the size and usability tests pass, so a refused body leaves an earlier
// cached file untouched.
std::optional<std::string> AssetDownloader::Deliverable(const DownloadTask& task,
                                                        engine::HttpResult& result) {
    if (!result.Ok()) {
        ZQLog::Warning(fmt::format("AssetDownloader: {0} {1}", engine::ToString(result.error),
                                   result.errorMessage));
        return std::nullopt;
    }
    if (task.isContent) return std::move(result.body);

    const std::filesystem::path part = cacheFolder_ / (task.hashKey + std::string(kPartSuffix));
    const std::filesystem::path target = cacheFolder_ / task.hashKey;
    std::error_code error;
    const auto size = std::filesystem::file_size(part, error);
    std::string refusal;
    if (error || size == 0)
        refusal = "empty body";
    else if (task.check && !task.check(part))
        refusal = "body not usable";
    else
        std::filesystem::rename(part, target, error);
    // A refusal from the tests above keeps its own wording; only a failed rename is reported here.
    if (refusal.empty() && error) refusal = "not stored: " + error.message();
    if (refusal.empty()) return target.string();
    ZQLog::Warning(fmt::format("AssetDownloader: {0}, url: {1}", refusal, task.url));
    AdUtils::DeleteFile(part);
    return std::nullopt;
}

void AssetDownloader::OnComplete(engine::HttpResult result) {
    // The request has ended, so its id must not be cancelled later; Run may store a new one below.
    request_.reset();
    if (taskList_.empty()) {
        isRunning_ = false;
        return;
    }
    DownloadTask& task = taskList_.front();
    std::optional<std::string> answer = Deliverable(task, result);
    // The task stays at the head, so its further tries come before the tasks behind it.
    if (!answer && task.retry > 0) {
        --task.retry;
        // Run does nothing while this is true, so it must be cleared before the retry.
        isRunning_ = false;
        Run();
        return;
    }
    Finish(answer.has_value(), answer.value_or(std::string()));
    // If a callback has queued a download, Run has already started the next request and this call
    // does nothing.
    Run();
}

void AssetDownloader::Finish(bool success, const std::string& answer) {
    // The task is gone before anyone hears of it, so a callback that asks for the same
    // address again starts a new download instead of joining one that has ended.
    const std::string key = taskList_.front().hashKey;
    const std::string url = taskList_.front().url;
    taskList_.pop_front();
    // Taking the entry out of the map lets callbacks add tasks, even for the same key, without
    // changing the list being walked.
    auto node = taskDict_.extract(key);
    isRunning_ = false;
    // A failed task ends here, its callbacks discarded uncalled.
    if (!success || node.empty()) return;
    for (const Callback& callback : node.mapped()) {
        if (!callback) continue;
        // Each callback has its own try, so one that throws does not keep the later ones from
        // their answer.
        try {
            callback(answer);
        } catch (const std::exception& e) {
            ZQLog::Error(
                fmt::format("AssetDownloader: a callback of {0} failed: {1}", url, e.what()));
        } catch (...) {
            ZQLog::Error("AssetDownloader: a callback failed: " + url);
        }
    }
}

}  // namespace ZQ
