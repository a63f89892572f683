/*
 * Serves game content over HTTP on 127.0.0.1. Start binds the port first, because BuildContent
 * writes that port into the version record, and only then starts the listening thread.
 * BuildContent fills the record and the compressed list once; request threads later just read
 * them, so they need no lock. Serve picks an answer by path prefix, and whatever comes from disk
 * goes through ResolveContentPath, which rejects bad paths, and then ServeFile, which sets the
 * status. Stop wakes delayed answers through the shared stop flag before it joins the thread.
 */
#include "tools/content_server/ContentServer.h"

#include "engine/io/AtomicFile.h"
#include "framework/resource/update/Crc32.h"
#include "framework/resource/update/PackagedVersionList.h"
#include "framework/resource/update/VersionList.h"
#include "framework/resource/update/VersionListCheck.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace content_server {

namespace {

// Matching is exact and case sensitive, and the two lists are spelled differently: "android" gets
// a version file but a 404 under the adventure prefix, where only "Android" matches.
constexpr std::array<std::string_view, 5> kPlatforms = {"windows", "macos", "linux", "android",
                                                        "ios"};

constexpr std::array<std::string_view, 4> kAdventurePlatforms = {"Android", "IOS", "Windows",
                                                                 "MacOS"};

// Gives "/xv/v1.0.6/res/". BuildContent announces it to clients and Serve matches the list's path
// against it, so both sides stay in step.
std::string ResourcePrefix() {
    return std::string(kVersionSegment) + "/res/";
}

std::string ContentType(const std::filesystem::path& file) {
    const auto ext = file.extension().string();
    if (ext == ".json") return "application/json";
    if (ext == ".txt") return "text/plain; charset=utf-8";
    if (ext == ".png") return "image/png";
    if (ext == ".wav") return "audio/wav";
    return "application/octet-stream";
}

}  // namespace

// Walks the path part by part and refuses it at the first bad one, so nothing is normalised:
// "/a/b.txt" gives root/a/b.txt, while "/a/../b.txt" gives none. It never touches the disk, so a
// returned path may name nothing.
std::optional<std::filesystem::path> ResolveContentPath(const std::filesystem::path& root,
                                                        std::string_view requestPath) {
    if (!requestPath.starts_with('/')) return std::nullopt;
    requestPath.remove_prefix(1);
    if (requestPath.empty()) return std::nullopt;
    std::filesystem::path relative;
    std::size_t begin = 0;
    // The "<=" gives a trailing slash one more round: "a/" has size 2, the second part begins at
    // 2, is empty, and the path is refused. For "a/b", begin ends at 4, past size 3, and the loop
    // stops.
    while (begin <= requestPath.size()) {
        const auto end = std::min(requestPath.find('/', begin), requestPath.size());
        const auto part = requestPath.substr(begin, end - begin);
        // The explicit length 3 keeps the NUL in the searched set; a plain literal would end
        // before it.
        if (part.empty() || part == "." || part == ".." ||
            part.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos)
            return std::nullopt;
        relative /= std::string(part);
        begin = end + 1;
    }
    return root / relative;
}

ContentServer::ContentServer(ContentServerOptions options) : options_(std::move(options)) {}

// Destroying a thread that is still joinable would terminate the process, so the server is stopped
// first.
ContentServer::~ContentServer() {
    Stop();
}

// Serve takes this path apart with its own prefix and ".json" suffix, so a change of the format
// has to be made there too.
std::string ContentServer::VersionPath(std::string_view platform) {
    return fmt::format("{0}/app/version_{1}.json", kVersionSegment, platform);
}

bool ContentServer::IsKnownPlatform(std::string_view platform) {
    return std::find(kPlatforms.begin(), kPlatforms.end(), platform) != kPlatforms.end();
}

bool ContentServer::IsAdventurePlatform(std::string_view platform) {
    return std::find(kAdventurePlatforms.begin(), kAdventurePlatforms.end(), platform) !=
           kAdventurePlatforms.end();
}

// Meaningful only after Start has bound a port; until then port_ is 0.
std::string ContentServer::BaseUrl() const {
    return fmt::format("http://127.0.0.1:{0}", port_);
}

