#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace REDivu::GFExtend {

// The languages the game's dictionaries may come in, by the number stored under "Language".
// The numbers are saved on players' devices: append, never renumber.
enum class Language : std::uint8_t {
    Unspecified = 0,
    English = 1,
    ChineseSimplified = 2,
    ChineseTraditional = 3,
    French = 4,
    German = 5,
    Italian = 6,
    Japanese = 7,
    Korean = 8,
    Portuguese = 9,
    Russian = 10,
    Spanish = 11,
};

inline constexpr int kLanguageCount = 12;

std::string_view ToString(Language language);
// A stored number that names no language gives none.
std::optional<Language> LanguageFromInt(int value);
// The language of a locale name as the system writes it ("fr_FR.UTF-8", "zh_TW", "C"):
// Unspecified when it names none of ours.
Language LanguageFromLocale(std::string_view locale);
// From LC_ALL, LC_MESSAGES, then LANG.
Language SystemLanguageFromEnvironment();

}  // namespace REDivu::GFExtend
