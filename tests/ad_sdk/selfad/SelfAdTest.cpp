/*
 * Runs SelfAd against a real content server on loopback and checks the campaigns it offers, their
 * turns and the requests it made. A test picks a campaign file, starts the server and then plays
 * one or more runs; the server must come first, because SelfAd asks it for its base address. Runs
 * share the player folder but no memory, which is how caching is tested. The tests at the end
 * check the parsing alone, without a server.
 */
#include "ad_sdk/selfad/JsonSelfAd.h"
#include "ad_sdk/selfad/SelfAd.h"
#include "engine/render/Surface.h"
#include "support/ParamName.h"
#include "tests/ad_sdk/selfad/SelfAdRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

using selfad_test::SelfAdRig;
namespace fs = std::filesystem;

// Keeps the order of the list, so the comparisons check order as well as content.
std::vector<std::string> Ids(const std::vector<std::shared_ptr<ZQ::SelfAdCampaign>>& campaigns) {
    std::vector<std::string> ids;
    for (const auto& campaign : campaigns)
        ids.push_back(campaign->id);
    return ids;
}

// A log entry is the path, a space and the status. A part ending in " 200" therefore matches only
// a successful answer, while a bare path matches any.
bool Asked(const std::vector<std::string>& requests, std::string_view part) {
    return std::any_of(requests.begin(), requests.end(),
                       [&](const std::string& r) { return r.find(part) != std::string::npos; });
}

// NewRun names com.velmora.blocks as the game's own identifier, so that campaign is left out of
// the list. The other two take turns, and the third ask wraps round to the first.
TEST_F(SelfAdRig, TheShippedCampaignsTakeTurnsAndTheGameItselfIsNeverPromoted) {
    StartServer(selfad_test::ShippedCampaigns());
    ZQ::SelfAd& selfAd = RunOnce();

    EXPECT_EQ(selfAd.ConfUrl(), server->BaseUrl() + "/remote_config/conf/normal.conf");
    EXPECT_EQ(Ids(selfAd.GetAllAds()),
              (std::vector<std::string>{"com.velmora.gems", "com.velmora.tiles"}));
    // The game's own icon is not even downloaded.
    const auto requests = Requests();
    EXPECT_FALSE(Asked(requests, "/remote_config/icon/promo_blocks.png"));
    EXPECT_TRUE(Asked(requests, "/remote_config/pic/promo_gems.png 200"));
    EXPECT_TRUE(Asked(requests, "/remote_config/pic/promo_tiles.png 200"));

    ASSERT_TRUE(selfAd.InterstitialReady(true));
    // The argument says whether portrait is wanted, and these campaigns have portrait pictures
    // only.
    EXPECT_FALSE(selfAd.InterstitialReady(false));
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        const auto campaign = selfAd.GetInterstitial(true);
        ASSERT_NE(campaign, nullptr);
        shown.push_back(campaign->id);
        // The picture is the cached file, and it decodes.
        EXPECT_TRUE(engine::Surface::LoadPng(campaign->GetInterstitial(true)).has_value());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"com.velmora.gems", "com.velmora.tiles",
                                               "com.velmora.gems"}));
    EXPECT_EQ(selfAd.GetInterstitial(false), nullptr);
    ASSERT_NE(selfAd.TryGetAdCampaign("com.velmora.tiles", true), nullptr);
    EXPECT_EQ(selfAd.TryGetAdCampaign("com.velmora.blocks", true), nullptr);
}

TEST_F(SelfAdRig, ASecondRunTakesThePicturesFromTheCacheWithoutARequest) {
    StartServer(selfad_test::ShippedCampaigns());
    RunOnce();
    ForgetRequests();

    ZQ::SelfAd& second = RunOnce();
    // The campaign file is asked for again each run; the pictures are not.
    EXPECT_EQ(Requests(), (std::vector<std::string>{"/remote_config/conf/normal.conf 200"}));
    ASSERT_TRUE(second.InterstitialReady(true));
    // The turns are not carried over: a new run begins with the first campaign again.
    EXPECT_EQ(second.GetInterstitial(true)->id, "com.velmora.gems");
}