// When binding or BuildContent throws, no thread exists yet, so a later Stop returns at once. A
// second call while running just returns the port in use.
int ContentServer::Start() {
    if (thread_.joinable()) return port_;
    // Loopback only: the server hands out files from a developer's disk.
    if (options_.Port == 0) {
        port_ = server_.bind_to_any_port("127.0.0.1");
    } else {
        port_ = server_.bind_to_port("127.0.0.1", options_.Port) ? options_.Port : -1;
    }
    if (port_ <= 0)
        throw std::runtime_error(
            fmt::format("content server: port {0} on 127.0.0.1 cannot be bound", options_.Port));
    BuildContent();
    // What the route answers is logged before its answer is sent, so a client asking one thing
    // after another finds them in its order (the server's own logger runs after the answer
    // went out, when the next request may already have been logged on another thread); the
    // logger takes what no route answers.
    if (options_.RequestLog)
        server_.set_logger([log = options_.RequestLog](const httplib::Request& request,
                                                       const httplib::Response& response) {
            if (request.method != "GET" && request.method != "HEAD")
                log(request.path, response.status);
        });
    // Serve leaves the status at -1 when it only sets a body, and httplib turns that into a
    // success code after the handler returns. The log therefore reports -1 as 200.
    server_.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        Serve(request, response);
        if (options_.RequestLog)
            options_.RequestLog(request.path, response.status == -1 ? 200 : response.status);
    });
    thread_ = std::thread([this] {
        server_.listen_after_bind();
        // Lets Stop finish its wait when listening ended or failed by itself; is_running would
        // then stay false forever.
        listenEnded_ = true;
    });
    return port_;
}

void ContentServer::Stop() {
    if (!thread_.joinable()) return;
    {
        // The flag changes under the mutex the delayed answers wait with. Without it, a handler
        // that had just tested the flag but was not yet asleep could miss the notification and sit
        // out its whole delay.
        std::lock_guard lock(stopMutex_);
        stopRequested_ = true;
    }
    stopping_.notify_all();
    // A stop before the thread is listening would be lost: wait until it runs or gave up.
    while (!server_.is_running() && !listenEnded_)
        std::this_thread::yield();
    server_.stop();
    thread_.join();
}

void ContentServer::BuildContent() {
    // The leading slash is cut off because joining an absolute path with "/" would discard
    // ContentRoot.
    const auto appFolder = options_.ContentRoot / std::string(kVersionSegment.substr(1)) / "app";
    const auto description = engine::ReadWholeFile(appFolder / "version.json");
    if (!description)
        throw std::runtime_error("content server: no " + (appFolder / "version.json").string());
    // With exceptions off, malformed JSON becomes a discarded value, which is not an object and so
    // fails the check below like any other unusable description.
    const auto base = nlohmann::json::parse(*description, nullptr, false);
    if (!base.is_object() ||
        !base.value("InternalResourceVersion", nlohmann::json()).is_number_unsigned())
        throw std::runtime_error("content server: version.json needs InternalResourceVersion");

    GameFramework::VersionList list;
    list.InternalResourceVersion = base["InternalResourceVersion"].get<int>();
    const auto resources = options_.ContentRoot / std::string(kVersionSegment.substr(1)) / "res";
    std::error_code error;
    // A missing resource folder is no error: the list is then served without files.
    if (std::filesystem::is_directory(resources, error)) {
        for (const auto& item : std::filesystem::recursive_directory_iterator(resources)) {
            if (!item.is_regular_file()) continue;
            // Names are relative to the resource folder and use forward slashes on every platform,
            // so res/a/b.png is listed as "a/b.png".
            const auto name = std::filesystem::relative(item.path(), resources).generic_string();
            const auto digest = GameFramework::DigestFile(item.path());
            if (!digest) throw std::runtime_error("content server: cannot read " + name);
            list.Files.push_back({name, digest->Length, digest->Hash, {}, {}});
        }
    }
    // Directory iteration has no defined order; sorting gives the same files the same list text,
    // and with it the same hash.
    std::sort(list.Files.begin(), list.Files.end(),
              [](const auto& a, const auto& b) { return a.Name < b.Name; });
    const auto text = GameFramework::WriteVersionList(list);
    compressedList_ = GameFramework::DeflateGzip(text);

    nlohmann::ordered_json record;
    record["ForceUpdateGame"] = options_.ForceUpdate || base.value("ForceUpdateGame", false);
    record["LatestGameVersion"] = base.value("LatestGameVersion", std::string("1.0.6"));
    record["InternalResourceVersion"] = list.InternalResourceVersion;
    record["UpdatePrefixUri"] = BaseUrl() + ResourcePrefix();
    // Length and hash are given for both the plain text and the compressed bytes. All four come
    // from the very strings built above, and compressedList_ is sent unchanged.
    record["VersionListLength"] = text.size();
    record["VersionListHashCode"] = GameFramework::Crc32(text);
    record["VersionListCompressedLength"] = compressedList_.size();
    record["VersionListCompressedHashCode"] = GameFramework::Crc32(compressedList_);
    // The override replaces just the body of the version file; the version list is still built and
    // served.
    record_ = options_.VersionBodyOverride ? *options_.VersionBodyOverride : record.dump();
}

