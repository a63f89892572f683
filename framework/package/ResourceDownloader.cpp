/*
 * Downloads a fixed list of package files through a shared DownloadManager, a limited number at a
 * time. StartNext fills the free slots through Start, whose callbacks come back by way of Received
 * and Ended; Ended has the cache accept the file, then retries it, records its failure or calls
 * StartNext again. The transfers under way live in running_, keyed by the file's index in files_,
 * and an entry leaves that map before its outcome is counted. Finish sets the final status and
 * completes the task that WaitAsync hands out.
 */
#include "framework/package/ResourceDownloader.h"

#include "engine/core/Log.h"
#include "framework/download/DownloadManager.h"

#include <fmt/format.h>

namespace GameFramework {

namespace {

// Names are plain (letters, digits, "_-. /"), so a space is all that needs escaping.
std::string EscapeName(std::string_view name) {
    std::string escaped;
    for (char c : name)
        escaped += c == ' ' ? std::string("%20") : std::string(1, c);
    return escaped;
}

// Numbers start at 1 and rise by one for each downloader. The same ticket goes to StagingName and
// to Accept, which ties a finished transfer to the downloader that started it.
std::uint64_t NextTicket() {
    // Downloaders are made on the main thread only.
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

ResourceDownloader::ResourceDownloader(DownloadManager& downloads, PackageCache& cache,
                                       std::vector<std::string> hosts,
                                       std::vector<PackageFile> files, DownloaderOptions options)
    : downloads_(downloads),
      cache_(cache),
      hosts_(std::move(hosts)),
      files_(std::move(files)),
      options_(options),
      ticket_(NextTicket()) {
    // A limit below 1 would keep StartNext from ever starting a file, so the task would never
    // complete.
    if (options_.DownloadingMaxNumber < 1) options_.DownloadingMaxNumber = 1;
    if (options_.FailedTryAgain < 0) options_.FailedTryAgain = 0;
    for (const auto& file : files_)
        totalBytes_ += file.Size;
}

// The flag is cleared before the transfers are removed, so a callback that arrives during or after
// the removal finds it false, or the weak pointer expired, and does not touch this object.
ResourceDownloader::~ResourceDownloader() {
    *alive_ = false;
    for (const auto& [index, transfer] : running_)
        downloads_.RemoveDownload(transfer.serialId);
}

std::uint64_t ResourceDownloader::CurrentDownloadBytes() const {
    std::uint64_t bytes = doneBytes_;
    // A transfer counts for at most its manifest size: with Size 100 and 120 bytes received it
    // adds 100. The sum therefore stays within totalBytes_.
    for (const auto& [index, transfer] : running_)
        bytes += std::min(transfer.received, files_[index].Size);
    return bytes;
}

void ResourceDownloader::BeginDownload() {
    // A downloader runs once. One that was cancelled before it began also stops here, because its
    // status is already Canceled.
    if (status_ != Status::None) return;
    status_ = Status::Downloading;
    if (files_.empty() || hosts_.empty()) {
        if (!files_.empty()) error_ = "no host to download from";
        Finish(files_.empty() ? Status::Succeeded : Status::Failed);
        return;
    }
    // The timeout is set on the manager, which other downloaders may share, and not on a single
    // transfer.
    downloads_.SetTimeout(options_.Timeout);
    StartNext();
}

void ResourceDownloader::CancelDownload() {
    if (IsDone()) return;
    for (const auto& [index, transfer] : running_)
        downloads_.RemoveDownload(transfer.serialId);
    running_.clear();
    // The reason of a file that already failed for good is kept in preference to the plain
    // "canceled".
    if (error_.empty()) error_ = "canceled";
    Finish(Status::Canceled);
}

engine::Task<bool> ResourceDownloader::WaitAsync() const {
    return done_.GetTask();
}

// With five files and a limit of three, files 0, 1 and 2 start at once and file 3 when one of them
// ends. After a final failure no further file is started, but those already running go on, retries
// included; the downloader finishes when the last of them has ended.
void ResourceDownloader::StartNext() {
    while (!anyFailed_ && status_ == Status::Downloading &&
           running_.size() < static_cast<std::size_t>(options_.DownloadingMaxNumber) &&
           nextIndex_ < files_.size())
        Start(nextIndex_++, 0);
    if (status_ == Status::Downloading && running_.empty() &&
        (anyFailed_ || nextIndex_ >= files_.size()))
        Finish(anyFailed_ ? Status::Failed : Status::Succeeded);
}

std::string ResourceDownloader::UrlOf(const PackageFile& file, int attempt) const {
    // First try and even retries on the default host, odd retries on the fallback.
    const auto& host = hosts_[static_cast<std::size_t>(attempt) % hosts_.size()];
    return host + "/" + EscapeName(file.Name);
}

void ResourceDownloader::Start(std::size_t index, int attempt) {
    const PackageFile& file = files_[index];
    DownloadCallbacks callbacks;
    // The callbacks hold the flag weakly and test it before using `this`, since they may be called
    // after the downloader is gone.
    const std::weak_ptr<bool> alive = alive_;
    callbacks.Update = [this, alive, index](int, const engine::HttpProgress& progress) {
        if (auto owner = alive.lock(); owner && *owner) Received(index, progress.received);
    };
    callbacks.Success = [this, alive, index](const DownloadResult&, const UserData&) {
        if (auto owner = alive.lock(); owner && *owner) Ended(index, true, {});
    };
    callbacks.Failure = [this, alive, index](const DownloadResult& result, const UserData&) {
        if (auto owner = alive.lock(); owner && *owner) Ended(index, false, result.ErrorMessage);
    };
    Transfer& transfer = running_[index];
    transfer.index = index;
    transfer.attempt = attempt;
    transfer.received = 0;
    transfer.serialId = downloads_.AddDownload(PackageCache::StagingName(file, ticket_),
                                               UrlOf(file, attempt), {}, std::move(callbacks));
}

void ResourceDownloader::Received(std::size_t index, std::uint64_t received) {
    const auto found = running_.find(index);
    if (found == running_.end()) return;
    found->second.received = received;
    ReportProgress();
}

void ResourceDownloader::Ended(std::size_t index, bool ok, std::string error) {
    const auto found = running_.find(index);
    // A report for a transfer no longer listed, or one that comes after cancelling, is dropped.
    if (found == running_.end() || status_ != Status::Downloading) return;
    const PackageFile& file = files_[index];
    // Copied now because the entry is erased before the retry decision.
    const int attempt = found->second.attempt;
    // A file that arrived but is refused by the cache takes the same retry path as a network
    // failure.
    if (ok && !cache_.Accept(file, ticket_, error)) ok = false;
    // Erasing first frees the slot for StartNext and keeps the file from being counted both as
    // running and as done.
    running_.erase(found);
    if (ok) {
        ++doneCount_;
        doneBytes_ += file.Size;
        ReportProgress();
    } else if (attempt < options_.FailedTryAgain) {
        // `attempt` counts from 0, so with three retries the first failure logs "try 2 of 4".
        engine::Log::Warning("ResourceDownloader - {0} failed ({1}); try {2} of {3}.", file.Name,
                             error, attempt + 2, options_.FailedTryAgain + 1);
        // The new transfer starts from zero received bytes, so the next progress report can be
        // lower than the one before.
        Start(index, attempt + 1);
        ReportProgress();
        return;
    } else {
        anyFailed_ = true;
        error_ = fmt::format("{0}: {1}", file.Name, error);
        engine::Log::Error("ResourceDownloader - {0} could not be downloaded: {1}", file.Name,
                           error);
        // The flag is held locally because the listener may destroy this object, after which no
        // member may be read.
        const std::weak_ptr<bool> alive = alive_;
        if (OnDownloadError) OnDownloadError(DownloadError{file.Name, error});
        // The listener may have cancelled (or dropped) the downloader.
        if (auto owner = alive.lock(); !owner || !*owner || status_ != Status::Downloading) return;
    }
    StartNext();
}

void ResourceDownloader::ReportProgress() {
    const DownloadProgress now{TotalDownloadCount(), doneCount_, totalBytes_,
                               CurrentDownloadBytes()};
    // Equal reports are skipped. The value is stored before the listener is called, so a report
    // made from inside the listener is compared with the current one.
    if (now == lastReported_) return;
    lastReported_ = now;
    if (OnDownloadProgress) OnDownloadProgress(now);
}

// The status is set before the task completes, so whoever was waiting finds IsDone() true. Failed
// and Canceled both give false; GetStatus tells them apart.
void ResourceDownloader::Finish(Status status) {
    status_ = status;
    done_.TrySetResult(status == Status::Succeeded);
}

}  // namespace GameFramework
