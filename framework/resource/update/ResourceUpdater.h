#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "framework/events/EventBus.h"
#include "framework/resource/update/ResourceVerifier.h"

namespace GameFramework {

// Fetches the files a verify found stale from the update prefix into the read-write folder,
// one at a time, and reports through the event bus (ResourceUpdateEvents.h): a start event per
// attempt, changed events while it arrives, a success event once it is in place. Each file goes
// to "<name>.download" first and is renamed onto its name only after its length and CRC-32
// match the list, so a game killed mid-update never loads a partial or forged file. A failed
// attempt is retried up to `retries` times; then the update stops.
//
// Main thread only, like the client and the bus; results arrive when the client's queue is
// drained and the events when the bus updates. Destroying the updater cancels its download.
class ResourceUpdater {
  public:
    ResourceUpdater(engine::HttpClient& http, EventBus& events,
                    std::filesystem::path readWriteFolder, int retries = 3,
                    engine::HttpOptions options = {});
    ~ResourceUpdater();
    ResourceUpdater(const ResourceUpdater&) = delete;
    ResourceUpdater& operator=(const ResourceUpdater&) = delete;

    // Starts fetching `files` from `prefixUri` + name. Returns an empty string when started
    // (with no files the success event is fired at once), else why not: the prefix is not an
    // http(s) address, or an update is already running.
    std::string Start(std::string prefixUri, std::vector<StaleFile> files);

    bool IsRunning() const { return running_; }

  private:
    void FetchCurrent();
    void OnProgress(std::uint64_t received);
    void OnDownloaded(const engine::HttpResult& result);
    void Fail(std::string reason);
    // currentBytes: of the file being fetched, counted on top of the finished ones;
    // fileLength: what this file has so far.
    void FireChanged(const std::string& name, std::uint64_t currentBytes, std::uint64_t fileLength);

    engine::HttpClient& http_;
    EventBus& events_;
    std::filesystem::path folder_;
    int retries_;
    engine::HttpOptions options_;

    std::string prefix_;
    std::vector<StaleFile> files_;
    std::size_t current_ = 0;
    int attempt_ = 0;
    std::uint64_t bytesDone_ = 0;
    std::uint64_t bytesTotal_ = 0;
    bool running_ = false;
    engine::RequestId request_ = 0;
    // Callbacks hold a weak reference, so one delivered after the updater is gone does nothing.
    std::shared_ptr<ResourceUpdater*> self_;
};

}  // namespace GameFramework
