/*
 * Fills numbered placeholders in a text and looks texts up by key, without throwing on a malformed
 * pattern. LocalizedString fetches the raw text and passes it through FormatTolerant only when
 * there are arguments; without them, doubled braces stay doubled.
 */
#include "app_shell/localization/TolerantFormat.h"

#include <charconv>

namespace REDivu::GFExtend {

std::string FormatTolerant(std::string_view pattern, std::span<const std::string> args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Tested before placeholders, so "{{0}}" comes out as "{0}" and takes no argument.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const std::size_t close = pattern.find('}', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view inner = pattern.substr(i + 1, close - i - 1);
                std::size_t index = 0;
                const auto [end, ec] =
                    std::from_chars(inner.data(), inner.data() + inner.size(), index);
                // The whole of the inner text must be one index in range. With the single argument
                // "3", "{0} of {1}" gives "3 of {1}"; "{}" and "{0:D2}" fail the test, and only
                // their "{" is copied here, the rest following character by character.
                if (ec == std::errc{} && end == inner.data() + inner.size() && !inner.empty() &&
                    index < args.size()) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

std::string LocalizedString(const GameFramework::LocalizationDictionary& dictionary,
                            std::string_view key, std::span<const std::string> args) {
    if (!dictionary.HasRawString(key)) return std::string(key);
    const std::string raw = dictionary.GetRawString(key);
    return args.empty() ? raw : FormatTolerant(raw, args);
}

}  // namespace REDivu::GFExtend
