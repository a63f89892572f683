/*
 * Follows a version list from the server or the package into the local folder and checks what is
 * refused on the way. CheckDownloadedVersionList compares packed bytes with an announced record,
 * the local loaders choose between a stored and a packaged list, and FetchVersionList does the
 * whole trip over HTTP against a loopback server. Lists and records are made by the same helpers,
 * so each test deviates in one chosen point.
 */
#include "framework/resource/update/VersionListCheck.h"
#include "support/QuarantinedFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "engine/io/AtomicFile.h"
#include "framework/resource/update/Crc32.h"
#include "framework/resource/update/PackagedVersionList.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScopedTempDir.h"

using namespace GameFramework;
using namespace std::chrono_literals;

namespace {

// The version 12 here must equal the one RecordFor announces, or every otherwise good case would
// be refused.
const std::string kList =
    R"({"internalResourceVersion": 12, "files": [{"name": "A.png", "length": 3, "hash": 7}]})";

// A record announcing exactly `list` packed as `packed`.
VersionInfo RecordFor(const std::string& list, const std::string& packed, std::string prefix) {
    // Lengths and hashes are computed from the arguments, but the resource version is fixed at 12.
    // A list with another version thus gets a record that agrees in everything except the version.
    return {false,       "1.0",         12,           std::move(prefix), list.size(),
            Crc32(list), packed.size(), Crc32(packed)};
}

TEST(VersionListCheckTest, DownloadedListMustMatchEveryAnnouncedValue) {
    const auto packed = DeflateGzip(kList);
    const auto good = RecordFor(kList, packed, "https://cdn.example.test/");
    // Makes sure the unchanged pair is accepted, so the refusals below come from each case's own
    // change.
    ASSERT_TRUE(CheckDownloadedVersionList(packed, good).List);

    // Correctly packed and announced below, so its version, 11 against 12, is the one thing left
    // to refuse.
    const std::string otherVersion = R"({"internalResourceVersion": 11, "files": []})";
    // The cases follow the checks from outside in: downloaded bytes, unpacking, unpacked list,
    // version. The expected reason shows which of them refused the body.
    const struct {
        const char* label;
        std::string body;
        VersionInfo info;
        const char* reason;
    } cases[] = {
        {"compressed length", packed + "x", good, "downloaded length"},
        {"compressed hash", packed,
         [&] {
             auto info = good;
             // Flipping the lowest bit gives a different hash whatever the real one is.
             info.VersionListCompressedHashCode ^= 1u;
             return info;
         }(),
         "downloaded hash"},
        {"list hash", packed,
         [&] {
             auto info = good;
             info.VersionListHashCode ^= 1u;
             return info;
         }(),
         "list hash"},
        {"list longer than announced", packed,
         [&] {
             auto info = good;
             // One byte less than the list really has. Unpacking then runs past the announced
             // length, so the refusal comes from the compressed stream and not from a later length
             // comparison.
             info.VersionListLength -= 1;
             return info;
         }(),
         "compressed stream"},
        {"not compressed", kList, RecordFor(kList, kList, "https://x.test/"), "compressed stream"},
        {"another resource version", DeflateGzip(otherVersion),
         RecordFor(otherVersion, DeflateGzip(otherVersion), "https://x.test/"),
         "internal resource version 11"},
    };
    for (const auto& c : cases) {
        const auto parsed = CheckDownloadedVersionList(c.body, c.info);
        EXPECT_FALSE(parsed.List) << c.label;
        EXPECT_NE(parsed.Error.find(c.reason), std::string::npos)
            << c.label << ": " << parsed.Error;
    }
}

TEST(VersionListCheckTest, LocalListIsAbsentGoodOrRefused) {
    testsupport::ScopedTempDir dir("fwupd-local-list");
    const auto none = LoadLocalVersionList(dir.Path());
    EXPECT_FALSE(none.List);
    // An absent list is no error: the result has no list and an empty message. A damaged one gives
    // a message, and callers can tell the two apart by that.
    EXPECT_EQ(none.Error, "");

    ASSERT_TRUE(engine::WriteFileAtomically(dir.Path() / LocalVersionListName, kList));
    const auto good = LoadLocalVersionList(dir.Path());
    ASSERT_TRUE(good.List) << good.Error;
    EXPECT_EQ(good.List->InternalResourceVersion, 12);

    ASSERT_TRUE(engine::WriteFileAtomically(dir.Path() / LocalVersionListName, "{half"));
    EXPECT_NE(LoadLocalVersionList(dir.Path()).Error, "");
}

TEST(VersionListCheckTest, FallbackUnpacksThePackagedListOnlyWhenNoGoodLocalOne) {
    testsupport::ScopedTempDir dir("fwupd-fallback");
    const auto rw = dir.Path() / "rw";
    const auto packaged = dir.Path() / "VersionList.json.gz";
    ASSERT_TRUE(engine::WriteFileAtomically(packaged, DeflateGzip(kList)));

    // The "rw" folder does not exist yet, as on a first start.
    const auto fresh = LoadOrUnpackLocalVersionList(packaged, rw);
    ASSERT_TRUE(fresh.List) << fresh.Error;
    EXPECT_EQ(fresh.List->InternalResourceVersion, 12);

    const std::string newer = R"({"internalResourceVersion": 20, "files": []})";
    // Version 20 differs from the packaged 12, so the number in the result tells which list was
    // used.
    ASSERT_TRUE(engine::WriteFileAtomically(rw / LocalVersionListName, newer));
    EXPECT_EQ(LoadOrUnpackLocalVersionList(packaged, rw).List->InternalResourceVersion, 20)
        << "a good local list wins over the packaged one";

    // A damaged local list is replaced by the packaged one, but its text is kept aside in a
    // quarantined file.
    ASSERT_TRUE(engine::WriteFileAtomically(rw / LocalVersionListName, "{damaged"));
    EXPECT_EQ(LoadOrUnpackLocalVersionList(packaged, rw).List->InternalResourceVersion, 12);
    EXPECT_EQ(testsupport::NewestQuarantinedText(rw / "VersionList.json"), "{damaged");

    // With the local list gone and the package unreadable there is nothing to fall back on. The
    // call must answer with an error and must not leave a broken list in the folder.
    std::filesystem::remove(rw / LocalVersionListName);
    ASSERT_TRUE(engine::WriteFileAtomically(packaged, "not packed"));
    const auto none = LoadOrUnpackLocalVersionList(packaged, rw);
    EXPECT_FALSE(none.List);
    EXPECT_NE(none.Error, "");
    EXPECT_FALSE(std::filesystem::exists(rw / LocalVersionListName));
}

// Makes an asynchronous fetch look synchronous to a test. It serves one fetch: result is never
// cleared, so a second Fetch on the same rig would stop waiting at once and see the old answer.
struct FetchRig {
    std::shared_ptr<engine::MainThreadQueue> queue = std::make_shared<engine::MainThreadQueue>();
    engine::HttpClient http{queue, 1};
    std::optional<VersionListParse> result;

