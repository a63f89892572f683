/*
 * Runs the content server on a temporary folder and talks to it over real HTTP. The tests follow
 * an updating client from version record to file list to file, then cover the path rules, the
 * options that alter or delay the record, stopping, and the campaign folders with their request
 * log. The fixture's constructor only writes files; a test calls Start when its options are ready,
 * and only then can it send requests.
 */
#include "tools/content_server/ContentServer.h"

#include "engine/io/AtomicFile.h"
#include "framework/resource/update/Crc32.h"
#include "framework/resource/update/VersionInfo.h"
#include "framework/resource/update/VersionListCheck.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using content_server::ContentServer;
using content_server::ContentServerOptions;

class ContentServerTest : public ::testing::Test {
  protected:
    // The served folder is a subfolder of the temporary one, and secret.txt lies beside it. A path
    // that climbed one level too far would therefore find a real file, and its text "outside"
    // would show up in the answer.
    ContentServerTest() : temp_("content-server") {
        const auto app = Root() / "xv/v1.0.6/app";
        std::filesystem::create_directories(app);
        std::filesystem::create_directories(Root() / "xv/v1.0.6/res/Text");
        engine::WriteFileAtomically(
            app / "version.json",
            R"({"ForceUpdateGame":false,"LatestGameVersion":"1.0.7","InternalResourceVersion":4})");
        engine::WriteFileAtomically(Root() / "xv/v1.0.6/res/Text/note.txt", "hello");
        engine::WriteFileAtomically(temp_.Path() / "secret.txt", "outside");
    }
    std::filesystem::path Root() const { return temp_.Path() / "content"; }

    // Replaces whatever ContentRoot the caller set. A second call in the same test swaps in a new
    // server, and a new client with it, since the port may differ. The client comes after Start
    // because it needs the port the server is listening on.
    ContentServer& Start(ContentServerOptions options = {}) {
        options.ContentRoot = Root();
        server_ = std::make_unique<ContentServer>(std::move(options));
        server_->Start();
        client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->Port());
        return *server_;
    }
    httplib::Result Get(const std::string& path) { return client_->Get(path.c_str()); }

    // Declared first so that it is destroyed last, after the client and the server that reads from
    // the folder.
    testsupport::ScopedTempDir temp_;
    std::unique_ptr<ContentServer> server_;
    std::unique_ptr<httplib::Client> client_;
};

TEST_F(ContentServerTest, ServesTheSameRecordForEveryKnownPlatformAndNoneForOthers) {
    Start();
    for (const char* platform : {"windows", "macos", "linux", "android", "ios"}) {
        const auto result = Get(ContentServer::VersionPath(platform));
        ASSERT_TRUE(result) << platform;
        EXPECT_EQ(result->status, 200) << platform;
        EXPECT_EQ(result->body, server_->VersionRecord()) << platform;
    }
    // Platform names are matched by case here too: "linux" is served, "Linux" is not.
    EXPECT_EQ(Get(ContentServer::VersionPath("Linux"))->status, 404);
    EXPECT_EQ(Get(ContentServer::VersionPath("amiga"))->status, 404);
}

