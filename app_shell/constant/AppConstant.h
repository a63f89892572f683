#pragma once

#include <cstdint>
#include <string_view>

// The application's fixed values.
namespace Velmora::scripts::Constant::AppConstant {

inline constexpr std::string_view InternalGameVersion = "1.0.6";
inline constexpr std::string_view CheckVersionUri = "/app/version_{0}.json";
// Music starts muted on a fresh install.
inline constexpr bool BackgroundMusicOnDefault = false;

// How many Classic games open Adventure: the remote number "adventure_unlock_game_times"
// truncated toward zero (at most the largest int); 1 when it is absent, not above 0 or not a
// number.
std::int32_t GetAdventureUnlockGameTimes();

}  // namespace Velmora::scripts::Constant::AppConstant
