/*
 * Checks which analytics calls ZQComponent makes for game events, and with which names, numbers
 * and parameter order. Most tests hand an event straight to a handler of the component, which
 * reports through the AnalyticsManager singleton to two backends: one that appends text lines to a
 * shared list, and one whose service writes JSON lines to a file. The helpers filter those two
 * outputs back into short lists to compare. Counters live in the account and limits in the remote
 * configuration, so a test sets either of them before it sends events.
 */
#include "ad_sdk/glue/ZQComponent.h"

#include "ad_sdk/analytics/AnalyticsManager.h"
#include "ad_sdk/analytics/EventTrackingBackend.h"
#include "ad_sdk/config/AdConfig.h"
#include "ad_sdk/config/DefaultConfig.h"
#include "ad_sdk/platform/LocalAnalyticsService.h"
#include "framework/ui/UIFormEvents.h"
#include "framework/ui/UIFormLogic.h"  // before its events, which need it whole
#include "game_rules/events/GameBlockClearEventArgs.h"
#include "game_rules/events/GameEndEventArgs.h"
#include "game_rules/events/GamePlaceBlockEventArgs.h"
#include "game_rules/events/GameRevivalEventArgs.h"
#include "game_rules/events/GameStartEventArgs.h"
#include "tests/ad_sdk/RecordingBackend.h"
#include "tests/ad_sdk/ScopedAdConfig.h"
#include "tests/app_shell/AccountHarness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace {

using Velmora::scripts::Constant::GameType;
using Velmora::scripts::FrameworkComponents::ZQComponent;
namespace Events = Velmora::scripts::Events;
using Lines = std::vector<std::string>;
using Mode = ZQ::AnalyticsAbstract::Mode;

// The component over a real account, remote limits from a shipped default text, and the
// fan-out with a recording game-analytics backend and the real event-tracking service.
class ZQComponentTest : public ScopedAdConfigTest {
  protected:
    // The members, zq_ included, already exist when this body runs. The manager is a singleton, so
    // whatever an earlier test left in it is dropped before the new backends go in, and what Init
    // itself records is cleared so that a test starts with an empty list.
    ZQComponentTest() {
        ZQ::AnalyticsManager::Reset();
        ZQ::AnalyticsManager::Backends backends;
        backends.push_back(
            std::make_unique<test_support::RecordingBackend>(Mode::ProgressAnalytics, "p", calls_));
        backends.push_back(std::make_unique<ZQ::EventTrackingBackend>(
            tracking_, ZQ::EventTrackingBackend::Config{}));
        ZQ::AnalyticsManager::Instance()->Init(std::move(backends));
        calls_->clear();
        Limits("");
    }
    ~ZQComponentTest() override { ZQ::AnalyticsManager::Reset(); }

    // Remote configuration of the given extra lines ("key,text,value").
    void Limits(std::string_view lines) {
        // The Reset lets a test call this again with other limits. With no extra lines only the
        // header row is left, and the component falls back on its own default limits.
        ZQ::AdConfig::Reset();
        const auto data = harness_.temp.Path() / "data";
        WriteTestFile(data / "Text/default.txt", fmt::format("key,type,value\n{0}", lines));
        ZQ::AdConfig::Sources sources;
        sources.push_back(std::make_unique<ZQ::DefaultConfig>(ZQ::TextResources(data)));
        Config().Init(std::move(sources), ZQ::RemoteMode::Local, ZQ::TextResources(data));
        Config().Update(1.0);
    }

    // The game events the component reported, in order ("name k=v ...").
    Lines Events() const {
        // The prefix "p: event " is nine characters long, so "p: event open_app" becomes
        // "open_app". The "p" is the name given to the recording backend in the constructor.
        Lines out;
        for (const std::string& call : *calls_)
            if (call.starts_with("p: event ")) out.push_back(call.substr(9));
        return out;
    }
    Lines EventsStartingWith(std::string_view prefix) const {
        Lines out;
        for (const std::string& e : Events())
            if (e.starts_with(prefix)) out.push_back(e);
        return out;
    }
    // Takes every recorded call that is not an event and cuts the three characters "p: ", so "p:
    // start 3 7" becomes "start 3 7".
    Lines LevelCalls() const {
        Lines out;
        for (const std::string& call : *calls_)
            if (!call.starts_with("p: event ")) out.push_back(call.substr(3));
        return out;
    }
    // The user properties the event-tracking service got, one record each call.
    Lines UserSets() const {
        Lines out;
        // Reads the whole file of the service. Clearing calls_ does not touch it, so the records
        // of a test add up from its beginning. The ordered JSON type keeps the keys as written,
        // which makes their order part of the comparison.
        for (const std::string& line : ZQ::ReadJsonLines(tracking_->File())) {
            const auto record = nlohmann::ordered_json::parse(line);
            if (record["kind"] == "user_set") out.push_back(record["params"].dump());
        }
        return out;
    }

