/*
 * Holds one table of rules that serves both directions: CheckAccountSettings judges loaded values
 * by it, and ClampAccountInt fits ints to it before they are stored. Both look a key up through
 * RuleFor, so a range has to change in Fault and in the clamp together, or the account could write
 * a value that the check rejects.
 */
#include "app_shell/account/AccountSettingsCheck.h"

#include "app_shell/account/AccountKeys.h"
#include "game_rules/PlayLimits.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

namespace Velmora::scripts::FrameworkComponents {

namespace {

using nlohmann::json;
namespace Keys = AccountKeys;

// Count and Flag are ints and can be clamped; Switch is a JSON boolean, and UnixTime can exceed 32
// bits.
enum class Kind { Count, Flag, Switch, UnixTime };

struct Rule {
    std::string_view key;
    Kind kind;
    // When true, `key` is only the beginning of the real key: "GameTimes_" covers the counter of
    // every mode.
    bool isPrefix = false;
};

// A new account key needs a row here, otherwise it is neither checked on load nor clamped on
// write.
constexpr std::array kRules{
    Rule{Keys::LoginCount, Kind::Count},
    Rule{Keys::TotalLoginCount, Kind::Count},
    Rule{Keys::SeriesLoginCount, Kind::Count},
    Rule{Keys::PlayClassicGameCount, Kind::Count},
    Rule{Keys::BestScore, Kind::Count},
    Rule{Keys::LowGradeCount, Kind::Count},
    Rule{Keys::LowGradeScore, Kind::Count},
    Rule{Keys::GuideStep, Kind::Count},
    Rule{Keys::LastLoginTime, Kind::UnixTime},
    Rule{Keys::FirstLoginReported, Kind::Flag},
    Rule{Keys::IsAdventureUnlocked, Kind::Flag},
    Rule{Keys::AdventureRedPointActive, Kind::Flag},
    Rule{Keys::IsMuteSound, Kind::Switch},
    Rule{Keys::IsMuteMusic, Kind::Switch},
    Rule{Keys::AdventureHighestLevelPrefix, Kind::Count, true},
    Rule{Keys::AdventureLatestLevelProgressShowPrefix, Kind::Count, true},
    Rule{Keys::GameTimesPrefix, Kind::Count, true},
    Rule{Keys::AdventureRewardedShowedPrefix, Kind::Flag, true},
};

// The first match wins. No key in the table begins with one of the prefixes, so the order of the
// rows does not matter.
const Rule* RuleFor(std::string_view key) {
    for (const Rule& rule : kRules) {
        if (rule.isPrefix ? key.starts_with(rule.key) : key == rule.key) return &rule;
    }
    return nullptr;
}

bool IsWholeIn(const json& value, std::int64_t low, std::int64_t high) {
    // Unsigned values come first because is_number_integer() is true for them as well, and reading
    // 18446744073709551615 as int64 would turn it into -1. This branch does not compare `low`,
    // which works because every caller passes 0.
    if (value.is_number_unsigned())
        return high >= 0 && value.get<std::uint64_t>() <= static_cast<std::uint64_t>(high);
    // Rejects floating-point numbers too, so 3.0 does not pass as a whole number.
    if (!value.is_number_integer()) return false;
    const std::int64_t v = value.get<std::int64_t>();
    return v >= low && v <= high;
}

// What the value should have been, or nothing when it is fine.
std::optional<std::string_view> Fault(const json& value, Kind kind) {
    switch (kind) {
        case Kind::Count:
            if (IsWholeIn(value, 0, GameLogic::PlayLimits::MaxCount)) return std::nullopt;
            // The limit is written out as digits, so this text has to follow PlayLimits::MaxCount
            // if that changes.
            return "a whole number from 0 to 999999999";
        case Kind::Flag:
            if (IsWholeIn(value, 0, 1)) return std::nullopt;
            return "0 or 1";
        case Kind::Switch:
            if (value.is_boolean()) return std::nullopt;
            return "true or false";
        case Kind::UnixTime:
            if (IsWholeIn(value, 0, std::numeric_limits<std::int64_t>::max())) return std::nullopt;
            return "a non-negative whole number of seconds";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckAccountSettings(const json& values) {
    if (!values.is_object()) return std::string("the settings are not an object");
    for (const auto& [key, value] : values.items()) {
        const Rule* rule = RuleFor(key);
        if (rule == nullptr) continue;
        if (const std::optional<std::string_view> wanted = Fault(value, rule->kind)) {
            // The replace handler keeps dump() from throwing on text that is not valid UTF-8.
            // Arrays and objects are named by type only, which keeps the message short. A best
            // score of -5 reads "BestScore is -5, not a whole number from 0 to 999999999".
            const std::string found =
                value.is_primitive() ? value.dump(-1, ' ', false, json::error_handler_t::replace)
                                     : std::string(value.type_name());
            return fmt::format("{0} is {1}, not {2}", key, found, *wanted);
        }
    }
    return std::nullopt;
}

// For a counter -5 becomes 0, and for a flag 7 becomes 1.
std::int32_t ClampAccountInt(std::string_view key, std::int32_t value) {
    const Rule* rule = RuleFor(key);
    if (rule == nullptr) return value;
    switch (rule->kind) {
        case Kind::Count:
            return std::clamp(value, 0, GameLogic::PlayLimits::MaxCount);
        case Kind::Flag:
            return std::clamp(value, 0, 1);
        // These are not stored through the int setters: switches are written as booleans and the
        // login time as 64 bits, with its lower bound applied in Init.
        case Kind::Switch:
        case Kind::UnixTime:
            break;
    }
    return value;
}

}  // namespace Velmora::scripts::FrameworkComponents
