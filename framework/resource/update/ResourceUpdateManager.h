#pragma once

#include "engine/core/MainThreadQueue.h"
#include "engine/net/HttpClient.h"
#include "framework/base/DeferredCalls.h"
#include "framework/events/EventBus.h"
#include "framework/resource/update/ResourceUpdater.h"
#include "framework/resource/update/ResourceVerifier.h"
#include "framework/resource/update/VersionList.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace GameFramework {

enum class CheckVersionListResult {
    Updated,                // the local list is the server's resource version
    NeedUpdateVersionList,  // missing, unreadable, or of another resource version
};

// What the version record announces for the server's version list.
struct VersionListValues {
    std::uint64_t Length = 0;
    std::uint32_t HashCode = 0;
    std::uint64_t CompressedLength = 0;
    std::uint32_t CompressedHashCode = 0;
};

struct UpdateVersionListCallbacks {
    std::function<void(const std::filesystem::path& localListPath)> Success;
    std::function<void(const std::string& errorMessage)> Failure;
};

// What the resource check found the update has to fetch. Files are fetched as they are listed,
// so the compressed totals are the bytes that will travel.
struct ResourceCheckResult {
    int MovedCount = 0;
    int RemovedCount = 0;
    int UpdateCount = 0;
    std::int64_t UpdateTotalLength = 0;
    std::int64_t UpdateTotalCompressedLength = 0;
};

// The updatable-resource road of start-up, in the order start-up takes it: the update prefix
// from the version record, the local version list against the server's resource version, the
// new list fetched and checked, the read-write folder verified against the list, the stale
// files counted, then fetched. Every answer comes from the main-thread queue or the event bus,
// after the call that asked for it; events go on the bus (ResourceUpdateEvents.h).
//
// Names in a list never leave the read-write folder: a list naming such a file is refused
// whole, before anything is fetched or written.
//
// Main thread only. The client, the bus and the queue must outlive the manager.
class ResourceUpdateManager {
  public:
    ResourceUpdateManager(engine::HttpClient& http, EventBus& events,
                          engine::MainThreadQueue& queue, std::filesystem::path readWriteFolder,
                          std::filesystem::path packagedVersionList, int retries = 3,
                          engine::HttpOptions options = {});
    ~ResourceUpdateManager();
    ResourceUpdateManager(const ResourceUpdateManager&) = delete;
    ResourceUpdateManager& operator=(const ResourceUpdateManager&) = delete;

    const std::filesystem::path& ReadWritePath() const { return folder_; }
    std::filesystem::path LocalVersionListPath() const;
    const std::filesystem::path& PackagedVersionListPath() const { return packaged_; }

    // Back-slashes become slashes. Only an http(s) address is taken: anything else (a file
    // path, a script address from a tampered record) is refused, logged, and the previous
    // prefix is kept.
    bool SetUpdatePrefixUri(std::string uri);
    const std::string& UpdatePrefixUri() const { return prefix_; }

    // Reads the local list now and remembers the server's version for UpdateVersionList.
    CheckVersionListResult CheckVersionList(int latestInternalResourceVersion);

    // Fetches the server's list from the update prefix and, once it matches `values` and the
    // version CheckVersionList was given, stores it as the local list. Failure when either
    // call is missing, the transfer fails, or the list is refused; the local list is then
    // untouched.
    void UpdateVersionList(VersionListValues values, UpdateVersionListCallbacks callbacks);

    // The packaged default list unpacked into the read-write folder (through a temporary file
    // and a rename). Empty on success, else why not; the folder is then unchanged.
    std::string UnpackPackagedVersionList();

    // Compares the read-write folder with the local list, firing the verify start event, then
    // a success or failure event per listed file. `done` gets false when there is no usable
    // local list (nothing is then stale).
    void VerifyResources(std::function<void(bool)> done);

    // The stale files of the last verify (verifying first when there was none).
    void CheckResources(std::function<void(const ResourceCheckResult&)> done);

    // Fetches the stale files found by the last check. `done` gets true once every one is in
    // place, false when one failed after its retries or the update could not start (no http(s)
    // prefix, one already running).
    void UpdateResources(std::function<void(bool)> done);
    bool IsUpdating() const { return updater_.IsRunning(); }

    // A downloaded file the game could not use although it matched its listed hash (a table
    // the server garbled): it is moved aside as "<name>.corrupt" and dropped from the local
    // list, which is marked as of no resource version. This run then reads the shipped copy,
    // and the next start fetches the server's list, and with it the file, again. False when
    // the read-write folder holds no such file (nothing downloaded to blame).
    bool SetAsideResource(std::string_view name);

  private:
    void Verify();
    void FinishUpdate(bool success);

    engine::HttpClient& http_;
    EventBus& events_;
    std::filesystem::path folder_;
    std::filesystem::path packaged_;
    engine::HttpOptions options_;
    ResourceUpdater updater_;
    DeferredCalls deferred_;
    std::string prefix_;
    std::optional<int> latestVersion_;
    std::optional<std::vector<StaleFile>> stale_;
    std::function<void(bool)> updateDone_;
    engine::RequestId listRequest_ = 0;
    // Answers delivered after the manager is gone are dropped.
    std::shared_ptr<ResourceUpdateManager*> self_;
};

}  // namespace GameFramework
