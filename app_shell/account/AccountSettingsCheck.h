#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::scripts::FrameworkComponents {

// Judges a settings file by the values the account reads from it: counters, the best score and
// levels must be whole numbers from 0 to PlayLimits::MaxCount, flags 0 or 1, the sound switches
// booleans and the last login a non-negative Unix time. Says what is wrong with the first value
// that fails, or nothing when all pass. Keys it does not know are not judged; saved games are
// checked when they are read.
std::optional<std::string> CheckAccountSettings(const nlohmann::json& values);

// `value` brought within the range CheckAccountSettings accepts for `key`, so the account never
// writes a file it would refuse to read; unchanged for keys it does not judge.
std::int32_t ClampAccountInt(std::string_view key, std::int32_t value);

}  // namespace Velmora::scripts::FrameworkComponents
