#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Velmora::scripts::Constant {

// Sound kinds, by their stored numbers: the Audio table names them (by name or number), the
// generated sound files are named after them, and the remote sound switch keys on the names,
// so numbers and spellings are part of the shipped data.
enum class SoundType : std::int32_t {
    None = 0,
    Click = 1,
    CloseWindow = 2,
    PickBlock = 3,    // a group is picked up
    PlaceBlock = 4,   // a group is placed
    PlaceCancel = 5,  // a group goes back to its slot
    BlockBreak = 6,   // lines break (played by the clear presentation)
    GotTreasure = 7,
    Combo = 8,  // every combo above the numbered ones
    Combo2 = 9,
    Combo3 = 10,
    Combo4 = 11,
    Combo5 = 12,
    Combo6 = 13,
    Combo7 = 14,
    Combo8 = 15,
    Combo9 = 16,
    Combo10 = 17,
    Combo11 = 18,
    GameRevival = 19,
    CountDown = 20,
    Good = 21,
    Great = 22,
    Excellent = 23,
    Prefect = 24,  // the Perfect praise; the data has always spelled it this way
    Unbelievable = 25,
    GameStart = 26,  // a game has finished its initialisation
    GameOver = 27,   // the game-over sequence begins
    GameFail = 28,
    GameWin = 29,
    RollScore = 30,
    BgMusic = 31,
    NewRecord = 32,
    Fireworks = 33,
    TreasureAppear = 34,
};

inline constexpr std::array<std::string_view, 35> kSoundTypeNames = {
    "None",       "Click",        "CloseWindow", "PickBlock", "PlaceBlock",     "PlaceCancel",
    "BlockBreak", "GotTreasure",  "Combo",       "Combo2",    "Combo3",         "Combo4",
    "Combo5",     "Combo6",       "Combo7",      "Combo8",    "Combo9",         "Combo10",
    "Combo11",    "GameRevival",  "CountDown",   "Good",      "Great",          "Excellent",
    "Prefect",    "Unbelievable", "GameStart",   "GameOver",  "GameFail",       "GameWin",
    "RollScore",  "BgMusic",      "NewRecord",   "Fireworks", "TreasureAppear",
};

inline constexpr int kSoundTypeCount = static_cast<int>(kSoundTypeNames.size());

// True for the numbers the enum names.
constexpr bool IsDefinedSoundType(std::int32_t value) {
    return value >= 0 && value < kSoundTypeCount;
}

// The kind's name; empty for a value outside the enum.
constexpr std::string_view ToString(SoundType type) {
    const auto index = static_cast<std::int32_t>(type);
    return IsDefinedSoundType(index) ? kSoundTypeNames[static_cast<std::size_t>(index)]
                                     : std::string_view{};
}

namespace detail {

constexpr char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

}  // namespace detail

// By exact (case-sensitive) name; empty when no kind has it.
constexpr std::optional<SoundType> SoundTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kSoundTypeNames.size(); ++i)
        if (kSoundTypeNames[i] == name) return static_cast<SoundType>(i);
    return std::nullopt;
}

// By name in any letter case ("click" is Click), as the Audio table and the remote sound
// switch write them; empty when no kind has it.
constexpr std::optional<SoundType> SoundTypeFromNameIgnoreCase(std::string_view name) {
    for (std::size_t i = 0; i < kSoundTypeNames.size(); ++i)
        if (detail::EqualsIgnoreAsciiCase(kSoundTypeNames[i], name))
            return static_cast<SoundType>(i);
    return std::nullopt;
}

}  // namespace Velmora::scripts::Constant

namespace Velmora::scripts::GameLogic {
using Constant::SoundType;
}  // namespace Velmora::scripts::GameLogic