// A cached file must not count merely because it exists. Only the halved picture is requested
// again; the intact one still comes from the cache.
TEST_F(SelfAdRig, ACachedPictureCutShortIsFetchedAgain) {
    StartServer(selfad_test::ShippedCampaigns());
    RunOnce();
    // The path remains right for the next run, since both runs cache in the same player folder.
    const fs::path cached = ZQ::AssetDownloader::Instance()->CachePath(
        server->BaseUrl() + "/remote_config/pic/promo_tiles.png");
    ASSERT_TRUE(fs::exists(cached));
    fs::resize_file(cached, fs::file_size(cached) / 2);
    ForgetRequests();

    ZQ::SelfAd& second = RunOnce();
    EXPECT_TRUE(Asked(Requests(), "/remote_config/pic/promo_tiles.png 200"));
    EXPECT_FALSE(Asked(Requests(), "/remote_config/pic/promo_gems.png"));
    EXPECT_TRUE(engine::Surface::LoadPng(cached).has_value());
    // Uses up the turn of gems, so that the next one is tiles with the repaired picture.
    second.GetInterstitial(true);
    EXPECT_EQ(second.GetInterstitial(true)->id, "com.velmora.tiles");
}

// "x1", "high" and "2.5" stand for the three places a priority can appear: icon entry, campaign
// and picture entry. Each becomes 1, and 2.5 is not cut to 2. The campaign with the sound values 3
// and 4 comes last, so it shows that reading did not stop at the bad ones.
TEST_F(SelfAdRig, APriorityThatIsNoWholeNumberIsOneAndTheFetchGoesOn) {
    WriteConf(R"({"icon": ["promo_gems.png,x1,com.velmora.gems"],
                  "app": [{"id": "com.velmora.gems", "priority": "high", "url": "https://a",
                           "portrait_pic": ["promo_gems.png,2.5"]},
                          {"id": "com.velmora.tiles", "priority": 3, "url": "https://b",
                           "portrait_pic": ["promo_tiles.png,4"]}]})");
    StartServer(ConfFolder());
    ZQ::SelfAd& selfAd = RunOnce();

    const auto ads = selfAd.GetAllAds();
    ASSERT_EQ(Ids(ads), (std::vector<std::string>{"com.velmora.gems", "com.velmora.tiles"}));
    EXPECT_EQ(ads[0]->priority, 1);
    EXPECT_EQ(ads[0]->assetsPortrait.at(0)->priority, 1);
    EXPECT_EQ(ads[0]->assetsIcon.at(0)->priority, 1);
    EXPECT_EQ(ads[1]->priority, 3);
    EXPECT_EQ(ads[1]->assetsPortrait.at(0)->priority, 4);
    EXPECT_TRUE(ads[0]->IsIconLoaded());
}

TEST_F(SelfAdRig, AnInstalledAppHasNoPicturesAndIsNeverOffered) {
    StartServer(selfad_test::ShippedCampaigns());
    ZQ::SelfAd& selfAd = NewRun();
    // Must stand between NewRun, which resets PackageInstalledUtils, and Init, which begins the
    // fetch that consults it.
    ZQ::PackageInstalledUtils::Init(
        [](const std::string& name) { return name == "com.velmora.gems"; });
    selfAd.Init("", "", "");
    ASSERT_TRUE(Pump());

    EXPECT_FALSE(Asked(Requests(), "/remote_config/pic/promo_gems.png"));
    const auto ads = selfAd.GetAllAds();
    // The installed campaign stays in the list, marked; it is only passed over when one is
    // offered.
    ASSERT_EQ(ads.size(), 2u);
    EXPECT_TRUE(ads[0]->packageInstalled);
    EXPECT_TRUE(ads[0]->assetsPortrait.empty());
    // Its icon was fetched, yet it never counts as loaded.
    EXPECT_FALSE(ads[0]->IsIconLoaded());
    EXPECT_EQ(selfAd.TryGetAdCampaign("com.velmora.gems", true), nullptr);
    EXPECT_EQ(selfAd.GetInterstitial(true)->id, "com.velmora.tiles");
    // Asked twice, because a single tiles could also be the normal turn after gems.
    EXPECT_EQ(selfAd.GetInterstitial(true)->id, "com.velmora.tiles");
}

