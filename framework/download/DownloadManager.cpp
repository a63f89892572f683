/*
 * Runs file downloads through the HTTP client and reports them by callback and bus event.
 * AddDownload records the request in pending_ under a new serial id, then either queues a refusal
 * or queues the start event and hands the transfer to the client. Client answers and refusals both
 * end in Finish. The entry in pending_ decides whether a download is still wanted: the start
 * event, Progress and Finish look the id up again and do nothing when it is gone, which is how
 * RemoveDownload silences what is already queued. AddDownloadAsync wraps the same path in a task.
 */
#include "framework/download/DownloadManager.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/net/WebUrl.h"
#include "framework/download/DownloadEvents.h"
#include "framework/download/DownloadPath.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace GameFramework {

DownloadManager::DownloadManager(engine::HttpClient& client, EventBus& bus,
                                 engine::MainThreadQueue& queue, std::filesystem::path root)
    : client_(client), bus_(bus), root_(std::move(root)), deferred_(queue) {
    if (root_.empty()) throw std::invalid_argument("DownloadManager - the root folder is empty");
}

// The flag is cleared first, so an answer that arrives while the downloads are being cancelled is
// dropped.
DownloadManager::~DownloadManager() {
    *alive_ = false;
    RemoveAllDownloads();
}

void DownloadManager::SetTimeout(std::chrono::milliseconds timeout) {
    if (timeout <= std::chrono::milliseconds::zero())
        throw std::invalid_argument("DownloadManager - the time-out must be positive");
    // Read when a download is added, so those already running keep their old limit.
    timeout_ = timeout;
}

void DownloadManager::SetMaxBytes(std::size_t maxBytes) {
    if (maxBytes == 0) throw std::invalid_argument("DownloadManager - the size cap is zero");
    maxBytes_ = maxBytes;
}

int DownloadManager::AddDownload(std::string downloadPath, std::string downloadUri,
                                 UserData userData, DownloadCallbacks callbacks) {
    const int serialId = ++lastSerial_;
    // Filled in before the checks so that a refused download can still report its path, address
    // and user data. The reference stays good when other downloads are added, because std::map
    // does not move its entries.
    Pending& entry = pending_[serialId];
    entry.path = downloadPath;
    entry.uri = downloadUri;
    entry.userData = std::move(userData);
    entry.callbacks = std::move(callbacks);

    const auto file = ResolveDownloadPath(downloadPath, root_);
    if (!file) {
        Refuse(serialId, engine::HttpError::File,
               "download path '" + downloadPath + "' leaves the download folder");
        return serialId;
    }
    entry.file = *file;
    if (!engine::IsWebUrl(downloadUri)) {
        Refuse(serialId, engine::HttpError::InvalidUrl,
               "download address is not http(s): '" + downloadUri + "'");
        return serialId;
    }

    // Queued before the client can queue its first progress, so start is always heard first.
    deferred_.Post([this, serialId] {
        const auto found = pending_.find(serialId);
        if (found == pending_.end()) return;
        bus_.Fire(this, Record<DownloadStartEventArgs>(serialId, found->second));
    });

    engine::HttpOptions options;
    options.timeout = timeout_;
    // Connecting may not take longer than the whole request: with a time-out of 2 s, a larger
    // connect limit is cut to 2 s.
    options.connectTimeout = std::min(options.connectTimeout, timeout_);
    options.maxResponseBytes = maxBytes_;
    const std::weak_ptr<bool> alive = alive_;
    engine::HttpCallbacks http{[this, alive, serialId](engine::HttpResult result) {
                                   auto owner = alive.lock();
                                   if (owner && *owner) Finish(serialId, std::move(result));
                               },
                               [this, alive, serialId](const engine::HttpProgress& progress) {
                                   auto owner = alive.lock();
                                   if (owner && *owner) Progress(serialId, progress);
                               }};
    entry.requestId = client_.Download(std::move(downloadUri), *file, std::move(http), options);
    return serialId;
}

bool DownloadManager::RemoveDownload(int serialId) {
    const auto found = pending_.find(serialId);
    if (found == pending_.end()) return false;
    const engine::RequestId requestId = found->second.requestId;
    // The request id is copied out above because erase invalidates found. Erasing before Cancel
    // means that an answer set off by the cancel finds no entry. A refused download has requestId
    // 0 and nothing to cancel.
    pending_.erase(found);
    if (requestId != 0) client_.Cancel(requestId);
    return true;
}