// Walks the chain a client follows: the record describes the list, the list is checked against the
// record, and the file's CRC is checked against the list.
TEST_F(ContentServerTest, AnnouncedListMatchesTheServedListAndTheFilesUnderThePrefix) {
    Start();
    const auto parsed =
        GameFramework::ParseVersionInfo(Get(ContentServer::VersionPath("linux"))->body);
    ASSERT_TRUE(parsed.Info) << parsed.Error;
    const auto& info = *parsed.Info;
    EXPECT_EQ(info.InternalResourceVersion, 4);
    EXPECT_EQ(info.LatestGameVersion, "1.0.7");
    EXPECT_FALSE(info.ForceUpdateGame);
    // version.json holds no prefix; the server adds it from its own address, port included.
    EXPECT_EQ(info.UpdatePrefixUri, server_->BaseUrl() + "/xv/v1.0.6/res/");

    const auto list = Get("/xv/v1.0.6/res/VersionList.json.gz");
    ASSERT_TRUE(list);
    const auto checked = GameFramework::CheckDownloadedVersionList(list->body, info);
    ASSERT_TRUE(checked.List) << checked.Error;
    // note.txt is the one file the fixture puts under res, so the list must hold exactly one
    // entry.
    ASSERT_EQ(checked.List->Files.size(), 1u);
    EXPECT_EQ(checked.List->Files[0].Name, "Text/note.txt");
    const auto file = Get("/xv/v1.0.6/res/Text/note.txt");
    EXPECT_EQ(file->body, "hello");
    EXPECT_EQ(GameFramework::Crc32(file->body), checked.List->Files[0].Hash);
}

TEST_F(ContentServerTest, FixturesForceTheUpdateOrReplaceTheBody) {
    ContentServerOptions forced;
    forced.ForceUpdate = true;
    Start(forced);
    EXPECT_TRUE(GameFramework::ParseVersionInfo(Get(ContentServer::VersionPath("ios"))->body)
                    .Info->ForceUpdateGame);

    ContentServerOptions broken;
    broken.VersionBodyOverride = "not json";
    // Starts a second server in place of the forced one; the override is sent as it stands,
    // without being valid JSON.
    Start(broken);
    EXPECT_EQ(Get(ContentServer::VersionPath("linux"))->body, "not json");
}

// Paths as a client could send them; none may reach a file outside the content folder.
TEST_F(ContentServerTest, PathsThatWouldLeaveTheFolderAreRefused) {
    Start();
    // Covers plain and percent-encoded dots, encoded slashes, a doubled slash, a backslash and a
    // drive letter. Two of the paths point at note.txt, which exists: a file is served only under
    // its plain spelling.
    for (const char* path :
         {"/../secret.txt", "/xv/../../secret.txt", "/%2e%2e/secret.txt",
          "/xv/%2E%2E/%2e%2e/secret.txt", "/xv/v1.0.6/res/..%2f..%2f..%2fsecret.txt",
          "/xv//v1.0.6/res/Text/note.txt", "/xv/v1.0.6/res/Text\\note.txt", "/C:/secret.txt"}) {
        const auto result = Get(path);
        ASSERT_TRUE(result) << path;
        // The exact status is left open. What counts is that an answer comes, that it is no
        // success and that it does not carry the outside file's text.
        EXPECT_NE(result->status, 200) << path;
        EXPECT_EQ(result->body.find("outside"), std::string::npos) << path;
    }
    EXPECT_EQ(Get("/xv/v1.0.6/res/Text/missing.txt")->status, 404);
}

TEST(ContentPath, ResolvesPlainPartsAndRefusesEveryEscape) {
    const std::filesystem::path root = "/srv/content";
    EXPECT_EQ(content_server::ResolveContentPath(root, "/a/b.txt"), root / "a" / "b.txt");
    // The entry with a NUL needs its length given: as a bare literal it would end at "/a", which
    // is an acceptable path. Empty parts are refused at the end as well, as "/a/" shows.
    const std::string_view bads[] = {
        "",   "/", "a/b", "/a/../b", "/./a", "/a//b", "/a\\b", "/c:x", std::string_view("/a\0b", 4),
        "/a/"};
    for (std::string_view bad : bads)
        EXPECT_FALSE(content_server::ResolveContentPath(root, bad).has_value()) << bad;
}

