#pragma once

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace testsupport {

// A readable suffix for a parametrised case that stays the same from build to build: the
// letters and digits of the text, a minus sign before a digit as "Minus", every other run of
// characters one '_', at most 40 characters; "Empty" when nothing is left.
inline std::string ParamName(std::string_view text) {
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    std::string name;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (name.size() >= 40) break;
        if (c == '-' && i + 1 < text.size() && isDigit(text[i + 1])) {
            name += "Minus";
        } else if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            name += c;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name.empty() ? "Empty" : name;
}

// The same, led by the case's place in its table, for tables whose texts may read alike once
// reduced to letters and digits.
inline std::string ParamName(std::size_t index, std::string_view text) {
    return std::to_string(index) + "_" + ParamName(text);
}

}  // namespace testsupport