TEST_F(SelfAdRig, ASecondInitChangesNothingAndAFailedCampaignFileLeavesNoCampaign) {
    StartServer(ConfFolder());  // no campaign file there: 404 after the retries
    ZQ::SelfAd& selfAd = NewRun();
    selfAd.Init("", "", "");
    // The other addresses given here must have no effect; the three URLs below still come from the
    // first Init.
    selfAd.Init(server->BaseUrl() + "/other.conf", "x", "y");
    ASSERT_TRUE(Pump());
    EXPECT_EQ(selfAd.ConfUrl(), server->BaseUrl() + "/remote_config/conf/normal.conf");
    EXPECT_EQ(selfAd.IconUrl(), server->BaseUrl() + "/remote_config/icon/");
    EXPECT_EQ(selfAd.PicUrl(), server->BaseUrl() + "/remote_config/pic/");
    const auto requests = Requests();
    // One first try plus kConfRetries repeats, all answered 404.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "/remote_config/conf/normal.conf 404"),
              1 + ZQ::SelfAd::kConfRetries);
    EXPECT_TRUE(selfAd.GetAllAds().empty());
    EXPECT_FALSE(selfAd.InterstitialReady(true));
    EXPECT_EQ(selfAd.GetInterstitial(true), nullptr);
}

struct EntryCase {
    std::string name;
    std::string entry;
    ZQ::SelfAdEntry expected;
};

// Parses the entry text alone, so it needs neither the rig nor a server.
class SelfAdEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(SelfAdEntryTest, SplitsAtCommasWithPriorityOneWhenMissingOrNotWhole) {
    const ZQ::SelfAdEntry parsed = ZQ::SelfAdEntry::Parse(GetParam().entry);
    EXPECT_EQ(parsed.file, GetParam().expected.file);
    EXPECT_EQ(parsed.priority, GetParam().expected.priority);
    EXPECT_EQ(parsed.package, GetParam().expected.package);
}

// An entry is file, priority, package. An empty middle field keeps its place, so "a.png,,com.x"
// still finds the package third. -2 is a whole number and is kept as it is.
INSTANTIATE_TEST_SUITE_P(
    Entries, SelfAdEntryTest,
    ::testing::Values(EntryCase{"FileOnly", "a.png", {"a.png", 1, ""}},
                      EntryCase{"Full", "a.png,3,com.x", {"a.png", 3, "com.x"}},
                      EntryCase{"NotWhole", "a.png,2.5,com.x", {"a.png", 1, "com.x"}},
                      EntryCase{"Word", "a.png,abc", {"a.png", 1, ""}},
                      EntryCase{"Empty", "a.png,,com.x", {"a.png", 1, "com.x"}},
                      EntryCase{"Negative", "a.png,-2", {"a.png", -2, ""}}),
    [](const auto& info) { return testsupport::ParamName(info.param.name); });

TEST(JsonSelfAd, AnIconWithoutPackageBelongsToNoCampaign) {
    std::string error;
    const auto parsed = ZQ::JsonSelfAd::FromJson(
        R"({"icon": ["lonely.png"], "app": [{"id": "com.a", "portrait_pic": []}]})", error);
    ASSERT_TRUE(parsed.has_value());
    const ZQ::SelfAdEntry icon = ZQ::SelfAdEntry::Parse(parsed->icon.at(0));
    EXPECT_EQ(icon.priority, 1);
    EXPECT_EQ(icon.package, "");
    // An icon is matched to a campaign by package, and the empty one differs from "com.a".
    EXPECT_NE(icon.package, parsed->app.at(0).id);
    // Valid JSON whose root is not an object is refused in the same way as broken text.
    EXPECT_FALSE(ZQ::JsonSelfAd::FromJson("[1,2]", error).has_value());
    EXPECT_FALSE(ZQ::JsonSelfAd::FromJson("{broken", error).has_value());
}

}  // namespace
