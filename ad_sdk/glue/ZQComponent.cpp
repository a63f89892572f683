/*
 * Turns bus events about games and screens into analytics calls. Init subscribes one handler per
 * event type and the destructor takes them off again. The game handlers sort by game type, and
 * types other than Adventure and Classic report nothing. Counters in the account store number the
 * events across sessions, and OnGameEnd reads the number that OnGameStart counted. Remote limits
 * decide how long the numbered Classic placements and clears, and the per-game user properties, go
 * on.
 */
#include "ad_sdk/glue/ZQComponent.h"

#include "ad_sdk/analytics/AnalyticsManager.h"
#include "ad_sdk/core/TypeName.h"
#include "ad_sdk/glue/AnalyticsConstant.h"
#include "app_shell/account/AccountComponent.h"
#include "framework/events/EventBus.h"
#include "framework/ui/UIFormEvents.h"
#include "framework/ui/UIFormLogic.h"
#include "game_rules/events/GameBlockClearEventArgs.h"
#include "game_rules/events/GameEndEventArgs.h"
#include "game_rules/events/GamePlaceBlockEventArgs.h"
#include "game_rules/events/GameRevivalEventArgs.h"
#include "game_rules/events/GameStartEventArgs.h"

#include <fmt/format.h>

#include <cmath>