TEST_F(ContentServerTest, ASlowVersionFileStillEndsWhenTheServerStops) {
    ContentServerOptions slow;
    slow.VersionDelay = std::chrono::minutes(10);
    Start(slow);
    // RequestCount turns nonzero while the answer is still held back, which tells this thread that
    // the request has arrived.
    std::thread stopper([&] {
        // Stops while the request below is being held.
        while (server_->RequestCount() == 0)
            std::this_thread::yield();
        server_->Stop();
    });
    // Far shorter than the ten-minute delay, so the client does not sit out the whole hold if
    // stopping fails to end it.
    client_->set_read_timeout(30, 0);
    const auto result = Get(ContentServer::VersionPath("linux"));
    // Joined before the checks: the thread uses server_, and destroying a thread that is still
    // joinable ends the program.
    stopper.join();
    // The stop ended the ten-minute hold: the request was answered (or cut) now, and never
    // with anything but the record.
    EXPECT_EQ(server_->RequestCount(), 1);
    if (result && result->status == 200) {
        EXPECT_EQ(result->body, server_->VersionRecord());
    }
}

TEST_F(ContentServerTest, ListensOnLoopbackOnly) {
    ContentServer& server = Start();
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(server.BaseUrl().rfind("http://127.0.0.1:", 0), 0u);
    EXPECT_GT(server.Port(), 0);
}

TEST_F(ContentServerTest, AFolderWithoutVersionDescriptionFailsToStartWithTheReason) {
    std::filesystem::remove(Root() / "xv/v1.0.6/app/version.json");
    ContentServerOptions options;
    options.ContentRoot = Root();
    // Built without the fixture's Start, to show that construction succeeds and only Start throws.
    ContentServer server(options);
    EXPECT_THROW(server.Start(), std::runtime_error);
}

}  // namespace

namespace {

// The cross-promotion's folders: the campaign file under conf/, the art's icon/ and pic/, and
// nothing else of either folder; every answer is told to the request log.
TEST_F(ContentServerTest, CampaignPathsServeTheirFoldersOnlyAndEveryRequestIsLogged) {
    const auto conf = temp_.Path() / "campaigns";
    const auto art = temp_.Path() / "promo";
    for (const auto& folder : {conf, art / "pic", art / "icon", art / "other"})
        std::filesystem::create_directories(folder);
    engine::WriteFileAtomically(conf / "normal.conf", R"({"app":[]})");
    engine::WriteFileAtomically(art / "pic/a.png", "picture");
    engine::WriteFileAtomically(art / "icon/a.png", "icon");
    engine::WriteFileAtomically(art / "other/a.png", "not served");
    ContentServerOptions options;
    options.CampaignConfRoot = conf;
    options.CampaignArtRoot = art;
    std::mutex mutex;
    std::vector<std::string> logged;
    // Called on the server's side while the test thread runs, hence the lock.
    options.RequestLog = [&](const std::string& path, int status) {
        std::lock_guard lock(mutex);
        logged.push_back(path + " " + std::to_string(status));
    };
    Start(std::move(options));

    struct Case {
        std::string path;
        int status;
        std::string body;
    };
    // A folder that is not served gives 404 with an empty body, while a path with ".." gives 403
    // even though its target exists.
    const std::vector<Case> cases = {
        {"/remote_config/conf/normal.conf", 200, R"({"app":[]})"},
        {"/remote_config/pic/a.png", 200, "picture"},
        {"/remote_config/icon/a.png", 200, "icon"},
        {"/remote_config/other/a.png", 404, ""},
        {"/remote_config/pic/../other/a.png", 403, "refused"},
        {"/remote_config/conf/missing.conf", 404, ""},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        const auto result = Get(c.path);
        ASSERT_TRUE(result) << c.path;
        EXPECT_EQ(result->status, c.status) << c.path;
        EXPECT_EQ(result->body, c.body) << c.path;
        // The log holds the path as it was sent, ".." included. Requests go out one at a time, so
        // the order is that of the cases.
        expected.push_back(c.path + " " + std::to_string(c.status));
    }
    // Stopped first because logged is read here without the lock, and because the callback refers
    // to locals that end with this test.
    server_->Stop();
    EXPECT_EQ(logged, expected);
}

}  // namespace
