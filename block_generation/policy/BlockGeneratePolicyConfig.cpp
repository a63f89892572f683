/*
 * Reads policy tuning from remote JSON text and lays it over a record that already holds its
 * defaults. LoadConfigText picks the text, ParseObject checks that it is a JSON object, and
 * ReadInt and ReadRange copy single members through ToInt. An absent key counts as success and
 * leaves the default in place, while a wrong value logs a warning and stops the reading. Members
 * read before that point stay written, so a caller must drop the record when ReadConfigMembers
 * returns false, as ParseConfig does.
 */
#include "block_generation/policy/BlockGeneratePolicyConfig.h"

#include "ad_sdk/config/AdConfig.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Velmora::scripts::BlockGenerate {

namespace {

using nlohmann::json;

constexpr std::string_view GenericKey = "block_generate_script";
constexpr std::string_view WayKeyPrefix = "block_generate_script_";

void WarnParseFailed(std::string_view reason) {
    engine::Log::Warning("BlockGeneratePolicyConfig - ParseConfig failed:{0}", reason);
}

// A whole number an int holds. Remote texts come from many writers, so 500.0 is read as 500;
// a fraction, or a number beyond an int, is a wrong value rather than one to round or wrap.
std::optional<int> ToInt(const json& value) {
    constexpr auto Min = std::numeric_limits<int>::min();
    constexpr auto Max = std::numeric_limits<int>::max();
    // Must come before the integer test, which is also true for unsigned values: a huge unsigned
    // number read as int64 could wrap. With a 32-bit int, 3000000000 is refused here.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(Max)) return static_cast<int>(n);
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n >= Min && n <= Max) return static_cast<int>(n);
        return std::nullopt;
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // The range is checked before the cast, because casting a double outside the range of int
        // is undefined. 500.5 differs from its truncated value and is refused.
        if (std::isfinite(d) && d == std::trunc(d) && d >= Min && d <= Max) {
            return static_cast<int>(d);
        }
    }
    return std::nullopt;
}

bool ReadInt(const json& object, std::string_view key, int& member) {
    const auto it = object.find(key);
    if (it == object.end()) return true;
    // Unlike in ReadRange, null is a wrong value here and fails the whole text.
    if (const auto n = ToInt(*it)) {
        member = *n;
        return true;
    }
    WarnParseFailed(fmt::format("{0} is {1}, not a whole number an int holds", key, it->dump()));
    return false;
}

bool ReadRange(const json& object, std::string_view key,
               BlockGeneratePolicyConfig::TimeRange& member) {
    const auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_null() && !it->is_array()) {
        WarnParseFailed(fmt::format("{0} is {1}, not a list of two numbers", key, it->dump()));
        return false;
    }
    // The timers read two bounds; a shorter list would leave one of them undefined.
    if (it->is_null() || it->size() < 2) {
        engine::Log::Warning(
            "BlockGeneratePolicyConfig - {0} is {1}, not two bounds; [{2}, {3}] is kept", key,
            it->dump(), member[0], member[1]);
        return true;
    }
    // Filled aside and copied only when both entries are good, so a bad second entry cannot leave
    // a mixed range. [300, 400, 9] gives {300, 400}, [300] keeps the default, and [300, "x"]
    // fails.
    BlockGeneratePolicyConfig::TimeRange range{};
    for (std::size_t i = 0; i < range.size(); ++i) {
        const auto n = ToInt((*it)[i]);
        if (!n) {
            WarnParseFailed(fmt::format("{0} entry {1} is {2}, not a whole number an int holds",
                                        key, i, (*it)[i].dump()));
            return false;
        }
        range[i] = *n;
    }
    member = range;
    return true;
}

std::optional<json> ParseObject(std::string_view text) {
    // With exceptions off, broken text comes back as a discarded value, which has to be tested
    // before use.
    json parsed = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        WarnParseFailed("the text is not JSON");
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        WarnParseFailed(fmt::format("the text is a JSON {0}, not an object", parsed.type_name()));
        return std::nullopt;
    }
    return parsed;
}

bool ReadSharedMembers(const json& object, BlockGeneratePolicyConfig& config) {
    return ReadInt(object, "CompareScore", config.CompareScore) &&
           ReadRange(object, "DeathTimeRange", config.DeathTimeRange) &&
           ReadRange(object, "HardTimeRange", config.HardTimeRange) &&
           ReadInt(object, "RandomAlgoScore", config.RandomAlgoScore);
}

}  // namespace

std::string BlockGeneratePolicyConfig::LoadConfigText(int gameWay) {
    std::string text;
    if (gameWay > 0) {
        text = ZQ::AdConfig::StringValue(fmt::format("{0}{1}", WayKeyPrefix, gameWay), "");
    }
    // Only a missing text leads to the generic key. A way's own text that fails to parse does not,
    // since LoadConfig parses just the one text returned here.
    if (text.empty()) text = ZQ::AdConfig::StringValue(GenericKey, "");
    return text;
}

bool ReadConfigMembers(std::string_view text, BlockGeneratePolicyConfig& config) {
    const auto object = ParseObject(text);
    return object && ReadSharedMembers(*object, config);
}

// ParseConfig picks the overload by the record's static type; a record without one of its own
// binds to the base overload and gets the shared members only.
bool ReadConfigMembers(std::string_view text, BlockGeneratePolicyConfig4119& config) {
    const auto object = ParseObject(text);
    return object && ReadSharedMembers(*object, config) &&
           ReadInt(*object, "HardPlaceCount", config.HardPlaceCount) &&
           ReadInt(*object, "DeathPlaceCount", config.DeathPlaceCount) &&
           ReadInt(*object, "HardMinScore", config.HardMinScore) &&
           ReadInt(*object, "DeathMinScore", config.DeathMinScore);
}

const BlockGenerateScriptConfig31010& BlockGenerateScriptConfig31010::DefaultConfig() {
    // Built once on first use and shared afterwards, so the returned reference stays valid. A
    // freshly made record does not hold these values: a text without DeathTimeRange yields {240,
    // 360}, not {0, 240}.
    static const BlockGenerateScriptConfig31010 config = [] {
        BlockGenerateScriptConfig31010 c;
        c.CompareScore = 1440;
        c.DeathTimeRange = {0, 240};
        c.HardTimeRange = {120, 180};
        c.RandomAlgoScore = 3000;
        return c;
    }();
    return config;
}

}  // namespace Velmora::scripts::BlockGenerate
