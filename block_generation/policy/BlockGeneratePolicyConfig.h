#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::scripts::BlockGenerate {

// The tuning both Classic policies share. Remote configuration gives it as a JSON object whose
// keys are the member names; members absent from the text keep the record's defaults.
struct BlockGeneratePolicyConfig {
    // Two whole numbers of seconds, lower bound first; an interval is drawn from the lower bound
    // (included) to the upper (excluded). A range given the other way round draws between the
    // two all the same.
    using TimeRange = std::array<int, 2>;

    // The score a first game is measured against.
    int CompareScore = 1440;
    TimeRange DeathTimeRange{240, 360};
    // Larger bound first, as the game has always shipped it.
    TimeRange HardTimeRange{1280, 180};
    // From this score on the normal offer is the weighted random triple.
    int RandomAlgoScore = 3000;

    friend bool operator==(const BlockGeneratePolicyConfig&,
                           const BlockGeneratePolicyConfig&) = default;

    // The remote text of a game way: "block_generate_script_" followed by the way when the way
    // is above 0 and that key holds text, "block_generate_script" otherwise; nothing when both
    // are empty or the text does not read as a T.
    template <std::derived_from<BlockGeneratePolicyConfig> T>
    static std::optional<T> LoadConfig(int gameWay);

    // A T made with its constructor, then the JSON object's members laid over it. Nothing (and a
    // warning) when the text is not a JSON object or a member has the wrong type: a number that
    // is not a whole number an int holds, or a range that is not an array of such numbers. A
    // range with fewer than two entries (or null) keeps its default; entries past the second
    // are not read. Keys that name no member are ignored.
    template <std::derived_from<BlockGeneratePolicyConfig> T>
    static std::optional<T> ParseConfig(std::string_view config);

    // The text LoadConfig reads for a game way (empty when there is none).
    static std::string LoadConfigText(int gameWay);
};

// The default policy's tuning: its own time ranges and the score and placement conditions of
// the death and hard offers.
struct BlockGeneratePolicyConfig4119 : BlockGeneratePolicyConfig {
    BlockGeneratePolicyConfig4119() {
        HardTimeRange = {180, 240};
        DeathTimeRange = {480, 600};
    }

    // Placements needed before a hard offer; 0 or less: no such condition.
    int HardPlaceCount = 10;
    // Placements needed before a death offer; 0 or less: no such condition.
    int DeathPlaceCount = 15;
    // Score needed before a hard offer.
    int HardMinScore = 1000;
    // Score needed before a death offer.
    int DeathMinScore = 1000;

    friend bool operator==(const BlockGeneratePolicyConfig4119&,
                           const BlockGeneratePolicyConfig4119&) = default;
};

// The alternative policy's tuning: the shared members only. A remote text is laid over the
// shared defaults; DefaultConfig() applies only when there is no usable text.
struct BlockGenerateScriptConfig31010 : BlockGeneratePolicyConfig {
    // CompareScore 1440, DeathTimeRange {0, 240}, HardTimeRange {120, 180}, RandomAlgoScore 3000.
    static const BlockGenerateScriptConfig31010& DefaultConfig();

    friend bool operator==(const BlockGenerateScriptConfig31010&,
                           const BlockGenerateScriptConfig31010&) = default;
};

// Lays the members of a JSON object text over a record; false (the record then half-written)
// when the text does not read. One overload per record that adds members of its own.
bool ReadConfigMembers(std::string_view text, BlockGeneratePolicyConfig& config);
bool ReadConfigMembers(std::string_view text, BlockGeneratePolicyConfig4119& config);

template <std::derived_from<BlockGeneratePolicyConfig> T>
std::optional<T> BlockGeneratePolicyConfig::ParseConfig(std::string_view config) {
    T parsed{};
    if (!ReadConfigMembers(config, parsed)) return std::nullopt;
    return parsed;
}

template <std::derived_from<BlockGeneratePolicyConfig> T>
std::optional<T> BlockGeneratePolicyConfig::LoadConfig(int gameWay) {
    const std::string text = LoadConfigText(gameWay);
    if (text.empty()) return std::nullopt;
    return ParseConfig<T>(text);
}

}  // namespace Velmora::scripts::BlockGenerate
