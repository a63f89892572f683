/*
 * Checks when the game may ask the player for a rating. RateController counts the asks, compares
 * the count with "rate_pop" from the configuration, and keeps the count and the rated flag in the
 * shared KeyValueStore. Both the controller and the store are process-wide, so the fixture opens
 * the store on its own prefs file and replaces both afterwards. Restart drops what is in memory,
 * so whatever a test sees after it was read from the file.
 */
#include "ad_sdk/rate/RateController.h"

#include "ad_sdk/config/DefaultConfig.h"
#include "ad_sdk/config/TextResources.h"
#include "engine/io/KeyValueStore.h"
#include "support/ScopedTempDir.h"
#include "tests/ad_sdk/ScopedAdConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ZQ::RateController;

// The rules over a prefs file of their own and, when asked, a configuration whose "app_opts"
// carries the given "rate_pop".
class RateControllerTest : public ScopedAdConfigTest {
  protected:
    RateControllerTest() {
        RateController::Reset();
        engine::KeyValueStore::Shared().Open(prefs_);
    }
    ~RateControllerTest() override {
        RateController::Reset();
        engine::KeyValueStore::Shared() = engine::KeyValueStore();
    }

    // Puts the value into a text table on disk and loads it through DefaultConfig. In Local mode
    // the configuration is ready straight after Init, without any Update.
    void ConfigWithRatePop(int ratePop) {
        WriteTestFile(
            temp_.Path() / "Text/default.txt",
            "key,type,value\napp_opts,options,rate_pop=" + std::to_string(ratePop) + "\n");
        ZQ::AdConfig::Sources sources;
        sources.push_back(std::make_unique<ZQ::DefaultConfig>(ZQ::TextResources(temp_.Path())));
        Config().Init(std::move(sources), ZQ::RemoteMode::Local, ZQ::TextResources(temp_.Path()));
        ASSERT_TRUE(Config().ready());
    }
    static std::vector<bool> Ask(int times) {
        std::vector<bool> answers;
        for (int i = 0; i < times; ++i)
            answers.push_back(RateController::Instance()->IsShowRate());
        return answers;
    }
    // As after a restart: the rules read their record from the file again.
    void Restart() {
        RateController::Reset();
        engine::KeyValueStore::Shared() = engine::KeyValueStore();
        engine::KeyValueStore::Shared().Open(prefs_);
    }

    testsupport::ScopedTempDir temp_{"rate"};
    // Built from temp_, so it must stay declared after it.
    std::filesystem::path prefs_ = temp_.Path() / "prefs.json";
};

// The count rises with each ask and a multiple of rate_pop says yes: with 2, asks 2 and 4.
TEST_F(RateControllerTest, EveryRatePopthAskSaysYes) {
    ConfigWithRatePop(2);
    EXPECT_EQ(Ask(4), (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(RateController::Instance()->askedRateTime(), 4);
}

// With rate_pop 1 an unrated player would get a yes on each ask, so the three refusals come from
// the rated flag alone.
TEST_F(RateControllerTest, RatedFreezesTheCountAndSaysNoForever) {
    ConfigWithRatePop(1);
    RateController::Instance()->SetRated(true);
    EXPECT_EQ(Ask(3), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(RateController::Instance()->askedRateTime(), 0);
    Restart();
    EXPECT_TRUE(RateController::Instance()->rated());
    EXPECT_FALSE(RateController::Instance()->IsShowRate());
}

// Without a configuration the answer is no, yet the asks are counted and saved. After three of
// them, the first ask with rate_pop 4 is the fourth and says yes.
TEST_F(RateControllerTest, CountGrowsWhileTheConfigurationIsMissingAndAppliesLater) {
    EXPECT_EQ(Ask(3), (std::vector<bool>{false, false, false}));
    Restart();
    EXPECT_EQ(RateController::Instance()->askedRateTime(), 3) << "the count is on file";
    ConfigWithRatePop(4);
    EXPECT_TRUE(RateController::Instance()->IsShowRate());
}

TEST_F(RateControllerTest, ZeroRatePopNeverAsks) {
    ConfigWithRatePop(0);
    EXPECT_EQ(Ask(3), (std::vector<bool>{false, false, false}));
}

TEST_F(RateControllerTest, AnyRatingMarksThePlayerRatedOnFile) {
    for (const int star : {4, 5}) {
        // The store is emptied before its file is removed, so the second round starts unrated and
        // its result is not left over from the first.
        engine::KeyValueStore::Shared() = engine::KeyValueStore();
        std::filesystem::remove(prefs_);
        Restart();
        ASSERT_FALSE(RateController::Instance()->rated());
        RateController::Instance()->Rate(star, "");
        Restart();
        EXPECT_TRUE(RateController::Instance()->rated()) << star;
        // Both 4 and 5 stars mark the player as rated, but only 5 passes.
        EXPECT_EQ(RateController::IsRatePass(star), star == 5);
    }
}

TEST_F(RateControllerTest, UnreadableRecordStartsOver) {
    engine::KeyValueStore::Shared().SetString(RateController::SaveKey, "{not json");
    // The controller has to be made anew to read the damaged record just stored.
    RateController::Reset();
    EXPECT_FALSE(RateController::Instance()->rated());
    EXPECT_EQ(RateController::Instance()->askedRateTime(), 0);
}

}  // namespace
