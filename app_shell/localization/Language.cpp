/*
 * Converts between language values, their names and stored numbers, and picks a language from a
 * locale name or the environment. The environment lookup hands the first variable that is set to
 * the locale parser.
 */
#include "app_shell/localization/Language.h"

#include <array>
#include <cstdlib>
#include <string>

namespace REDivu::GFExtend {

namespace {

// Indexed by the enum's number, so the order here must follow the enum.
constexpr std::array<std::string_view, kLanguageCount> kNames = {
    "Unspecified", "English",    "ChineseSimplified", "ChineseTraditional",
    "French",      "German",     "Italian",           "Japanese",
    "Korean",      "Portuguese", "Russian",           "Spanish"};

}  // namespace

std::string_view ToString(Language language) {
    const auto index = static_cast<std::size_t>(language);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<Language> LanguageFromInt(int value) {
    // Checked before the cast, because the enum is one byte wide and 256 would otherwise wrap to
    // 0, Unspecified.
    if (value < 0 || value >= kLanguageCount) return std::nullopt;
    return static_cast<Language>(value);
}

Language LanguageFromLocale(std::string_view locale) {
    std::string code;
    for (char c : locale.substr(0, locale.find_first_of("_.@-")))
        code += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    // For "zh_TW" the code is "zh" and the region starts at index 3, "TW". A bare "zh" is too
    // short, so its region is empty and it counts as simplified.
    const std::string_view region =
        locale.size() > code.size() + 1 ? locale.substr(code.size() + 1, 2) : std::string_view{};
    if (code == "en") return Language::English;
    if (code == "zh") {
        return region == "TW" || region == "HK" || region == "MO" ? Language::ChineseTraditional
                                                                  : Language::ChineseSimplified;
    }
    if (code == "fr") return Language::French;
    if (code == "de") return Language::German;
    if (code == "it") return Language::Italian;
    if (code == "ja") return Language::Japanese;
    if (code == "ko") return Language::Korean;
    if (code == "pt") return Language::Portuguese;
    if (code == "ru") return Language::Russian;
    if (code == "es") return Language::Spanish;
    return Language::Unspecified;
}

Language SystemLanguageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset. The first non-empty one decides even if it names no
        // known language: LC_ALL=C hides a French LANG.
        if (value != nullptr && *value != '\0') return LanguageFromLocale(value);
    }
    return Language::Unspecified;
}

}  // namespace REDivu::GFExtend