    template <typename T>
    static T Classic() {
        T e;
        e.GameType = GameType::Classic;
        return e;
    }
    template <typename T>
    static T Adventure(int id, int level) {
        T e;
        e.GameType = GameType::Adventure;
        e.AdventureId = id;
        e.AdventureLevel = level;
        return e;
    }
    void StartClassic(bool isNew) {
        auto e = Classic<Events::GameStartEventArgs>();
        e.IsNew = isNew;
        zq_.OnGameStart(e);
    }
    void PlaceClassic(int playTimes = 5) {
        auto e = Classic<Events::GamePlaceBlockEventArgs>();
        e.PlayTimes = playTimes;
        zq_.OnPlaceBlock(e);
    }

    appshelltest::AccountHarness harness_;
    std::shared_ptr<ZQ::LocalAnalyticsService> tracking_ =
        std::make_shared<ZQ::LocalAnalyticsService>("tracking",
                                                    harness_.temp.Path() / "tracking.jsonl");
    test_support::RecordingBackend::Calls calls_ = std::make_shared<Lines>();
    bool videoReady_ = false;
    // Declared last because it is built from the harness and its callback reads videoReady_; it is
    // therefore also destroyed before them. The callbacks stand for the screen size, whether a
    // rewarded video is ready, and the start time that StartedTime returns.
    ZQComponent zq_{{harness_.bus, harness_.Account(),
                     [] {
                         return std::pair{1080, 1920};
                     },
                     [this] { return videoReady_; }, [] { return 2.5; }}};
};

TEST_F(ZQComponentTest, InitReportsTheScreenAndOpenAppOncePerInstall) {
    zq_.Init();
    // A second component on the same account plays the next launch. It reports its own screen, but
    // the stored count goes from 1 to 2 and open_app is not sent again. The two empty callbacks
    // show that Init works without them.
    ZQComponent again({harness_.bus,
                       harness_.Account(),
                       [] {
                           return std::pair{800, 600};
                       },
                       {},
                       {}});
    again.Init();
    EXPECT_EQ(Events(), (Lines{"screen_adapt screen_size=1080x1920", "open_app",
                               "screen_adapt screen_size=800x600"}));
    EXPECT_EQ(harness_.Account().GetInt("open_app", 0), 2);
    EXPECT_DOUBLE_EQ(zq_.StartedTime(), 2.5);
}

TEST_F(ZQComponentTest, NewClassicGamesAreNumberedUpToTheTenthAndAResumedOneMovesNoCounter) {
    for (int game = 1; game <= 11; ++game)
        StartClassic(true);
    StartClassic(false);
    // The trailing underscore keeps out the plain ClassicGameStart event, which has the same
    // beginning.
    const Lines numbered = EventsStartingWith("ClassicGameStart_");
    ASSERT_EQ(numbered.size(), 10u);
    EXPECT_EQ(numbered[4], "ClassicGameStart_5");
    EXPECT_EQ(numbered.back(), "ClassicGameStart_10");
    // The counter runs on after the numbered events stop at ten: eleven new games leave 11, and
    // the resumed one does not make it 12.
    EXPECT_EQ(harness_.Account().GetInt("ClassicGameStart", 0), 11);
    EXPECT_EQ(Events().back(), "ClassicGameStart IsNew=Continue reward_ad_status=false");
    EXPECT_EQ(LevelCalls().back(), "start ClassicGame -");
}

