/*
 * Turns the account's reads and writes into typed access to a borrowed settings store, and keeps
 * no copy of a value itself. Int values go in through StoreInt, which clamps them by key; SetInt
 * adds a save, and AddInt builds on SetInt. Saved games take a separate path: they are stored as
 * JSON text, and ReadSnapshot turns the text back into a record or hands an unreadable one to
 * SetAside. Init does the bookkeeping of a start and is the part that talks to the user property
 * sink.
 */
#include "app_shell/account/AccountComponent.h"

#include "ad_sdk/config/AdConfig.h"
#include "app_shell/account/AccountKeys.h"
#include "app_shell/account/AccountSettingsCheck.h"
#include "app_shell/account/LoginSeries.h"
#include "app_shell/constant/AppConstant.h"
#include "engine/core/Log.h"
#include "engine/core/NumberConversion.h"
#include "engine/io/QuarantineNames.h"
#include "game_rules/events/AdventureModeUnlockEventArgs.h"
#include "game_rules/records/JsonConvertHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace Velmora::scripts::FrameworkComponents {

namespace {

using namespace std::chrono;
using GameLogic::AdventureGameSnapshotData;
using GameLogic::ClassicGameSnapshotData;
namespace Json = GameLogic::JsonConvertHelper;

// Where unreadable saved games are kept ("<key>.bad-<time>"), so that nothing the player had
// is thrown away.
std::string BadStem(std::string_view key) {
    // The suffix follows the whole key, so copies of different levels stay apart:
    // "Adventure_1_1.bad" is not the start of "Adventure_1_12.bad-...", although "Adventure_1_1"
    // is the start of "Adventure_1_12".
    return std::string(key) + ".bad";
}

// Adds in 64 bits, where two 32-bit values cannot overflow, and then clamps: 2147483647 + 1 gives
// 2147483647 instead of undefined behaviour.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// Only binds the services; nothing is read or counted until Init or another method is called.
AccountComponent::AccountComponent(GameFramework::SettingsStore& setting,
                                   GameFramework::EventBus& event,
                                   const Utility::IDateTimeClock& clock,
                                   Analytics::IUserPropertySink& userProperties)
    : setting_(setting), event_(event), clock_(clock), userProperties_(userProperties) {}

// Each call counts as one more login, so a second call in the same run would inflate the counters.
// The previous login time has to be read before the current one overwrites it, because the login
// series is worked out from both.
void AccountComponent::Init() {
    const std::int32_t loginCount = AddInt(AccountKeys::LoginCount, 1);

    const sys_seconds now = clock_.UtcNow();
    // Unix seconds in 64 bits: a 32-bit count runs out in 2038.
    const std::int64_t last = setting_.GetInt64(AccountKeys::LastLoginTime, 0);
    const std::int32_t totalLoginCount = AddInt(AccountKeys::TotalLoginCount, 1);
    // A clock set before 1970 would store a time the next start refuses.
    setting_.SetInt64(AccountKeys::LastLoginTime,
                      std::max<std::int64_t>(0, now.time_since_epoch().count()));
    // SetInt64 does not save by itself, and the SetInt calls further down are conditional, so
    // without this save the new login time could stay in memory only.
    Flush();

    // A stored 0, or no stored time, means there is no previous login. The comparison is between
    // local calendar dates, not elapsed hours: logins at 23:50 and 00:10 are twenty minutes apart
    // but fall on two dates.
    const std::optional<year_month_day> lastDate =
        last == 0 ? std::nullopt : clock_.LocalDate(sys_seconds{seconds{last}});
    const LoginSeries series =
        CountLoginSeries(lastDate, clock_.LocalDate(now), GetInt(AccountKeys::SeriesLoginCount, 0));
    // Stored may be empty, and then the saved series count is left as it is; the reported number
    // is sent either way.
    if (series.Stored) SetInt(AccountKeys::SeriesLoginCount, *series.Stored);

    userProperties_.SetUserProperty("series_login_count", series.Reported);
    userProperties_.SetUserProperty("acc_login_count", totalLoginCount);
    // The flag is stored after the property is sent, so a process that ends between the two sends
    // it again at the next start rather than never.
    if (GetInt(AccountKeys::FirstLoginReported, 0) == 0) {
        userProperties_.SetUserPropertyOnce("first_login", now);
        SetInt(AccountKeys::FirstLoginReported, 1);
    }
    userProperties_.SetUserProperty("last_login", now);
    userProperties_.SetUserProperty("acc_login_count", loginCount);
}

// The callers in this file ignore the result; after a failed save the changes wait in the store
// for the next one.
bool AccountComponent::Flush() {
    return setting_.Save();
}

std::int32_t AccountComponent::GetInt(std::string_view key, std::int32_t def) const {
    return setting_.GetInt(key, def);
}

// Every int the account writes passes through here, so a new int setter should too; writing to the
// store directly would skip the clamp and could leave a value the load check rejects.
void AccountComponent::StoreInt(std::string_view key, std::int32_t value) {
    setting_.SetInt(key, ClampAccountInt(key, value));
}

void AccountComponent::SetInt(std::string_view key, std::int32_t value) {
    StoreInt(key, value);
    Flush();
}

// Clamps before calling SetInt so that the returned number is the one stored. A counter already at
// PlayLimits::MaxCount stays there and returns that value again. The second clamp inside StoreInt
// then changes nothing.
std::int32_t AccountComponent::AddInt(std::string_view key, std::int32_t value) {
    const std::int32_t result = ClampAccountInt(key, SaturatingAdd(GetInt(key, 0), value));
    SetInt(key, result);
    return result;
}

std::int32_t AccountComponent::PlayClassicGameCount() const {
    return setting_.GetInt(AccountKeys::PlayClassicGameCount, 0);
}

void AccountComponent::SetPlayClassicGameCount(std::int32_t count) {
    StoreInt(AccountKeys::PlayClassicGameCount, count);
}

std::int32_t AccountComponent::LowGradeCount() const {
    return setting_.GetInt(AccountKeys::LowGradeCount, 0);
}

void AccountComponent::SetLowGradeCount(std::int32_t count) {
    StoreInt(AccountKeys::LowGradeCount, count);
}

std::int32_t AccountComponent::LowGradeScore() const {
    return setting_.GetInt(AccountKeys::LowGradeScore, 0);
}

void AccountComponent::SetLowGradeScore(std::int32_t score) {
    StoreInt(AccountKeys::LowGradeScore, score);
}

bool AccountComponent::IsMuteSound() const {
    return setting_.GetBool(AccountKeys::IsMuteSound, false);
}

void AccountComponent::SetIsMuteSound(bool mute) {
    setting_.SetBool(AccountKeys::IsMuteSound, mute);
}

// The default is the negation of the constant, since the setting stores "muted" while the constant
// says "on".
bool AccountComponent::IsMuteMusic() const {
    return setting_.GetBool(AccountKeys::IsMuteMusic,
                            !Constant::AppConstant::BackgroundMusicOnDefault);
}

void AccountComponent::SetIsMuteMusic(bool mute) {
    setting_.SetBool(AccountKeys::IsMuteMusic, mute);
}

std::int32_t AccountComponent::GuideStep() const {
    return GetInt(AccountKeys::GuideStep, 0);
}

void AccountComponent::SetGuideStep(std::int32_t step) {
    SetInt(AccountKeys::GuideStep, step);
}

bool AccountComponent::IsAdventureUnlocked() const {
    return GetInt(AccountKeys::IsAdventureUnlocked, 0) > 0;
}

void AccountComponent::SetIsAdventureUnlocked(bool unlocked) {
    // Without this check, repeating the current value would bring back a red dot the player has
    // already cleared and fire the event again.
    if (unlocked == IsAdventureUnlocked()) return;
    SetInt(AccountKeys::IsAdventureUnlocked, unlocked ? 1 : 0);
    SetAdventureRedPointActive(true);
    // Fired last, when the unlock flag and the red dot are both stored, so a handler that reads
    // the account finds the new state.
    event_.Fire(this, Events::AdventureModeUnlockEventArgs::Create());
}

bool AccountComponent::AdventureRedPointActive() const {
    return GetInt(AccountKeys::AdventureRedPointActive, 0) > 0;
}

void AccountComponent::SetAdventureRedPointActive(bool active) {
    SetInt(AccountKeys::AdventureRedPointActive, active ? 1 : 0);
}

std::int32_t AccountComponent::GameWay() const {
    // An infinite value has always meant the smallest int; every other value an int cannot hold
    // gets the same answer instead of an undefined conversion.
    return engine::TruncateToInt32(ZQ::AdConfig::DoubleValue("game_way", 0))
        .value_or(std::numeric_limits<std::int32_t>::min());
}

std::int32_t AccountComponent::GetBestScore() const {
    return setting_.GetInt(AccountKeys::BestScore, 0);
}

// Reads the best again after storing, because StoreInt may have clamped it. With a best of 500, a
// score of 450 stores nothing and returns 500, while 700 is stored and returned.
std::int32_t AccountComponent::SetBestScore(std::int32_t score) {
    if (score > GetBestScore()) StoreInt(AccountKeys::BestScore, score);
    return GetBestScore();
}

std::string AccountComponent::GetSnapshotSaveKey() {
    return std::string(AccountKeys::GameClassicSnapshot);
}

std::optional<ClassicGameSnapshotData> AccountComponent::GetGameClassicSnapshotSaved() {
    return ReadSnapshot<ClassicGameSnapshotData>(GetSnapshotSaveKey());
}

// The record is stored as one string holding JSON, not as a nested object; ReadSnapshot relies on
// this and sets aside any other type.
void AccountComponent::SaveGameClassicSnapshot(const ClassicGameSnapshotData& data) {
    setting_.SetString(AccountKeys::GameClassicSnapshot, Json::ToJson(data));
}

// Does not save, so if the process ends before the next save, the deleted game is still on disk at
// the next start.
void AccountComponent::DeleteGameClassicSnapshot() {
    setting_.Remove(AccountKeys::GameClassicSnapshot);
}

std::string AccountComponent::GetAdventureSaveDataKey(std::int32_t adventureId,
                                                      std::int32_t level) {
    // Adventure 3, level 12 gives "Adventure_3_12". The underscore between the numbers keeps
    // adventure 1, level 12 apart from adventure 11, level 2.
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

// Defined here rather than in the header because only the two snapshot readers above use it. A
// missing key gives none without logging; a wrong type or text that does not convert goes to
// SetAside first. Only JsonConvertError is caught, so any other exception reaches the caller.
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

// `value` refers to the caller's own copy, so it stays valid when the key is removed from the
// store.
void AccountComponent::SetAside(const std::string& key, const nlohmann::json& value,
                                std::string_view reason) {
    const std::string stem = BadStem(key);
    const std::string badKey = engine::QuarantineName(
        stem, clock_.UtcNow(), [this](const std::string& name) { return setting_.Has(name); });
    engine::Log::Error("AccountComponent - saved game {0} cannot be read ({1}); kept as {2}", key,
                       reason, badKey);
    // The copy goes in before the original is removed, so the data is in the store under at least
    // one key throughout.
    setting_.SetObject(badKey, value);
    setting_.Remove(key);
    // Runs after the new copy is stored, so that copy counts towards the number kept.
    for (const std::string& old : engine::QuarantineOverflow(stem, setting_.KeysStartingWith(stem)))
        setting_.Remove(old);
    // At once, so the next start neither trips over it again nor loses the kept copy.
    Flush();
}

std::int32_t AccountComponent::GetAdventureHighestCompletedLevel(std::int32_t adventureId) const {
    return setting_.GetInt(GetAdventureHighestLevelSaveKey(adventureId), 0);
}

void AccountComponent::SetAdventureHighestCompletedLevel(std::int32_t adventureId,
                                                         std::int32_t level) {
    // Replaying level 3 after completing level 7 leaves 7 in place. The new value is not saved at
    // once.
    if (level > GetAdventureHighestCompletedLevel(adventureId))
        StoreInt(GetAdventureHighestLevelSaveKey(adventureId), level);
}

// Adventure 7 gives "AdventureHighestLevel_7". The key must begin with the prefix, because the
// clamp finds its range by it.
std::string AccountComponent::GetAdventureHighestLevelSaveKey(std::int32_t adventureId) {
    return fmt::format("{0}{1}", AccountKeys::AdventureHighestLevelPrefix, adventureId);
}

std::int32_t AccountComponent::GetAdventureLatestLevelProgressShow(std::int32_t adventureId) const {
    return setting_.GetInt(GetAdventureLatestLevelProgressShowKey(adventureId), 1);
}

void AccountComponent::SaveAdventureLatestLevelProgressShow(std::int32_t adventureId,
                                                            std::int32_t level) {
    // Unlike the highest completed level, this overwrites without comparing, so a lower level
    // replaces a higher one.
    StoreInt(GetAdventureLatestLevelProgressShowKey(adventureId), level);
}

std::string AccountComponent::GetAdventureLatestLevelProgressShowKey(std::int32_t adventureId) {
    return fmt::format("{0}{1}", AccountKeys::AdventureLatestLevelProgressShowPrefix, adventureId);
}

bool AccountComponent::IsAdventureRewardedShowed(std::int32_t adventureId) const {
    return GetInt(GetAdventureRewardedShowedKey(adventureId), 0) > 0;
}

void AccountComponent::SetAdventureRewardedShowed(std::int32_t adventureId) {
    SetInt(GetAdventureRewardedShowedKey(adventureId), 1);
}

std::string AccountComponent::GetAdventureRewardedShowedKey(std::int32_t adventureId) {
    return fmt::format("{0}{1}", AccountKeys::AdventureRewardedShowedPrefix, adventureId);
}

// The mode's name is part of the key, so each mode has its own counter. The first game returns 1.
std::int32_t AccountComponent::AddGamePlayTime(Constant::GameType gameType) {
    return AddInt(fmt::format("{0}{1}", AccountKeys::GameTimesPrefix, Constant::ToString(gameType)),
                  1);
}

}  // namespace Velmora::scripts::FrameworkComponents
