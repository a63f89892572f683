#pragma once

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "framework/package/PackageCache.h"
#include "framework/package/PackageManifest.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace GameFramework {

class DownloadManager;

struct DownloaderOptions {
    int DownloadingMaxNumber = 3;  // files at once
    int FailedTryAgain = 3;        // retries per file after its first try
    std::chrono::milliseconds Timeout{60'000};
};

// Bytes and files so far, of what the downloader had to fetch.
struct DownloadProgress {
    int TotalDownloadCount = 0;
    int CurrentDownloadCount = 0;
    std::uint64_t TotalDownloadBytes = 0;
    std::uint64_t CurrentDownloadBytes = 0;
    bool operator==(const DownloadProgress&) const = default;
};

struct DownloadError {
    std::string FileName;
    std::string ErrorInfo;
};

// Fetches the files of a package that the cache lacks, a few at a time, each checked by the
// cache before it takes its name; a file that fails (network or check) is tried again on the
// fallback host and then the default one, up to the retry count. Progress and errors are heard
// on the main thread. Made by its package, which it must not outlive.
class ResourceDownloader {
  public:
    enum class Status { None, Downloading, Succeeded, Failed, Canceled };

    ResourceDownloader(DownloadManager& downloads, PackageCache& cache,
                       std::vector<std::string> hosts, std::vector<PackageFile> files,
                       DownloaderOptions options);
    ~ResourceDownloader();
    ResourceDownloader(const ResourceDownloader&) = delete;
    ResourceDownloader& operator=(const ResourceDownloader&) = delete;

    int TotalDownloadCount() const { return static_cast<int>(files_.size()); }
    std::uint64_t TotalDownloadBytes() const { return totalBytes_; }
    int CurrentDownloadCount() const { return doneCount_; }
    std::uint64_t CurrentDownloadBytes() const;
    const std::vector<PackageFile>& Files() const { return files_; }

    // Each report of new bytes.
    std::function<void(const DownloadProgress&)> OnDownloadProgress;
    // A file that failed its last try; the others go on unless the listener cancels.
    std::function<void(const DownloadError&)> OnDownloadError;

    // Nothing to fetch succeeds at once.
    void BeginDownload();
    // Stops every transfer; the downloader ends Canceled.
    void CancelDownload();

    Status GetStatus() const { return status_; }
    bool IsDone() const {
        return status_ == Status::Succeeded || status_ == Status::Failed ||
               status_ == Status::Canceled;
    }
    const std::string& Error() const { return error_; }
    // True when every file arrived; completes when the downloader is done.
    engine::Task<bool> WaitAsync() const;

  private:
    struct Transfer {
        std::size_t index = 0;
        int serialId = 0;
        int attempt = 0;
        std::uint64_t received = 0;
    };

    void StartNext();
    void Start(std::size_t index, int attempt);
    void Received(std::size_t index, std::uint64_t received);
    void Ended(std::size_t index, bool ok, std::string error);
    void Finish(Status status);
    void ReportProgress();
    std::string UrlOf(const PackageFile& file, int attempt) const;

    DownloadManager& downloads_;
    PackageCache& cache_;
    std::vector<std::string> hosts_;
    std::vector<PackageFile> files_;
    DownloaderOptions options_;
    std::uint64_t totalBytes_ = 0;
    std::uint64_t doneBytes_ = 0;
    int doneCount_ = 0;
    std::size_t nextIndex_ = 0;
    std::map<std::size_t, Transfer> running_;
    bool anyFailed_ = false;
    Status status_ = Status::None;
    std::string error_;
    DownloadProgress lastReported_;
    engine::TaskCompletionSource<bool> done_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    const std::uint64_t ticket_;
};

}  // namespace GameFramework