void ContentServer::Serve(const httplib::Request& request, httplib::Response& response) const {
    ++requests_;
    const std::string& path = request.path;
    const std::string versionPrefix = std::string(kVersionSegment) + "/app/version_";
    if (path.starts_with(versionPrefix) && path.ends_with(".json")) {
        // Cuts the platform out of the middle: "/xv/v1.0.6/app/version_linux.json" has 33
        // characters, less 23 for the prefix and 5 for ".json" leaves "linux". Prefix and suffix
        // cannot overlap, since one ends in "_" and the other starts with ".", so the length never
        // wraps below zero.
        const auto platform = std::string_view(path).substr(versionPrefix.size(),
                                                            path.size() - versionPrefix.size() - 5);
        if (IsKnownPlatform(platform)) {
            if (options_.VersionDelay.count() > 0) {
                std::unique_lock lock(stopMutex_);
                // Waiting releases the mutex, so several delayed requests can sleep side by side.
                // The answer is sent after the delay or as soon as Stop sets the flag.
                stopping_.wait_for(lock, options_.VersionDelay, [this] { return stopRequested_; });
            }
            response.set_content(record_, "application/json");
            return;
        }
        // An unknown platform ends here instead of falling through to the static files, so a
        // version file of that name on disk is not served.
        response.status = 404;
        return;
    }
    if (path == ResourcePrefix() + std::string(GameFramework::RemoteVersionListName)) {
        response.set_content(compressedList_, "application/gzip");
        return;
    }
    if (path.starts_with(kCampaignPrefix)) {
        ServeCampaign(std::string_view(path).substr(kCampaignPrefix.size()), response);
        return;
    }
    if (path.starts_with(kAdventurePrefix)) {
        ServeAdventure(std::string_view(path).substr(kAdventurePrefix.size()), response);
        return;
    }
    ServeFile(ResolveContentPath(options_.ContentRoot, path), response);
}

// "conf/normal.conf" becomes normal.conf in CampaignConfRoot, while "icon/a.png" keeps its folder
// and becomes icon/a.png in CampaignArtRoot.
void ContentServer::ServeCampaign(std::string_view path, httplib::Response& response) const {
    const auto slash = path.find('/');
    const std::string_view folder = path.substr(0, slash);
    // Any other folder name also selects the art root here; the check below turns it away before
    // the root is used.
    const std::filesystem::path& root =
        folder == "conf" ? options_.CampaignConfRoot : options_.CampaignArtRoot;
    if (root.empty() || slash == std::string_view::npos ||
        (folder != "conf" && folder != "icon" && folder != "pic")) {
        response.status = 404;
        return;
    }
    // ResolveContentPath demands a leading slash, so one is put back.
    const std::string inRoot = "/" + std::string(folder == "conf" ? path.substr(slash + 1) : path);
    ServeFile(ResolveContentPath(root, inRoot), response);
}

void ContentServer::ServeAdventure(std::string_view path, httplib::Response& response) const {
    const auto slash = path.find('/');
    if (options_.AdventureRoot.empty() || slash == std::string_view::npos ||
        !IsAdventurePlatform(path.substr(0, slash))) {
        response.status = 404;
        return;
    }
    // A slow network slows the adventure's own files too (those in its folders, not the
    // version and manifest beside them), so a download shows its progress.
    if (options_.VersionDelay.count() > 0 &&
        path.substr(slash + 1).find('/') != std::string_view::npos) {
        std::unique_lock lock(stopMutex_);
        stopping_.wait_for(lock, options_.VersionDelay, [this] { return stopRequested_; });
    }
    // One package serves every platform: its files are pictures and level text.
    ServeFile(ResolveContentPath(options_.AdventureRoot, path.substr(slash)), response);
}

// No path means it was refused (403), a folder or missing file gives 404, and a file that exists
// but cannot be read gives 500. On success the status is left for httplib to fill in.
void ContentServer::ServeFile(const std::optional<std::filesystem::path>& file,
                              httplib::Response& response) {
    if (!file) {
        response.status = 403;
        response.set_content("refused", "text/plain");
        return;
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(*file, error)) {
        response.status = 404;
        return;
    }
    const auto bytes = engine::ReadWholeFile(*file);
    if (!bytes) {
        response.status = 500;
        return;
    }
    response.set_content(*bytes, ContentType(*file));
}

}  // namespace content_server
