#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/net/HttpClient.h"
#include "framework/base/DeferredCalls.h"
#include "framework/base/UserData.h"
#include "framework/events/EventBus.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace GameFramework {

struct DownloadResult {
    int SerialId = 0;
    std::filesystem::path File;  // where it was (or would have been) written
    engine::HttpError Error = engine::HttpError::None;
    long Status = 0;
    std::uint64_t Length = 0;
    std::string ErrorMessage;

    bool Ok() const { return Error == engine::HttpError::None; }
};

// Optional per-download hooks; each runs right before its event is fired.
struct DownloadCallbacks {
    std::function<void(int serialId, const engine::HttpProgress& progress)> Update;
    std::function<void(const DownloadResult& result, const UserData& userData)> Success;
    std::function<void(const DownloadResult& result, const UserData& userData)> Failure;
};

// Files fetched over http(s) into one root folder, by serial id (1, 2, 3...). Everything is
// heard from the main-thread queue after AddDownload returned, in this order: start, updates
// with the bytes so far, then success or failure. A download that never started (its path
// would leave the root, or its address is not http(s)) is heard only as a failure. The file
// appears at its path only once all of it has arrived; a failure leaves that path as it was.
// A removed (cancelled) download is not heard from again.
//
// Main thread only. The HTTP client and the queue must outlive the manager.
class DownloadManager {
  public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{60'000};

    DownloadManager(engine::HttpClient& client, EventBus& bus, engine::MainThreadQueue& queue,
                    std::filesystem::path root);
    ~DownloadManager();
    DownloadManager(const DownloadManager&) = delete;
    DownloadManager& operator=(const DownloadManager&) = delete;

    const std::filesystem::path& Root() const { return root_; }

    std::chrono::milliseconds Timeout() const { return timeout_; }
    // Throws std::invalid_argument for a zero or negative time-out.
    void SetTimeout(std::chrono::milliseconds timeout);
    // A longer file is abandoned; throws std::invalid_argument for zero.
    void SetMaxBytes(std::size_t maxBytes);
    std::size_t MaxBytes() const { return maxBytes_; }

    // downloadPath: relative to the root, or absolute inside it.
    int AddDownload(std::string downloadPath, std::string downloadUri, UserData userData = {},
                    DownloadCallbacks callbacks = {});
    bool RemoveDownload(int serialId);
    void RemoveAllDownloads();
    bool HasDownload(int serialId) const { return pending_.contains(serialId); }
    std::size_t DownloadCount() const { return pending_.size(); }

    // Failures are results; a cancelled token removes the download and fails the task with
    // engine::TaskCanceled. Events still fire.
    engine::Task<DownloadResult> AddDownloadAsync(std::string downloadPath, std::string downloadUri,
                                                  engine::CancellationToken token = {});

  private:
    struct Pending {
        engine::RequestId requestId = 0;  // 0 while it has not reached the client
        std::string path;
        std::filesystem::path file;
        std::string uri;
        UserData userData;
        DownloadCallbacks callbacks;
    };

    void Refuse(int serialId, engine::HttpError error, std::string message);
    void Progress(int serialId, const engine::HttpProgress& progress);
    void Finish(int serialId, engine::HttpResult result);
    template <class Args>
    std::unique_ptr<Args> Record(int serialId, const Pending& entry) const;

    engine::HttpClient& client_;
    EventBus& bus_;
    std::filesystem::path root_;
    std::chrono::milliseconds timeout_ = kDefaultTimeout;
    std::size_t maxBytes_ = 256u << 20;
    std::map<int, Pending> pending_;
    int lastSerial_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    DeferredCalls deferred_;
};

}  // namespace GameFramework
