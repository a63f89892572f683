// The game's local content server: version files, the resource version list and the content
// folder, on 127.0.0.1 only.
//   content_server [--port N] [--content DIR] [--adventure DIR] [--campaign-conf DIR]
//                  [--campaign-art DIR] [--log-requests] [--force-update] [--slow-ms N]
//   content_server --write-default-list FILE     (the list the game ships, then exit)
#include "engine/io/AtomicFile.h"
#include "framework/resource/update/PackagedVersionList.h"
#include "framework/resource/update/VersionList.h"
#include "tools/content_server/ContentServer.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <exception>

#include <pthread.h>

namespace {

// The list shipped with the game: no downloaded files yet, so every server version is newer.
int WriteDefaultList(const std::string& file) {
    const GameFramework::VersionList empty{};
    if (!engine::WriteFileAtomically(
            file, GameFramework::DeflateGzip(GameFramework::WriteVersionList(empty)))) {
        fmt::print(stderr, "content_server: cannot write {0}\n", file);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"The game's local content server (loopback only)"};
    content_server::ContentServerOptions options;
    std::string content = CONTENT_SERVER_DEFAULT_ROOT;
    std::string defaultList;
    std::string adventure = CONTENT_SERVER_DEFAULT_ADVENTURE;
    app.add_option("--port", options.Port, "Port on 127.0.0.1 (0: any free one, printed)")
        ->check(CLI::Range(0, 65535));
    app.add_option("--content", content, "The content folder to serve");
    app.add_option("--adventure", adventure,
                   "The adventure package folder (tools/adventure_pack's output)");
    std::string campaignConf = CONTENT_SERVER_DEFAULT_CAMPAIGN_CONF;
    std::string campaignArt = CONTENT_SERVER_DEFAULT_CAMPAIGN_ART;
    app.add_option("--campaign-conf", campaignConf,
                   "The cross-promotion's campaign file folder (normal.conf)");
    app.add_option("--campaign-art", campaignArt,
                   "The cross-promotion's pictures (icon/ and pic/ folders)");
    bool logRequests = false;
    app.add_flag("--log-requests", logRequests, "Print every request's path and status");
    app.add_flag("--force-update", options.ForceUpdate,
                 "Announce that the installed game must be updated from the store");
    int slowMs = 0;
    app.add_option("--slow-ms", slowMs, "Answer the version file and each adventure file only after this many ms")
        ->check(CLI::Range(0, 600000));
    app.add_option("--write-default-list", defaultList,
                   "Write the packaged default version list to this file and exit");
    CLI11_PARSE(app, argc, argv);
    if (!defaultList.empty()) return WriteDefaultList(defaultList);
    options.ContentRoot = content;
    options.AdventureRoot = adventure;
    options.VersionDelay = std::chrono::milliseconds(slowMs);
    options.CampaignConfRoot = campaignConf;
    options.CampaignArtRoot = campaignArt;
    if (logRequests)
        options.RequestLog = [](const std::string& path, int status) {
            fmt::print("content_server: GET {0} {1}\n", path, status);
            std::fflush(stdout);
        };

    // SIGINT and SIGTERM are taken by sigwait below instead of killing the process mid-answer.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        content_server::ContentServer server(options);
        const int port = server.Start();
        fmt::print("content_server: listening on http://127.0.0.1:{0}\n", port);
        std::fflush(stdout);
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.Stop();
    } catch (const std::exception& e) {
        fmt::print(stderr, "{0}\n", e.what());
        return 1;
    }
    return 0;
}
