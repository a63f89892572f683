#pragma once

#include "app_shell/analytics/IUserPropertySink.h"
#include "app_shell/utility/IDateTimeClock.h"
#include "framework/events/EventBus.h"
#include "framework/settings/SettingsStore.h"
#include "game_rules/GameType.h"
#include "game_rules/ports/IGameAccount.h"
#include "game_rules/records/GameSnapshotData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::scripts::FrameworkComponents {

// Everything the game remembers about the player between runs: counters, the Classic best
// score, the sound switches, the tutorial step, adventure progress and the saved games. It keeps
// nothing in memory; every value lives in the settings store under the keys below.
//
// Two kinds of writes:
// - SetInt and AddInt, and the values said to be "saved at once", save the store immediately;
// - every other setter only changes the store, and the value reaches the disk with the store's
//   next save: any SetInt, or Flush(). The app calls OnPause() when it goes to the background
//   and OnQuit() before it exits, so a saved game survives the process being killed afterwards.
//
// It is also the running game's door to the player data (IGameAccount).
//
// Main thread only.
class AccountComponent : public GameLogic::IGameAccount {
  public:
    // Every service is borrowed and must outlive the component.
    AccountComponent(GameFramework::SettingsStore& setting, GameFramework::EventBus& event,
                     const Utility::IDateTimeClock& clock,
                     Analytics::IUserPropertySink& userProperties);
    AccountComponent(const AccountComponent&) = delete;
    AccountComponent& operator=(const AccountComponent&) = delete;

    // The login bookkeeping of one start, reported as user properties. Called once at start-up,
    // before any other game component.
    void Init();

    // Saves whatever changed in the store; false (logged by the store) when it could not be
    // written, and the changes stay pending.
    bool Flush();
    bool OnPause() { return Flush(); }
    bool OnQuit() { return Flush(); }

    std::int32_t GetInt(std::string_view key, std::int32_t def) const;
    // Stores and saves at once. Like every setter here it keeps counters and the best score
    // within 0 and PlayLimits::MaxCount and flags within 0 and 1, so the file the account writes
    // always passes CheckAccountSettings on the next start.
    void SetInt(std::string_view key, std::int32_t value);
    // GetInt(key, 0) + value, stored with SetInt and returned; stops at the int's limits (and
    // at the range of a counter the account knows).
    std::int32_t AddInt(std::string_view key, std::int32_t value);

    // "PlayClassicGameCount": Classic games played.
    std::int32_t PlayClassicGameCount() const override;
    void SetPlayClassicGameCount(std::int32_t count) override;
    // "LowGradeCount": Classic results in a row without a new best.
    std::int32_t LowGradeCount() const;
    void SetLowGradeCount(std::int32_t count);
    // "LowGradeScore": a score threshold of the generation policies.
    std::int32_t LowGradeScore() const;
    void SetLowGradeScore(std::int32_t score);
    // "IsMuteSound", false on a fresh install.
    bool IsMuteSound() const;
    void SetIsMuteSound(bool mute);
    // "IsMuteMusic", true on a fresh install (music starts off).
    bool IsMuteMusic() const;
    void SetIsMuteMusic(bool mute);
    // "GuideStep": the Classic tutorial step reached; saved at once.
    std::int32_t GuideStep() const;
    void SetGuideStep(std::int32_t step);
    // "IsAdventureUnlocked" above 0.
    bool IsAdventureUnlocked() const override;
    // Only when the value differs from the stored one: stores 1 or 0 at once, shows the red dot
    // on the adventure entry and fires AdventureModeUnlockEventArgs with this component as
    // sender. Setting the value it already has does nothing.
    void SetIsAdventureUnlocked(bool unlocked) override;
    // "AdventureRedPointActive": the red dot on the adventure entry; saved at once.
    bool AdventureRedPointActive() const;
    void SetAdventureRedPointActive(bool active);
    // The remote number "game_way" truncated to an int (0 when absent); a value an int cannot
    // hold (infinite, NaN, out of range) gives the smallest int.
    std::int32_t GameWay() const;

    // "BestScore": the Classic best score.
    std::int32_t GetBestScore() const;
    // Raises the best to `score` when it is higher; returns the best after the call.
    std::int32_t SetBestScore(std::int32_t score);

    // The saved Classic game; none when there is none. A stored text that cannot be read is
    // logged, kept under its key with ".bad-<UTC time>" appended (the newest few such copies of
    // a key are kept) and removed, and reads as none, so one damaged save cannot stop the mode
    // from loading again.
    std::optional<GameLogic::ClassicGameSnapshotData> GetGameClassicSnapshotSaved();
    void SaveGameClassicSnapshot(const GameLogic::ClassicGameSnapshotData& data);
    void DeleteGameClassicSnapshot();
    static std::string GetSnapshotSaveKey();

    // The saved game of one adventure level, read like the Classic one.
    static std::string GetAdventureSaveDataKey(std::int32_t adventureId, std::int32_t level);
    std::optional<GameLogic::AdventureGameSnapshotData> ReadAdventureGameSavedData(
        std::int32_t adventureId, std::int32_t level);
    void SaveAdventureGameData(std::int32_t adventureId, std::int32_t level,
                               const GameLogic::AdventureGameSnapshotData& data);
    void DeleteAdventureGameData(std::int32_t adventureId, std::int32_t level);

    // The highest completed level of an adventure; only ever raised.
    std::int32_t GetAdventureHighestCompletedLevel(std::int32_t adventureId) const;
    void SetAdventureHighestCompletedLevel(std::int32_t adventureId, std::int32_t level);
    static std::string GetAdventureHighestLevelSaveKey(std::int32_t adventureId);

    // The level up to which the adventure map last showed progress, 1 at first.
    std::int32_t GetAdventureLatestLevelProgressShow(std::int32_t adventureId) const;
    void SaveAdventureLatestLevelProgressShow(std::int32_t adventureId, std::int32_t level);
    static std::string GetAdventureLatestLevelProgressShowKey(std::int32_t adventureId);

    // Whether the completion reward of an adventure was shown; set once, saved at once.
    bool IsAdventureRewardedShowed(std::int32_t adventureId) const;
    void SetAdventureRewardedShowed(std::int32_t adventureId);
    static std::string GetAdventureRewardedShowedKey(std::int32_t adventureId);

    // Counts one more new (not resumed) game of the mode under "GameTimes_{0}" ({0} the mode's
    // name), saves at once and returns the new count.
    std::int32_t AddGamePlayTime(Constant::GameType gameType) override;

  private:
    // Into the store, within the range the load check accepts; not saved yet.
    void StoreInt(std::string_view key, std::int32_t value);
    // The text under `key` read as a record; see GetGameClassicSnapshotSaved.
    template <typename T>
    std::optional<T> ReadSnapshot(const std::string& key);
    void SetAside(const std::string& key, const nlohmann::json& value, std::string_view reason);

    GameFramework::SettingsStore& setting_;
    GameFramework::EventBus& event_;
    const Utility::IDateTimeClock& clock_;
    Analytics::IUserPropertySink& userProperties_;
};

}  // namespace Velmora::scripts::FrameworkComponents
