#pragma once

#include "engine/async/Task.h"
#include "framework/base/DeferredCalls.h"
#include "framework/package/PackageCache.h"
#include "framework/package/PackageManifest.h"
#include "framework/package/ResourceDownloader.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class HttpClient;
class IRenderer;
class MainThreadQueue;
struct Sprite;
}  // namespace engine

namespace GameFramework {

class DownloadManager;
class EventBus;

enum class EPlayMode {
    // Files read straight from a local pack folder, as the editor sees them.
    EditorSimulateMode = 0,
    OfflinePlayMode = 1,
    // Files fetched from a content server into the player's cache.
    HostPlayMode = 2,
};

struct HostPlayModeParameters {
    // Both "http(s)://.../<package folder>" without a trailing slash.
    std::string DefaultHostServer;
    std::string FallbackHostServer;
    // Whether the app carries a file itself (by its manifest name), and where those files are.
    std::function<bool(std::string_view fileName)> BuiltinQuery;
    std::filesystem::path BuiltinFolder;
};

struct EditorSimulateModeParameters {
    // A folder laid out as the server serves the package: its version file, its manifests and
    // its files by name.
    std::filesystem::path SimulateFolder;
};

struct PackageOperation {
    bool Succeeded = false;
    std::string Error;
};

struct PackageVersionOperation {
    bool Succeeded = false;
    std::string Error;
    std::string PackageVersion;
};

// What a package needs of the engine and framework; every part must outlive the package.
struct PackageServices {
    engine::HttpClient& Http;
    EventBus& Event;
    std::shared_ptr<engine::MainThreadQueue> Queue;
    // Decodes sprites; null: sprite loads answer none.
    engine::IRenderer* Renderer = nullptr;
};

// One downloadable content package: a manifest of files with sizes, hashes and tags, served
// by a content server as
//   <host>/<name>.version            the newest version, as text
//   <host>/<name>_<version>.json     that version's manifest
//   <host>/<file name>               every file of the manifest
// and kept in a verified cache under `cacheRoot` (the player's folder). Initialisation takes
// the manifest the cache kept from an earlier run, so a game that cannot reach the server
// still finds what it downloaded before. Loads by address answer from the cache (or the app's
// built-in files), after the call has returned.
//
// Main thread only.
class ResourcePackage {
  public:
    static constexpr const char* kVersionFileSuffix = ".version";

    ResourcePackage(std::string packageName, PackageServices services,
                    std::filesystem::path cacheRoot);
    ~ResourcePackage();
    ResourcePackage(const ResourcePackage&) = delete;
    ResourcePackage& operator=(const ResourcePackage&) = delete;

    const std::string& PackageName() const { return name_; }
    EPlayMode PlayMode() const { return mode_; }
    bool InitializeSucceeded() const { return initialized_; }
    // The manifest in use (empty before initialisation or when none was ever fetched).
    const PackageManifest& Manifest() const { return manifest_; }
    std::string GetPackageVersion() const { return manifest_.PackageVersion; }

    engine::Task<PackageOperation> InitializeAsync(HostPlayModeParameters parameters);
    engine::Task<PackageOperation> InitializeAsync(EditorSimulateModeParameters parameters);

    // Asks the host for the newest version; `appendTimeTicks` defeats caches between.
    engine::Task<PackageVersionOperation> RequestPackageVersionAsync(
        bool appendTimeTicks, std::chrono::milliseconds timeout);
    // Fetches and checks that version's manifest and uses it; `savePackageVersion` keeps it
    // for later runs. The manifest in use is kept when anything fails.
    engine::Task<PackageOperation> UpdatePackageManifestAsync(std::string packageVersion,
                                                              bool savePackageVersion,
                                                              std::chrono::milliseconds timeout);

    // The files of the manifest carrying any of the tags that are neither cached nor built in.
    std::unique_ptr<ResourceDownloader> CreateResourceDownloader(std::vector<std::string> tags,
                                                                 DownloaderOptions options);
    // True when the manifest has at least one file with any of the tags.
    bool HasFilesWithTags(const std::vector<std::string>& tags) const;

    // The file at the address: its text, or none when the address is unknown or the file is
    // not available. A file the cache lacks is fetched first (checked like any download), so a
    // level opened before its adventure was downloaded still loads while the server answers.
    engine::Task<std::optional<std::string>> LoadTextAssetAsync(std::string address);
    // The file decoded from PNG, fetched first like a text; null when unknown, not available or
    // not a picture.
    engine::Task<std::shared_ptr<engine::Sprite>> LoadSpriteAsync(std::string address);

    // Every cached file goes (the next downloader fetches them all again).
    void ClearAllCacheFiles();

  private:
    std::optional<std::filesystem::path> AvailablePath(const PackageFile& file);
    engine::Task<std::optional<std::filesystem::path>> Obtain(std::string address);
    bool IsAvailable(const PackageFile& file);
    std::vector<std::string> Hosts() const;
    struct Fetched {
        std::optional<std::string> Body;
        std::string Error;
    };
    engine::Task<Fetched> Fetch(std::string path, std::chrono::milliseconds timeout);
    engine::Task<void> Deferred();

    std::string name_;
    PackageServices services_;
    PackageCache cache_;
    std::unique_ptr<DownloadManager> downloads_;
    DeferredCalls deferred_;
    EPlayMode mode_ = EPlayMode::HostPlayMode;
    bool initialized_ = false;
    HostPlayModeParameters host_;
    std::filesystem::path simulateFolder_;
    PackageManifest manifest_;
    DownloaderOptions onDemand_;
};

}  // namespace GameFramework
