/*
 * Runs one content package: it sets up a play mode, keeps the manifest in use, and turns addresses
 * into files on disk. Either InitializeAsync must succeed before a version or manifest can be
 * requested. A version from RequestPackageVersionAsync is then given to
 * UpdatePackageManifestAsync, which replaces manifest_, the list that lookups, tag queries and
 * downloaders work from. Loads go through Obtain, which uses a local file when AvailablePath finds
 * one and otherwise, in host mode, runs a downloader for that single file.
 */
#include "framework/package/ResourcePackage.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/io/AtomicFile.h"
#include "engine/net/HttpClient.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Sprite.h"
#include "framework/download/DownloadManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace GameFramework {

namespace {

// Version files often end in a line break: " 1.2\n" gives first 1 and last 3, hence the three
// characters "1.2". Text of nothing but white space gives an empty string.
std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

std::string ManifestFileName(std::string_view name, std::string_view version) {
    return fmt::format("{0}_{1}.json", name, version);
}

}  // namespace

// Members are built in the order the class declares them. cache_ must come before downloads_,
// whose initialiser moves cacheRoot away, and services_ before both downloads_ and deferred_,
// which read the member because the parameter has been moved from.
ResourcePackage::ResourcePackage(std::string packageName, PackageServices services,
                                 std::filesystem::path cacheRoot)
    : name_(std::move(packageName)),
      services_(std::move(services)),
      cache_(cacheRoot),
      downloads_(std::make_unique<DownloadManager>(services_.Http, services_.Event,
                                                   *services_.Queue, std::move(cacheRoot))),
      deferred_(*services_.Queue) {}

// Defined here because the header only declares DownloadManager, and destroying the unique_ptr
// needs the complete type.
ResourcePackage::~ResourcePackage() = default;

// Gives a task that completes when deferred_ runs the posted call. Awaiting it first puts the rest
// of a coroutine off to a later turn of the queue, so the caller has its task back before results
// appear.
engine::Task<void> ResourcePackage::Deferred() {
    engine::TaskCompletionSource<void> ran;
    deferred_.Post([ran]() mutable { ran.TrySetResult(); });
    co_await ran.GetTask();
}

// The mode and the hosts are stored before the checks, so they stay set even when the operation
// fails; initialized_ is set only at the end.
engine::Task<PackageOperation> ResourcePackage::InitializeAsync(HostPlayModeParameters parameters) {
    co_await Deferred();
    mode_ = EPlayMode::HostPlayMode;
    host_ = std::move(parameters);
    if (host_.DefaultHostServer.empty()) co_return PackageOperation{false, "no host server"};
    // The error_code overload turns a failure to create the folder into a failed operation instead
    // of an exception.
    std::error_code code;
    std::filesystem::create_directories(cache_.Root(), code);
    if (code)
        co_return PackageOperation{
            false, fmt::format("cache folder {0}: {1}", cache_.Root().string(), code.message())};
    cache_.RemoveLeftoverDownloads();
    // A saved manifest is used only if it carries this package's name. Without one, initialisation
    // still succeeds with a manifest that has the name but no version and no files, as on a first
    // run, and UpdatePackageManifestAsync can fill it.
    if (auto saved = cache_.LoadManifest(); saved && saved->PackageName == name_)
        manifest_ = std::move(*saved);
    else
        manifest_ = PackageManifest{name_, {}, {}};
    initialized_ = true;
    co_return PackageOperation{true, {}};
}

// Reads the version file first, since its text is part of the manifest's file name. Both are read
// from the local folder, and neither the cache nor a server is used.
engine::Task<PackageOperation> ResourcePackage::InitializeAsync(
    EditorSimulateModeParameters parameters) {
    co_await Deferred();
    mode_ = EPlayMode::EditorSimulateMode;
    simulateFolder_ = std::move(parameters.SimulateFolder);
    const auto version = engine::ReadWholeFile(simulateFolder_ / (name_ + kVersionFileSuffix));
    // An absent version file gives empty text, which goes through the same check as text that was
    // read.
    const std::string versionText = version ? Trimmed(*version) : std::string();
    if (!IsSafePackageVersion(versionText))
        co_return PackageOperation{false, "no version in " + simulateFolder_.string()};
    const auto text = engine::ReadWholeFile(simulateFolder_ / ManifestFileName(name_, versionText));
    // This reason stands when the manifest file cannot be read; a refused manifest brings its own
    // reason from ReadPackageManifest.
    std::string error = "no manifest";
    auto manifest = text ? ReadPackageManifest(*text, error) : std::nullopt;
    if (!manifest) co_return PackageOperation{false, error};
    manifest_ = std::move(*manifest);
    initialized_ = true;
    co_return PackageOperation{true, {}};
}

// The order matters: Fetch asks the hosts from first to last, and the downloader takes the first
// for a file's first try. A fallback equal to the default is left out, so Fetch does not ask the
// same server twice.
std::vector<std::string> ResourcePackage::Hosts() const {
    std::vector<std::string> hosts;
    if (!host_.DefaultHostServer.empty()) hosts.push_back(host_.DefaultHostServer);
    if (!host_.FallbackHostServer.empty() && host_.FallbackHostServer != host_.DefaultHostServer)
        hosts.push_back(host_.FallbackHostServer);
    return hosts;
}