namespace Velmora::scripts::FrameworkComponents {

namespace {

using Constant::AnalyticsConstant;
using Constant::GameType;
using ZQ::AnalyticsParams;

// The numbered start and end events stop after the tenth new Classic game of an install.
constexpr int kNumberedGames = 10;
// Adventure placements are reported for the first thirty of an install.
constexpr int kAdventurePlacements = 30;

// With no analytics manager the event is dropped silently, so handlers can report without
// checking; the helpers below do the same.
void Report(std::string_view name) {
    if (auto* analytics = ZQ::AnalyticsManager::Instance()) analytics->OnEvent(name);
}
void Report(std::string_view name, float value) {
    if (auto* analytics = ZQ::AnalyticsManager::Instance()) analytics->OnEvent(name, value);
}
void Report(std::string_view name, const AnalyticsParams& params) {
    if (auto* analytics = ZQ::AnalyticsManager::Instance()) analytics->OnEvent(name, params);
}
void SetUserProperties(ZQ::UserProperties properties) {
    if (auto* analytics = ZQ::AnalyticsManager::Instance())
        analytics->SetUserProperties(std::move(properties));
}
ZQ::AnalyticsManager* Levels() {
    return ZQ::AnalyticsManager::Instance();
}

std::string Text(std::int32_t number) {
    return std::to_string(number);
}
// The shortest text that reads back as the same double ("31.5", "12").
std::string Text(double number) {
    return fmt::format("{}", number);
}

std::string IsNewText(bool isNew) {
    return isNew ? "New" : "Continue";
}

}  // namespace

ZQComponent::ZQComponent(Services services) : services_(std::move(services)) {
    // Reads the clock from services_, as the parameter has just been moved from. Without a clock
    // the start time stays 0.
    if (services_.TimeSinceStart) startedTime_ = services_.TimeSinceStart();
}

ZQComponent::~ZQComponent() {
    if (!subscribed_) return;
    // The handlers capture this, so they must leave the bus before the component dies, and the bus
    // must still be alive here. The ids and names repeat those used in Init; change them in both
    // places.
    GameFramework::EventBus& bus = services_.Event;
    bus.Unsubscribe(Events::GameStartEventArgs::EventId(), this, "OnGameStart");
    bus.Unsubscribe(Events::GameEndEventArgs::EventId(), this, "OnGameEnd");
    bus.Unsubscribe(Events::GamePlaceBlockEventArgs::EventId(), this, "OnPlaceBlock");
    bus.Unsubscribe(Events::GameRevivalEventArgs::EventId(), this, "OnRevival");
    bus.Unsubscribe(GameFramework::OpenUIFormSuccessEventArgs::EventId(), this,
                    "OnOpenUIFormSuccess");
    bus.Unsubscribe(Events::GameBlockClearEventArgs::EventId(), this, "OnGameBlockClear");
}

void ZQComponent::Init() {
    // Guards only the subscriptions; the screen report and the launch counter below run again on
    // every call.
    if (!subscribed_) {
        subscribed_ = true;
        GameFramework::EventBus& bus = services_.Event;
        bus.Subscribe<Events::GameStartEventArgs>(
            this, "OnGameStart", [this](const void*, const auto& e) { OnGameStart(e); });
        bus.Subscribe<Events::GameEndEventArgs>(
            this, "OnGameEnd", [this](const void*, const auto& e) { OnGameEnd(e); });
        bus.Subscribe<Events::GamePlaceBlockEventArgs>(
            this, "OnPlaceBlock", [this](const void*, const auto& e) { OnPlaceBlock(e); });
        bus.Subscribe<Events::GameRevivalEventArgs>(
            this, "OnRevival", [this](const void*, const auto& e) { OnRevival(e); });
        bus.Subscribe<GameFramework::OpenUIFormSuccessEventArgs>(
            this, "OnOpenUIFormSuccess",
            [this](const void*, const auto& e) { OnOpenUIFormSuccess(e); });
        bus.Subscribe<Events::GameBlockClearEventArgs>(
            this, "OnGameBlockClear", [this](const void*, const auto& e) { OnGameBlockClear(e); });
    }
    // The engine's pointer input follows one finger; there is no multi-touch to switch off.
    const auto [width, height] =
        services_.ScreenSize ? services_.ScreenSize() : std::pair<int, int>{0, 0};
    Report("screen_adapt", AnalyticsParams{{"screen_size", fmt::format("{0}x{1}", width, height)}});
    const std::int32_t opened = services_.Account.GetInt("open_app", 0);
    // The value read before the write decides: the first launch reads 0, stores 1 and reports; the
    // second reads 1, stores 2 and stays quiet.
    services_.Account.SetInt("open_app", opened + 1);
    if (opened == 0) Report("open_app");
}

// Asked at the moment of the event and given as text for an event parameter; a missing source
// counts as not ready.
std::string ZQComponent::RewardAdStatus() const {
    return services_.RewardedVideoReady && services_.RewardedVideoReady() ? "true" : "false";
}

void ZQComponent::OnGameStart(const Events::GameStartEventArgs& e) {
    AccountComponent& account = services_.Account;
    if (e.GameType == GameType::Adventure) {
        Report("AdventureGameStart", AnalyticsParams{{"IsNew", IsNewText(e.IsNew)},
                                                     {"AdventureId", Text(e.AdventureId)},
                                                     {"AdventureLevel", Text(e.AdventureLevel)}});
        // New and continued games both move this counter, unlike Classic's below, so the
        // first-time event goes out with the first Adventure start of either kind.
        const std::int32_t started = account.GetInt("AdventureGameStart", 0);
        account.SetInt("AdventureGameStart", started + 1);
        if (started == 0) Report("AdventureGameStart_FirstTime");
        if (auto* levels = Levels())
            levels->StartLevel(Text(e.AdventureId), Text(e.AdventureLevel));
        return;
    }
    if (e.GameType != GameType::Classic) return;
    Report("ClassicGameStart",
           AnalyticsParams{{"IsNew", IsNewText(e.IsNew)}, {"reward_ad_status", RewardAdStatus()}});
    if (e.IsNew) {
        // Only a new game takes a number; a continued one leaves the count as it is. The tenth new
        // game reports ClassicGameStart_10, the eleventh moves the counter to 11 and reports no
        // number.
        const std::int32_t started = account.AddInt("ClassicGameStart", 1);
        if (started <= kNumberedGames) Report(fmt::format("ClassicGameStart_{0}", started));
    }
    // Outside the IsNew test: a continued game starts the level again too.
    if (auto* levels = Levels()) levels->StartLevel("ClassicGame");
}

void ZQComponent::OnPlaceBlock(const Events::GamePlaceBlockEventArgs& e) {
    AccountComponent& account = services_.Account;
    if (e.GameType == GameType::Adventure) {
        const std::int32_t placed = account.AddInt("AdventurePlaceBlock", 1);
        // The counter goes on past thirty and only the report stops: placement 30 sends PlaceCnt
        // 30, placement 31 sends nothing.
        if (placed <= kAdventurePlacements)
            Report("AdventurePlaceBlock", AnalyticsParams{{"PlaceCnt", Text(placed)}});
        return;
    }
    if (e.GameType != GameType::Classic) return;
    // Placements before guide step 3 are neither counted nor reported, so ClassicPlaceBlock_1 is
    // the first one at step 3 or later.
    if (account.GuideStep() >= 3) {
        const std::int32_t placed = account.AddInt("ClassicPlaceBlock", 1);
        // The count moves even past the limit. With limit 10, placement 15 is silent; if the limit
        // then rises to 20, reports go on from 16, and 11 to 15 are never sent.
        if (placed <= AnalyticsConstant::GetPlaceBlockCountLimit())
            Report(fmt::format("ClassicPlaceBlock_{0}", placed));
    }
    // Strictly below the limit: with the default 1, only a game with PlayTimes 0 passes, and each
    // of its placements sends game_score_0 and game_place_0 again with the current values.
    if (e.PlayTimes < AnalyticsConstant::GetRealtimeStatePlayTimesLimit()) {
        SetUserProperties(
            {{fmt::format("game_score_{0}", e.PlayTimes), std::int64_t{e.Score}},
             {fmt::format("game_place_{0}", e.PlayTimes), std::int64_t{e.PlaceBlockCount}}});
    }
}

void ZQComponent::OnGameBlockClear(const Events::GameBlockClearEventArgs& e) {
    if (e.GameType != GameType::Classic) return;
    AccountComponent& account = services_.Account;
    if (account.GuideStep() >= 3) {
        // Tested before the count moves: the limit 10 reports eleven clears.
        const std::int32_t reported = account.GetInt("ClassicClearReportCnt", 0);
        if (reported <= AnalyticsConstant::GetClassicBlockClearLimit()) {
            // Unlike the placement counter, this one moves only with a report. At the limit 10 it
            // rests at 11, so a limit raised to 15 resumes at ClassicClearBlock_12 with no gap.
            account.SetInt("ClassicClearReportCnt", reported + 1);
            Report(
                fmt::format("ClassicClearBlock_{0}", reported + 1),
                AnalyticsParams{{"ClearCnt", Text(e.ClearCount)}, {"Combo", Text(e.ComboCount)}});
        }
    }
    // A clear renews only the score; the placement count is left to OnPlaceBlock.
    if (e.PlayTimes < AnalyticsConstant::GetRealtimeStatePlayTimesLimit())
        SetUserProperties(
            {{fmt::format("game_score_{0}", e.PlayTimes), std::int64_t{e.CurrentScore}}});
}

void ZQComponent::OnRevival(const Events::GameRevivalEventArgs& e) {
    if (e.GameType == GameType::Adventure) {
        Report("AdventureRevival", AnalyticsParams{{"AdventureId", Text(e.AdventureId)},
                                                   {"AdventureLevel", Text(e.AdventureLevel)}});
    } else if (e.GameType == GameType::Classic) {
        Report("ClassicRevival", static_cast<float>(e.Score));
    }
}

void ZQComponent::OnGameEnd(const Events::GameEndEventArgs& e) {
    if (e.GameType == GameType::Adventure) {
        Report("AdventureGameEnd", AnalyticsParams{{"IsWin", e.IsWin ? "Win" : "Lose"},
                                                   {"AdventureId", Text(e.AdventureId)},
                                                   {"AdventureLevel", Text(e.AdventureLevel)},
                                                   {"Score", Text(e.Score)},
                                                   {"Duration", Text(e.Duration)},
                                                   {"watch_ad", Text(e.WatchVideoCount)},
                                                   {"revival", Text(e.RevivalCount)},
                                                   {"reward_ad_status", RewardAdStatus()}});
        if (auto* levels = Levels()) {
            // A win closes the level with its score, a loss without one.
            if (e.IsWin) {
                levels->FinishLevel(Text(e.AdventureId), Text(e.AdventureLevel), e.Score);
            } else {
                levels->FailLevel(Text(e.AdventureId), Text(e.AdventureLevel));
            }
        }
        return;
    }
    if (e.GameType != GameType::Classic) return;
    Report("ClassicGameEnd", AnalyticsParams{{"highest", e.IsHighestScore ? "highest" : "lower"},
                                             {"score", Text(e.Score)},
                                             {"duration", Text(e.Duration)},
                                             {"reward_ad_status", RewardAdStatus()},
                                             {"watch_ad", Text(e.WatchVideoCount)},
                                             {"revival", Text(e.RevivalCount)},
                                             {"game_count", Text(e.PlayTimes)},
                                             {"place_count", Text(e.PlaceCount)}});
    // Classic does not look at a win flag: every end finishes the level with the score.
    if (auto* levels = Levels()) levels->FinishLevel("ClassicGame", e.Score);
    // Read without adding, so the end carries the number OnGameStart counted: the end of the third
    // new game reports ClassicGameEnd_3, and past ten both numbered events are silent.
    const std::int32_t started = services_.Account.GetInt("ClassicGameStart", 0);
    if (started <= kNumberedGames) Report(fmt::format("ClassicGameEnd_{0}", started));
    // The record comes from the account store and not from the event, so it is whatever the store
    // holds when this handler runs.
    SetUserProperties({{"highest_record", std::int64_t{services_.Account.GetBestScore()}},
                       {"classic_game_complete_cnt", std::int64_t{e.PlayTimes}}});
    // The limit is included here, unlike during play: with the default 1, an end with PlayTimes 1
    // still sends game_score_1, game_place_1 and game_duration_1, and one with PlayTimes 2 sends
    // none of them.
    if (e.PlayTimes <= AnalyticsConstant::GetRealtimeStatePlayTimesLimit()) {
        SetUserProperties({{fmt::format("game_score_{0}", e.PlayTimes), std::int64_t{e.Score}},
                           {fmt::format("game_place_{0}", e.PlayTimes), std::int64_t{e.PlaceCount}},
                           {fmt::format("game_duration_{0}", e.PlayTimes), e.Duration}});
    }
}

void ZQComponent::OnOpenUIFormSuccess(const GameFramework::OpenUIFormSuccessEventArgs& e) {
    const GameFramework::UIFormLogic* form = e.UIForm();
    // A form already gone by the time the record is heard has no logic left to name.
    const std::string name = form != nullptr ? ZQ::ShortTypeName(typeid(*form)) : std::string();
    // Seconds become whole milliseconds, rounded up, so an opening that took any time shows as at
    // least 1: 0.0123 s gives 13.
    const auto ms = static_cast<long long>(std::ceil(e.Duration * 1000.0));
    Report("view_open", AnalyticsParams{{"name", name}, {"value", std::to_string(ms)}});
}

}  // namespace Velmora::scripts::FrameworkComponents