TEST_F(ZQComponentTest, PlacementsCountOnlyFromTutorialStepThreeAndUpToTheLimit) {
    harness_.Account().SetGuideStep(2);
    PlaceClassic();
    EXPECT_TRUE(EventsStartingWith("ClassicPlaceBlock_").empty());
    harness_.Account().SetGuideStep(3);
    for (int n = 0; n < 12; ++n)
        PlaceClassic();
    const Lines numbered = EventsStartingWith("ClassicPlaceBlock_");
    ASSERT_EQ(numbered.size(), 10u);
    // The list still covers the placement made at step two. Had that one moved the counter
    // silently, the first number here would be 2.
    EXPECT_EQ(numbered.front(), "ClassicPlaceBlock_1");
    EXPECT_EQ(numbered.back(), "ClassicPlaceBlock_10");
}

// The limit is compared so that one more event than its value gets out: limit 10 gives 11 events
// and limit 0 gives 1. A value that is not a number counts as the default of 10. Fifteen clears
// are enough to pass the limit in each case.
TEST_F(ZQComponentTest, ClearsAreNumberedToOneMoreThanTheRemoteLimit) {
    struct Case {
        const char* name;
        const char* lines;
        std::size_t events;
    };
    const Case cases[] = {
        {"default limit 10", "", 11},
        {"limit 0", "analytics_classic_clear_limit,text,0\n", 1},
        {"limit not a number", "analytics_classic_clear_limit,text,ten\n", 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Limits(c.lines);
        calls_->clear();
        // The counter is kept in the account, which the cases share, so each case has to start it
        // from zero again.
        harness_.Account().SetInt("ClassicClearReportCnt", 0);
        harness_.Account().SetGuideStep(3);
        for (int n = 0; n < 15; ++n) {
            auto e = Classic<Events::GameBlockClearEventArgs>();
            e.ClearCount = 2;
            e.ComboCount = n;
            e.PlayTimes = 3;
            zq_.OnGameBlockClear(e);
        }
        const Lines numbered = EventsStartingWith("ClassicClearBlock_");
        ASSERT_EQ(numbered.size(), c.events);
        EXPECT_EQ(numbered.front(), "ClassicClearBlock_1 ClearCnt=2 Combo=0");
    }
    // Adventure clears report nothing.
    calls_->clear();
    zq_.OnGameBlockClear(Adventure<Events::GameBlockClearEventArgs>(1, 2));
    EXPECT_TRUE(Events().empty());
}

TEST_F(ZQComponentTest, ClassicGameEndCarriesItsEightParametersInOrder) {
    StartClassic(true);
    harness_.Account().SetBestScore(480);
    // Read through the callback when the event is reported, so it shows up as
    // reward_ad_status=true without being part of the event arguments.
    videoReady_ = true;
    auto e = Classic<Events::GameEndEventArgs>();
    e.IsHighestScore = true;
    e.Score = 480;
    e.Duration = 31.5;
    e.WatchVideoCount = 1;
    e.RevivalCount = 1;
    e.PlayTimes = 4;
    e.PlaceCount = 37;
    calls_->clear();
    zq_.OnGameEnd(e);
    // The 1 in ClassicGameEnd_1 is a count of reported ends, separate from PlayTimes, which is 4
    // here and appears as game_count.
    EXPECT_EQ(Events(),
              (Lines{"ClassicGameEnd highest=highest score=480 duration=31.5 reward_ad_status=true "
                     "watch_ad=1 revival=1 game_count=4 place_count=37",
                     "ClassicGameEnd_1"}));
    EXPECT_EQ(LevelCalls(), (Lines{"finish ClassicGame - 480"}));
    EXPECT_EQ(UserSets(), (Lines{R"({"highest_record":480,"classic_game_complete_cnt":4})"}));
}

// The per-game properties carry the game's PlayTimes in their names and are sent for the first
// games only. The placement of game 0 sends a record and that of game 1 does not, while the end of
// game 1 does. A game with PlayTimes 4, as in the test above, gets none at its end.
TEST_F(ZQComponentTest, PerGamePropertiesFollowTheStateLimit) {
    PlaceClassic(0);
    PlaceClassic(1);
    auto end = Classic<Events::GameEndEventArgs>();
    end.PlayTimes = 1;
    end.Score = 90;
    end.PlaceCount = 12;
    end.Duration = 40.25;
    zq_.OnGameEnd(end);
    // The highest_record is 0 although the game scored 90: it comes from the best score in the
    // account, which this test never sets.
    EXPECT_EQ(UserSets(),
              (Lines{R"({"game_score_0":0,"game_place_0":0})",
                     R"({"highest_record":0,"classic_game_complete_cnt":1})",
                     R"({"game_score_1":90,"game_place_1":12,"game_duration_1":40.25})"}));
}

TEST_F(ZQComponentTest, AdventureStartPlaceRevivalAndEndAreReportedWithTheirLevels) {
    auto start = Adventure<Events::GameStartEventArgs>(3, 7);
    start.IsNew = true;
    zq_.OnGameStart(start);
    zq_.OnGameStart(start);
    // One placement more than the thirty that are reported, so the last event must still say 30.
    for (int n = 0; n < 31; ++n)
        zq_.OnPlaceBlock(Adventure<Events::GamePlaceBlockEventArgs>(3, 7));
    zq_.OnRevival(Adventure<Events::GameRevivalEventArgs>(3, 7));
    auto end = Adventure<Events::GameEndEventArgs>(3, 7);
    end.IsWin = true;
    end.Score = 1500;
    end.Duration = 12;
    zq_.OnGameEnd(end);
    end.IsWin = false;
    zq_.OnGameEnd(end);

    const Lines places = EventsStartingWith("AdventurePlaceBlock");
    ASSERT_EQ(places.size(), 30u);
    EXPECT_EQ(places.back(), "AdventurePlaceBlock PlaceCnt=30");
    // Both starts are reported in full, but the FirstTime event follows only the first of them.
    EXPECT_EQ(EventsStartingWith("AdventureGameStart"),
              (Lines{"AdventureGameStart IsNew=New AdventureId=3 AdventureLevel=7",
                     "AdventureGameStart_FirstTime",
                     "AdventureGameStart IsNew=New AdventureId=3 AdventureLevel=7"}));
    EXPECT_EQ(EventsStartingWith("AdventureRevival"),
              (Lines{"AdventureRevival AdventureId=3 AdventureLevel=7"}));
    // The revival count is taken from the end event, whose field is left at its default, so it
    // stays 0 in spite of the revival reported before.
    EXPECT_EQ(EventsStartingWith("AdventureGameEnd"),
              (Lines{"AdventureGameEnd IsWin=Win AdventureId=3 AdventureLevel=7 Score=1500 "
                     "Duration=12 watch_ad=0 revival=0 reward_ad_status=false",
                     "AdventureGameEnd IsWin=Lose AdventureId=3 AdventureLevel=7 Score=1500 "
                     "Duration=12 watch_ad=0 revival=0 reward_ad_status=false"}));
    // A won level is finished with its score; a lost one is a failure and carries none.
    EXPECT_EQ(LevelCalls(), (Lines{"start 3 7", "start 3 7", "finish 3 7 1500", "fail 3 7"}));
}

// The one test that sends its event through the bus instead of calling the handler. The order
// matters: Init, clear what Init reported, fire, then update the bus, after which the report has
// to be there.
TEST_F(ZQComponentTest, EventsFromTheBusReachTheHandlersAndAClassicRevivalCarriesItsScore) {
    zq_.Init();
    calls_->clear();
    auto revival = Events::GameRevivalEventArgs::Create<Events::GameRevivalEventArgs>(
        GameType::Classic, harness_.pool);
    revival->Score = 321;
    harness_.bus.Fire(this, std::move(revival));
    harness_.bus.Update();
    EXPECT_EQ(Events(), (Lines{"ClassicRevival 321"}));
}

TEST_F(ZQComponentTest, AnOpenedScreenIsReportedInWholeMillisecondsRoundedUp) {
    GameFramework::OpenUIFormSuccessEventArgs gone;
    // 0.0121 s is 12.1 ms, which becomes 13; rounding to the nearest would give 12. No form is
    // set, so the name is reported empty.
    gone.Duration = 0.0121;
    zq_.OnOpenUIFormSuccess(gone);
    EXPECT_EQ(Events(), (Lines{"view_open name= value=13"}));
}

}  // namespace