// Asks each host once and returns the first good body. When all fail, Body stays empty and Error
// describes the last host's failure. The path is taken by value because the coroutine still needs
// it after its first suspension.
engine::Task<ResourcePackage::Fetched> ResourcePackage::Fetch(std::string path,
                                                              std::chrono::milliseconds timeout) {
    engine::HttpOptions options;
    options.timeout = timeout;
    // Connecting may not take longer than the whole request is allowed.
    options.connectTimeout = std::min(options.connectTimeout, timeout);
    // 4u << 20 is 4,194,304 bytes, a limit of 4 MiB on a version or manifest response.
    options.maxResponseBytes = 4u << 20;
    Fetched fetched;
    for (const auto& host : Hosts()) {
        // Named: g++ 12 destroys temporaries of an awaited call twice.
        std::string url = host + "/" + path;
        auto request = services_.Http.GetAsync(std::move(url), options);
        engine::HttpResult result = co_await std::move(request);
        if (result.Ok()) {
            fetched.Body = std::move(result.body);
            fetched.Error.clear();
            co_return fetched;
        }
        fetched.Error = result.errorMessage.empty() ? std::string(engine::ToString(result.error))
                                                    : result.errorMessage;
        // Status 0 means there is no HTTP status to show; otherwise the text ends like " (status
        // 404)".
        if (result.status != 0) fetched.Error += fmt::format(" (status {0})", result.status);
    }
    // Still empty only if the loop had no host to ask.
    if (fetched.Error.empty()) fetched.Error = "no host server";
    co_return fetched;
}

// Only reports a version; manifest_ stays as it is until UpdatePackageManifestAsync is called with
// the result.
engine::Task<PackageVersionOperation> ResourcePackage::RequestPackageVersionAsync(
    bool appendTimeTicks, std::chrono::milliseconds timeout) {
    if (!initialized_) co_return PackageVersionOperation{false, "not initialised", {}};
    if (mode_ == EPlayMode::EditorSimulateMode)
        co_return PackageVersionOperation{true, {}, manifest_.PackageVersion};
    std::string path = name_ + kVersionFileSuffix;
    // The current time in milliseconds makes the address differ from one request to the next, so a
    // cache that keys on the full address has no stored answer for it.
    if (appendTimeTicks) {
        const auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
        path += fmt::format("?t={0}", ticks);
    }
    Fetched fetched = co_await Fetch(std::move(path), timeout);
    if (!fetched.Body) co_return PackageVersionOperation{false, fetched.Error, {}};
    std::string version = Trimmed(*fetched.Body);
    // The text comes from the server and will become part of a file name and an address, so it is
    // checked before it is handed out.
    if (!IsSafePackageVersion(version))
        co_return PackageVersionOperation{false, "the server's version is not usable", {}};
    co_return PackageVersionOperation{true, {}, std::move(version)};
}

engine::Task<PackageOperation> ResourcePackage::UpdatePackageManifestAsync(
    std::string packageVersion, bool savePackageVersion, std::chrono::milliseconds timeout) {
    if (!initialized_) co_return PackageOperation{false, "not initialised"};
    if (!IsSafePackageVersion(packageVersion))
        co_return PackageOperation{false, fmt::format("unusable version '{0}'", packageVersion)};
    // The version already in use needs no request, unless its manifest lists no files. This comes
    // before the mode check so that a simulated package accepts its own version.
    if (packageVersion == manifest_.PackageVersion && !manifest_.Files.empty())
        co_return PackageOperation{true, {}};
    if (mode_ == EPlayMode::EditorSimulateMode)
        co_return PackageOperation{false, "a simulated package has one version"};
    std::string manifestName = ManifestFileName(name_, packageVersion);
    auto fetching = Fetch(std::move(manifestName), timeout);
    Fetched fetched = co_await std::move(fetching);
    if (!fetched.Body) co_return PackageOperation{false, fetched.Error};
    std::string error;
    auto manifest = ReadPackageManifest(*fetched.Body, error);
    if (!manifest) co_return PackageOperation{false, "the manifest is refused: " + error};
    // A well-formed manifest can still belong to another package or version, for instance when a
    // server answers with the wrong file, so both names must match the request.
    if (manifest->PackageName != name_ || manifest->PackageVersion != packageVersion)
        co_return PackageOperation{
            false, fmt::format("the manifest is of {0} {1}, not {2} {3}", manifest->PackageName,
                               manifest->PackageVersion, name_, packageVersion)};
    // Replaced only after every check has passed, so a failure leaves the old manifest in use.
    // Pointers and references into the old Files are invalid from here on.
    manifest_ = std::move(*manifest);
    // A failed save is only logged: the new manifest still serves this run, and the operation
    // succeeds.
    if (savePackageVersion && !cache_.SaveManifest(manifest_))
        engine::Log::Error("ResourcePackage - {0} {1}: the manifest is not kept for later runs.",
                           name_, packageVersion);
    co_return PackageOperation{true, {}};
}

