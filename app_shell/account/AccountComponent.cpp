#include "app_shell/account/AccountComponent.h"

#include "ad_sdk/config/AdConfig.h"
#include "app_shell/account/LoginSeries.h"
#include "app_shell/constant/AppConstant.h"
#include "engine/core/Log.h"
#include "engine/core/NumberConversion.h"
#include "game_rules/events/AdventureModeUnlockEventArgs.h"
#include "game_rules/records/JsonConvertHelper.h"

#include <fmt/format.h>

#include <limits>

namespace Velmora::scripts::FrameworkComponents {

namespace {

using namespace std::chrono;
using GameLogic::AdventureGameSnapshotData;
using GameLogic::ClassicGameSnapshotData;
namespace Json = GameLogic::JsonConvertHelper;

constexpr std::string_view LoginCountKey = "login_count";
constexpr std::string_view TotalLoginCountKey = "total_login_count";
constexpr std::string_view LastLoginTimeKey = "last_login_time";
constexpr std::string_view SeriesLoginCountKey = "series_login_count";
constexpr std::string_view FirstLoginReportedKey = "FirstLoginReported";
constexpr std::string_view PlayClassicGameCountKey = "PlayClassicGameCount";
constexpr std::string_view BestScoreKey = "BestScore";
constexpr std::string_view LowGradeCountKey = "LowGradeCount";
constexpr std::string_view LowGradeScoreKey = "LowGradeScore";
constexpr std::string_view IsMuteSoundKey = "IsMuteSound";
constexpr std::string_view IsMuteMusicKey = "IsMuteMusic";
constexpr std::string_view GuideStepKey = "GuideStep";
constexpr std::string_view GameClassicSnapshotKey = "GameClassicSnapshot";
constexpr std::string_view IsAdventureUnlockedKey = "IsAdventureUnlocked";
constexpr std::string_view AdventureRedPointActiveKey = "AdventureRedPointActive";

// Where an unreadable saved game is kept, so that nothing the player had is thrown away.
std::string BadKey(std::string_view key) {
    return std::string(key) + ".bad";
}

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

}  // namespace

AccountComponent::AccountComponent(GameFramework::SettingsStore& setting,
                                   GameFramework::EventBus& event,
                                   const Utility::IDateTimeClock& clock,
                                   Analytics::IUserPropertySink& userProperties)
    : setting_(setting), event_(event), clock_(clock), userProperties_(userProperties) {}

void AccountComponent::Init() {
    const std::int32_t loginCount = AddInt(LoginCountKey, 1);

    const sys_seconds now = clock_.UtcNow();
    // Unix seconds in 64 bits: a 32-bit count runs out in 2038.
    const std::int64_t last = setting_.GetInt64(LastLoginTimeKey, 0);
    const std::int32_t totalLoginCount = AddInt(TotalLoginCountKey, 1);
    setting_.SetInt64(LastLoginTimeKey, now.time_since_epoch().count());
    Flush();

    const std::optional<year_month_day> lastDate =
        last == 0 ? std::nullopt : clock_.LocalDate(sys_seconds{seconds{last}});
    const LoginSeries series =
        CountLoginSeries(lastDate, clock_.LocalDate(now), GetInt(SeriesLoginCountKey, 0));
    if (series.Stored) SetInt(SeriesLoginCountKey, *series.Stored);

    userProperties_.SetUserProperty("series_login_count", series.Reported);
    userProperties_.SetUserProperty("acc_login_count", totalLoginCount);
    if (GetInt(FirstLoginReportedKey, 0) == 0) {
        userProperties_.SetUserPropertyOnce("first_login", now);
        SetInt(FirstLoginReportedKey, 1);
    }
    userProperties_.SetUserProperty("last_login", now);
    userProperties_.SetUserProperty("acc_login_count", loginCount);
}

bool AccountComponent::Flush() {
    return setting_.Save();
}

std::int32_t AccountComponent::GetInt(std::string_view key, std::int32_t def) const {
    return setting_.GetInt(key, def);
}

void AccountComponent::SetInt(std::string_view key, std::int32_t value) {
    setting_.SetInt(key, value);
    Flush();
}

std::int32_t AccountComponent::AddInt(std::string_view key, std::int32_t value) {
    const std::int32_t result = SaturatingAdd(GetInt(key, 0), value);
    SetInt(key, result);
    return result;
}

std::int32_t AccountComponent::PlayClassicGameCount() const {
    return setting_.GetInt(PlayClassicGameCountKey, 0);
}

void AccountComponent::SetPlayClassicGameCount(std::int32_t count) {
    setting_.SetInt(PlayClassicGameCountKey, count);
}

std::int32_t AccountComponent::LowGradeCount() const {
    return setting_.GetInt(LowGradeCountKey, 0);
}

void AccountComponent::SetLowGradeCount(std::int32_t count) {
    setting_.SetInt(LowGradeCountKey, count);
}

std::int32_t AccountComponent::LowGradeScore() const {
    return setting_.GetInt(LowGradeScoreKey, 0);
}

void AccountComponent::SetLowGradeScore(std::int32_t score) {
    setting_.SetInt(LowGradeScoreKey, score);
}

bool AccountComponent::IsMuteSound() const {
    return setting_.GetBool(IsMuteSoundKey, false);
}

void AccountComponent::SetIsMuteSound(bool mute) {
    setting_.SetBool(IsMuteSoundKey, mute);
}

bool AccountComponent::IsMuteMusic() const {
    return setting_.GetBool(IsMuteMusicKey, !Constant::AppConstant::BackgroundMusicOnDefault);
}

void AccountComponent::SetIsMuteMusic(bool mute) {
    setting_.SetBool(IsMuteMusicKey, mute);
}

std::int32_t AccountComponent::GuideStep() const {
    return GetInt(GuideStepKey, 0);
}

void AccountComponent::SetGuideStep(std::int32_t step) {
    SetInt(GuideStepKey, step);
}

bool AccountComponent::IsAdventureUnlocked() const {
    return GetInt(IsAdventureUnlockedKey, 0) > 0;
}

void AccountComponent::SetIsAdventureUnlocked(bool unlocked) {
    if (unlocked == IsAdventureUnlocked()) return;
    SetInt(IsAdventureUnlockedKey, unlocked ? 1 : 0);
    SetAdventureRedPointActive(true);
    event_.Fire(this, Events::AdventureModeUnlockEventArgs::Create());
}

bool AccountComponent::AdventureRedPointActive() const {
    return GetInt(AdventureRedPointActiveKey, 0) > 0;
}

void AccountComponent::SetAdventureRedPointActive(bool active) {
    SetInt(AdventureRedPointActiveKey, active ? 1 : 0);
}

std::int32_t AccountComponent::GameWay() const {
    // An infinite value has always meant the smallest int; every other value an int cannot hold
    // gets the same answer instead of an undefined conversion.
    return engine::TruncateToInt32(ZQ::AdConfig::DoubleValue("game_way", 0))
        .value_or(std::numeric_limits<std::int32_t>::min());
}

std::int32_t AccountComponent::GetBestScore() const {
    return setting_.GetInt(BestScoreKey, 0);
}

std::int32_t AccountComponent::SetBestScore(std::int32_t score) {
    if (score > GetBestScore()) setting_.SetInt(BestScoreKey, score);
    return GetBestScore();
}

std::string AccountComponent::GetSnapshotSaveKey() {
    return std::string(GameClassicSnapshotKey);
}

std::optional<ClassicGameSnapshotData> AccountComponent::GetGameClassicSnapshotSaved() {
    return ReadSnapshot<ClassicGameSnapshotData>(GetSnapshotSaveKey());
}

void AccountComponent::SaveGameClassicSnapshot(const ClassicGameSnapshotData& data) {
    setting_.SetString(GameClassicSnapshotKey, Json::ToJson(data));
}

void AccountComponent::DeleteGameClassicSnapshot() {
    setting_.Remove(GameClassicSnapshotKey);
}

std::string AccountComponent::GetAdventureSaveDataKey(std::int32_t adventureId,
                                                      std::int32_t level) {
    return fmt::format("Adventure_{0}_{1}", adventureId, level);
}

std::optional<AdventureGameSnapshotData> AccountComponent::ReadAdventureGameSavedData(
    std::int32_t adventureId, std::int32_t level) {
    return ReadSnapshot<AdventureGameSnapshotData>(GetAdventureSaveDataKey(adventureId, level));
}

void AccountComponent::SaveAdventureGameData(std::int32_t adventureId, std::int32_t level,
                                             const AdventureGameSnapshotData& data) {
    setting_.SetString(GetAdventureSaveDataKey(adventureId, level), Json::ToJson(data));
}

void AccountComponent::DeleteAdventureGameData(std::int32_t adventureId, std::int32_t level) {
    setting_.Remove(GetAdventureSaveDataKey(adventureId, level));
}

template <typename T>
std::optional<T> AccountComponent::ReadSnapshot(const std::string& key) {
    const std::optional<nlohmann::json> stored = setting_.GetObject(key);
    if (!stored) return std::nullopt;
    if (!stored->is_string()) {
        SetAside(key, *stored, fmt::format("it holds a {0} value, not text", stored->type_name()));
        return std::nullopt;
    }
    try {
        return Json::ToObject<T>(stored->get_ref<const std::string&>());
    } catch (const GameLogic::JsonConvertError& error) {
        SetAside(key, *stored, error.what());
        return std::nullopt;
    }
}

void AccountComponent::SetAside(const std::string& key, const nlohmann::json& value,
                                std::string_view reason) {
    const std::string badKey = BadKey(key);
    engine::Log::Error("AccountComponent - saved game {0} cannot be read ({1}); kept as {2}", key,
                       reason, badKey);
    setting_.SetObject(badKey, value);
    setting_.Remove(key);
    // At once, so the next start neither trips over it again nor loses the kept copy.
    Flush();
}

std::int32_t AccountComponent::GetAdventureHighestCompletedLevel(std::int32_t adventureId) const {
    return setting_.GetInt(GetAdventureHighestLevelSaveKey(adventureId), 0);
}

void AccountComponent::SetAdventureHighestCompletedLevel(std::int32_t adventureId,
                                                         std::int32_t level) {
    if (level > GetAdventureHighestCompletedLevel(adventureId))
        setting_.SetInt(GetAdventureHighestLevelSaveKey(adventureId), level);
}

std::string AccountComponent::GetAdventureHighestLevelSaveKey(std::int32_t adventureId) {
    return fmt::format("AdventureHighestLevel_{0}", adventureId);
}

std::int32_t AccountComponent::GetAdventureLatestLevelProgressShow(std::int32_t adventureId) const {
    return setting_.GetInt(GetAdventureLatestLevelProgressShowKey(adventureId), 1);
}

void AccountComponent::SaveAdventureLatestLevelProgressShow(std::int32_t adventureId,
                                                            std::int32_t level) {
    setting_.SetInt(GetAdventureLatestLevelProgressShowKey(adventureId), level);
}

std::string AccountComponent::GetAdventureLatestLevelProgressShowKey(std::int32_t adventureId) {
    return fmt::format("AdventureLatestLevelProgressShow_{0}", adventureId);
}

bool AccountComponent::IsAdventureRewardedShowed(std::int32_t adventureId) const {
    return GetInt(GetAdventureRewardedShowedKey(adventureId), 0) > 0;
}

void AccountComponent::SetAdventureRewardedShowed(std::int32_t adventureId) {
    SetInt(GetAdventureRewardedShowedKey(adventureId), 1);
}

std::string AccountComponent::GetAdventureRewardedShowedKey(std::int32_t adventureId) {
    return fmt::format("AdventureRewardedShowed_{0}", adventureId);
}

std::int32_t AccountComponent::AddGamePlayTime(Constant::GameType gameType) {
    return AddInt(fmt::format("GameTimes_{0}", Constant::ToString(gameType)), 1);
}

}  // namespace Velmora::scripts::FrameworkComponents
