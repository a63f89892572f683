#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace content_server {

// The app version the server's paths belong to, as the game's version check asks for it.
inline constexpr std::string_view kVersionSegment = "/xv/v1.0.6";

struct ContentServerOptions {
    // The shipped content folder (data/Content): static files below it are served by path.
    std::filesystem::path ContentRoot;
    // 0: any free port.
    int Port = 0;
    // Fixtures for the game's failure roads, settable from the command line too.
    bool ForceUpdate = false;
    // Served as the version file's body instead of the record (a broken or foreign body).
    std::optional<std::string> VersionBodyOverride;
    // The version file, and each file in the adventure package's folders, is answered only
    // after this long (a slow network: the loading screen stays up, a download crawls).
    // Stopping the server ends the wait.
    std::chrono::milliseconds VersionDelay{0};
    // The adventure package as tools/adventure_pack lays it out, served under
    // "/xv/adventure/<platform>/" for each platform name of the game ("Android", "IOS",
    // "Windows", "MacOS"); empty: those paths answer 404.
    std::filesystem::path AdventureRoot;
    // The cross-promotion's campaign file folder ("normal.conf"), served under
    // "/remote_config/conf/", and the generated campaign art with its "icon/" and "pic/"
    // folders, served under "/remote_config/icon/" and "/remote_config/pic/". Empty: 404.
    std::filesystem::path CampaignConfRoot = {};
    std::filesystem::path CampaignArtRoot = {};
    // Told of every answered request (path and status), from the server's threads.
    std::function<void(const std::string& path, int status)> RequestLog = {};
};

// The game's content server on the loopback interface only: the version file of each
// platform ("/xv/v1.0.6/app/version_{platform}.json"), the resource version list built from
// the files under "xv/v1.0.6/res/" of the content folder (gzip, at ".../res/VersionList.json.gz"),
// every file of the content folder by its path, and the adventure package of each platform. A path
// that would leave the folder is refused with 403 and never opened.
//
// The record and the list are computed once, when the server starts, from the folder's
// "xv/v1.0.6/app/version.json" (ForceUpdateGame, LatestGameVersion, InternalResourceVersion)
// and the resource files, so the announced lengths and hashes always match what is served.
class ContentServer {
  public:
    explicit ContentServer(ContentServerOptions options);
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    // Binds 127.0.0.1 and serves from a thread of its own; listening when it returns. Returns
    // the port. Throws std::runtime_error when the port cannot be bound or the content folder
    // has no usable version description.
    int Start();
    void Stop();

    int Port() const { return port_; }
    std::string BaseUrl() const;
    const std::string& VersionRecord() const { return record_; }
    // Requests answered so far, of any path.
    int RequestCount() const { return requests_.load(); }
    const std::string& CompressedVersionList() const { return compressedList_; }

    // "/xv/v1.0.6/app/version_linux.json" for "linux".
    static std::string VersionPath(std::string_view platform);
    // The platforms the version file is served for, lower case.
    static bool IsKnownPlatform(std::string_view platform);
    // "/xv/adventure/" and a platform name as the game writes it.
    static constexpr std::string_view kAdventurePrefix = "/xv/adventure/";
    static bool IsAdventurePlatform(std::string_view platform);
    static constexpr std::string_view kCampaignPrefix = "/remote_config/";

  private:
    void BuildContent();
    void Serve(const httplib::Request& request, httplib::Response& response) const;
    void ServeAdventure(std::string_view path, httplib::Response& response) const;
    void ServeCampaign(std::string_view path, httplib::Response& response) const;
    static void ServeFile(const std::optional<std::filesystem::path>& file,
                          httplib::Response& response);

    ContentServerOptions options_;
    httplib::Server server_;
    std::thread thread_;
    std::atomic<bool> listenEnded_{false};
    mutable std::atomic<int> requests_{0};
    mutable std::mutex stopMutex_;
    mutable std::condition_variable stopping_;
    bool stopRequested_ = false;
    int port_ = 0;
    std::string record_;
    std::string compressedList_;
};

// The folder-relative file a request path names, or none when it could leave the folder:
// "..", ".", empty parts, backslashes, NUL or a drive marker anywhere in it.
std::optional<std::filesystem::path> ResolveContentPath(const std::filesystem::path& root,
                                                        std::string_view requestPath);

}  // namespace content_server