// Decides what a downloader may leave out. In host mode a file that BuiltinQuery knows counts even
// if BuiltinFolder is empty, whereas AvailablePath needs the folder to build a path.
bool ResourcePackage::IsAvailable(const PackageFile& file) {
    if (mode_ == EPlayMode::EditorSimulateMode) return AvailablePath(file).has_value();
    if (cache_.IsCached(file)) return true;
    return host_.BuiltinQuery && host_.BuiltinQuery(file.Name);
}

std::optional<std::filesystem::path> ResourcePackage::AvailablePath(const PackageFile& file) {
    // Checked before the name is joined to a folder, so that a name with ".." or an absolute start
    // cannot lead outside it.
    if (!IsSafePackageFileName(file.Name)) return std::nullopt;
    std::error_code code;
    if (mode_ == EPlayMode::EditorSimulateMode) {
        auto path = simulateFolder_ / file.Name;
        if (std::filesystem::is_regular_file(path, code)) return path;
        return std::nullopt;
    }
    // The cached file is preferred to the one carried by the app.
    if (cache_.IsCached(file)) return cache_.FilePath(file);
    if (host_.BuiltinQuery && !host_.BuiltinFolder.empty() && host_.BuiltinQuery(file.Name))
        return host_.BuiltinFolder / file.Name;
    return std::nullopt;
}

// An empty manifest gives false, as it does before initialisation.
bool ResourcePackage::HasFilesWithTags(const std::vector<std::string>& tags) const {
    return std::any_of(manifest_.Files.begin(), manifest_.Files.end(),
                       [&tags](const PackageFile& file) { return file.HasAnyTag(tags); });
}

// The downloader gets its own copies of the missing files, so a later manifest update does not
// change its list. Before initialisation the list is empty, and such a downloader succeeds as soon
// as it begins. Starting it is left to the caller.
std::unique_ptr<ResourceDownloader> ResourcePackage::CreateResourceDownloader(
    std::vector<std::string> tags, DownloaderOptions options) {
    std::vector<PackageFile> missing;
    if (initialized_) {
        for (const auto& file : manifest_.Files)
            if (file.HasAnyTag(tags) && !IsAvailable(file)) missing.push_back(file);
    }
    return std::make_unique<ResourceDownloader>(*downloads_, cache_, Hosts(), std::move(missing),
                                                options);
}

// Resolves an address to a path that can be read, downloading the file if need be. Both asset
// loaders depend on it; nullopt covers an unknown address, a file that is not available and a
// failed download.
engine::Task<std::optional<std::filesystem::path>> ResourcePackage::Obtain(std::string address) {
    co_await Deferred();
    const PackageFile* known = manifest_.FindByAddress(address);
    if (known == nullptr) {
        engine::Log::Warning("ResourcePackage - {0} has no asset '{1}'.", name_, address);
        co_return std::nullopt;
    }
    // Copied because manifest_ may be replaced while the download is awaited, which would leave
    // `known` dangling.
    const PackageFile file = *known;
    if (auto path = AvailablePath(file)) co_return path;
    // Only host mode can fetch; in a simulated package a file absent from the folder is simply not
    // available.
    if (mode_ != EPlayMode::HostPlayMode || Hosts().empty()) co_return std::nullopt;
    // Lives in the coroutine's frame until the wait is over. onDemand_ holds the default options,
    // so the file gets up to three retries after its first try.
    ResourceDownloader downloader(*downloads_, cache_, Hosts(), {file}, onDemand_);
    downloader.BeginDownload();
    const bool downloaded = co_await downloader.WaitAsync();
    if (!downloaded) {
        engine::Log::Warning("ResourcePackage - '{0}' is not available: {1}", address,
                             downloader.Error());
        co_return std::nullopt;
    }
    // Asked again because the path exists only now that the cache has accepted the file.
    co_return AvailablePath(file);
}

engine::Task<std::optional<std::string>> ResourcePackage::LoadTextAssetAsync(std::string address) {
    const auto path = co_await Obtain(std::move(address));
    if (!path) co_return std::nullopt;
    // A file that has a path but cannot be read also ends as no text.
    co_return engine::ReadWholeFile(*path);
}

engine::Task<std::shared_ptr<engine::Sprite>> ResourcePackage::LoadSpriteAsync(
    std::string address) {
    // The address is passed as a copy because it is needed again below to name the sprite.
    const auto path = co_await Obtain(address);
    // The renderer is tested after Obtain, so without one the file is still fetched into the
    // cache, though no sprite is made.
    if (!path || services_.Renderer == nullptr) co_return nullptr;
    auto texture = engine::LoadTexture(*services_.Renderer, *path);
    if (!texture) co_return nullptr;
    co_return std::make_shared<engine::Sprite>(
        engine::Sprite::FromTexture(std::move(address), std::move(texture)));
}

// The manifest in memory is left alone, so addresses still resolve, and in host mode the next load
// of a file that is not built in downloads it again.
void ResourcePackage::ClearAllCacheFiles() {
    cache_.ClearAllFiles();
}

}  // namespace GameFramework