    void Fetch(const VersionInfo& info, const std::filesystem::path& folder) {
        FetchList(info, folder);
        // Waits by running the client's queue on this thread until the callback has filled result.
        // The deadline turns a lost answer into a test failure instead of a hang.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!result && std::chrono::steady_clock::now() < deadline) {
            queue->RunPending();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(result) << "no answer in time";
    }
    void FetchList(const VersionInfo& info, const std::filesystem::path& folder) {
        // The callback writes into this rig, so the rig has to stay alive until the answer has
        // come.
        FetchVersionList(http, info, folder, [this](VersionListParse p) { result = std::move(p); });
    }
};

TEST(VersionListCheckTest, FetchedListIsStoredAsReceived) {
    const auto packed = DeflateGzip(kList);
    test_support::LoopbackHttpServer server;
    // The prefix passed on below ends in "/res" without a slash, and the request must still arrive
    // at "/res/VersionList.json.gz".
    server.Routes().Get("/res/VersionList.json.gz",
                        [&](const httplib::Request&, httplib::Response& r) {
                            r.set_content(packed, "application/gzip");
                        });
    server.Start();
    testsupport::ScopedTempDir dir("fwupd-fetch-list");
    FetchRig rig;
    rig.Fetch(RecordFor(kList, packed, server.Url("/res")), dir.Path());
    ASSERT_TRUE(rig.result->List) << rig.result->Error;
    // Byte for byte, so the stored list still has the announced length and hash.
    EXPECT_EQ(engine::ReadWholeFile(dir.Path() / LocalVersionListName), kList);
}

TEST(VersionListCheckTest, RefusedFetchLeavesTheLocalListAlone) {
    const auto packed = DeflateGzip(kList);
    test_support::LoopbackHttpServer server;
    server.Routes().Get("/res/VersionList.json.gz",
                        [&](const httplib::Request&, httplib::Response& r) {
                            std::string tampered = packed;
                            // Changes one bit in the middle byte and keeps the length, so the
                            // announced length still fits and the compressed hash has to catch it.
                            tampered[tampered.size() / 2] ^= 0x20;
                            r.set_content(tampered, "application/gzip");
                        });
    server.Start();
    testsupport::ScopedTempDir dir("fwupd-fetch-bad");
    const std::string old = R"({"internalResourceVersion": 3, "files": []})";
    ASSERT_TRUE(engine::WriteFileAtomically(dir.Path() / LocalVersionListName, old));

    // The first prefix delivers a tampered body, the second is not an HTTP address at all. Both
    // must answer through the callback with an error.
    for (const auto& prefix : {server.Url("/res"), std::string("file:///etc/")}) {
        FetchRig rig;
        rig.Fetch(RecordFor(kList, packed, prefix), dir.Path());
        EXPECT_FALSE(rig.result->List) << prefix;
        EXPECT_NE(rig.result->Error, "");
        // Compared after each attempt, so even a short-lived overwrite by the first prefix would
        // be noticed before the second runs.
        EXPECT_EQ(engine::ReadWholeFile(dir.Path() / LocalVersionListName), old);
    }
}

}  // namespace