void DownloadManager::RemoveAllDownloads() {
    // RemoveDownload erases from pending_, so the ids are collected before the entries go.
    std::vector<int> ids;
    for (const auto& [serialId, entry] : pending_)
        ids.push_back(serialId);
    for (int serialId : ids)
        RemoveDownload(serialId);
}

template <class Args>
std::unique_ptr<Args> DownloadManager::Record(int serialId, const Pending& entry) const {
    auto args = bus_.Acquire<Args>();
    args->SerialId = serialId;
    // The file is empty when the path was refused; the event then names the path as the caller
    // gave it.
    args->DownloadPath = entry.file.empty() ? entry.path : entry.file.string();
    args->DownloadUri = entry.uri;
    args->UserDataValue = entry.userData;
    return args;
}

void DownloadManager::Refuse(int serialId, engine::HttpError error, std::string message) {
    // Queued rather than called directly, so AddDownload has returned the serial id before the
    // failure is heard.
    deferred_.Post([this, serialId, error, message = std::move(message)] {
        engine::HttpResult result;
        result.error = error;
        result.errorMessage = message;
        Finish(serialId, std::move(result));
    });
}

void DownloadManager::Progress(int serialId, const engine::HttpProgress& progress) {
    const auto found = pending_.find(serialId);
    if (found == pending_.end()) return;
    if (found->second.callbacks.Update) found->second.callbacks.Update(serialId, progress);
    auto args = Record<DownloadUpdateEventArgs>(serialId, found->second);
    args->CurrentLength = progress.received;
    args->TotalLength = progress.total;
    bus_.Fire(this, std::move(args));
}

void DownloadManager::Finish(int serialId, engine::HttpResult http) {
    const auto found = pending_.find(serialId);
    if (found == pending_.end()) return;  // removed while the answer was on its way
    // Taken out of the map before anything is called: a callback may add or remove downloads,
    // HasDownload is already false for this id, and a second answer would find nothing.
    Pending entry = std::move(found->second);
    pending_.erase(found);

    DownloadResult result;
    result.SerialId = serialId;
    result.File = entry.file;
    result.Error = http.error;
    result.Status = http.status;
    result.Length = http.bytesReceived;
    result.ErrorMessage = std::move(http.errorMessage);
    // A failure that comes without text falls back to the text for its error code.
    if (!result.Ok() && result.ErrorMessage.empty())
        result.ErrorMessage = std::string(engine::ToString(result.Error));

    if (result.Ok()) {
        if (entry.callbacks.Success) entry.callbacks.Success(result, entry.userData);
        auto args = Record<DownloadSuccessEventArgs>(serialId, entry);
        args->CurrentLength = result.Length;
        bus_.Fire(this, std::move(args));
    } else {
        if (entry.callbacks.Failure) entry.callbacks.Failure(result, entry.userData);
        auto args = Record<DownloadFailureEventArgs>(serialId, entry);
        args->Error = result.Error;
        args->ErrorMessage = result.ErrorMessage;
        args->Status = result.Status;
        bus_.Fire(this, std::move(args));
    }
}

engine::Task<DownloadResult> DownloadManager::AddDownloadAsync(std::string downloadPath,
                                                               std::string downloadUri,
                                                               engine::CancellationToken token) {
    engine::TaskCompletionSource<DownloadResult> done;
    DownloadCallbacks callbacks;
    callbacks.Success = [done](const DownloadResult& result, const UserData&) mutable {
        done.TrySetResult(result);
    };
    // Success and failure both complete the task with the result, so the awaiting code has to
    // check Ok().
    callbacks.Failure = callbacks.Success;
    const int serialId =
        AddDownload(std::move(downloadPath), std::move(downloadUri), {}, std::move(callbacks));
    // Removing the download also drops its callbacks, so nothing would set done after a cancel;
    // the token given to GetTask is what ends the await. The registration is a local so that it
    // lasts across the await.
    engine::CancellationRegistration stop =
        token.Register([this, alive = std::weak_ptr<bool>(alive_), serialId] {
            auto owner = alive.lock();
            if (owner && *owner) RemoveDownload(serialId);
        });
    DownloadResult result = co_await done.GetTask(token);
    co_return result;
}

}  // namespace GameFramework
