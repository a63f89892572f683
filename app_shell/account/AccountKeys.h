/*
 * Names the settings entries that AccountComponent reads and writes and that the settings check
 * matches its rules against. The texts are part of the player's saved data: if one changes, the
 * value stored under the old text is no longer found and the default is read instead.
 */
#pragma once

#include <string_view>

// The settings keys the account keeps the player's data under.
namespace Velmora::scripts::FrameworkComponents::AccountKeys {

inline constexpr std::string_view LoginCount = "login_count";
inline constexpr std::string_view TotalLoginCount = "total_login_count";
// Read and written as a 64-bit number, unlike the counters around it.
inline constexpr std::string_view LastLoginTime = "last_login_time";
inline constexpr std::string_view SeriesLoginCount = "series_login_count";
inline constexpr std::string_view FirstLoginReported = "FirstLoginReported";
inline constexpr std::string_view PlayClassicGameCount = "PlayClassicGameCount";
inline constexpr std::string_view BestScore = "BestScore";
inline constexpr std::string_view LowGradeCount = "LowGradeCount";
inline constexpr std::string_view LowGradeScore = "LowGradeScore";
inline constexpr std::string_view IsMuteSound = "IsMuteSound";
inline constexpr std::string_view IsMuteMusic = "IsMuteMusic";
inline constexpr std::string_view GuideStep = "GuideStep";
// Holds JSON text and has no rule in the settings check; its content is judged when the game is
// read.
inline constexpr std::string_view GameClassicSnapshot = "GameClassicSnapshot";
inline constexpr std::string_view IsAdventureUnlocked = "IsAdventureUnlocked";
inline constexpr std::string_view AdventureRedPointActive = "AdventureRedPointActive";

// Keys made of a prefix and an adventure id or a mode name.
inline constexpr std::string_view AdventureHighestLevelPrefix = "AdventureHighestLevel_";
inline constexpr std::string_view AdventureLatestLevelProgressShowPrefix =
    "AdventureLatestLevelProgressShow_";
inline constexpr std::string_view AdventureRewardedShowedPrefix = "AdventureRewardedShowed_";
// Followed by a mode's name, not an adventure id.
inline constexpr std::string_view GameTimesPrefix = "GameTimes_";

}  // namespace Velmora::scripts::FrameworkComponents::AccountKeys
