/*
 * Splits table text into cells and parses cells into numbers, answering with an empty optional
 * unless the whole text is a number. Trim and SplitCells return views, so the text must outlive
 * their results, while SplitDataRow copies. ParseVector2 is built on ParseFloat and refuses
 * whatever that refuses.
 */
#include "framework/datatable/DataTableExtension.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace GameFramework::DataTableExtension {

namespace {

// A leading '+' is accepted like '-'; from_chars only knows the minus sign.
std::string_view NumberBody(std::string_view text) {
    text = TrimWhiteSpace(text);
    // "+5" becomes "5". "+-5" keeps its plus so that from_chars rejects it rather than reading -5,
    // and a lone "+" is rejected the same way.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

// The number the whole text holds, nothing when anything is left over.
template <typename T, typename... Format>
std::optional<T> ParseEntireText(std::string_view text, Format... format) {
    const auto body = NumberBody(text);
    if (body.empty()) return std::nullopt;
    T value{};
    const auto* end = body.data() + body.size();
    const auto [ptr, ec] = std::from_chars(body.data(), end, value, format...);
    // "12abc" parses as 12 but stops before the end, so it is refused; a number too large for T is
    // refused through ec.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::string_view Trim(std::string_view text, std::string_view characters) {
    const auto first = text.find_first_not_of(characters);
    // Text made up only of trimmed characters must leave here, since substr would throw on a start
    // of npos.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(characters);
    return text.substr(first, last - first + 1);
}

std::vector<std::string_view> SplitCells(std::string_view text) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    // One more cell than separators: empty text gives one empty cell, and two separators in a row
    // give an empty cell between them, so later columns keep their numbers.
    while (true) {
        const auto tab = text.find(DataSplitSeparator, start);
        if (tab == std::string_view::npos) {
            cells.push_back(text.substr(start));
            return cells;
        }
        cells.push_back(text.substr(start, tab - start));
        start = tab + 1;
    }
}

std::vector<std::string> SplitDataRow(std::string_view text) {
    std::vector<std::string> cells;
    for (const auto cell : SplitCells(text))
        cells.emplace_back(TrimWhiteSpace(cell));
    return cells;
}

std::optional<int> TryParseInt(std::string_view text) {
    return ParseEntireText<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = ParseEntireText<float>(text, std::chars_format::general);
    // "inf" and "nan" parse, but no table means them; a volume of NaN is a typo.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<std::array<float, 2>> ParseVector2(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto rest = text.substr(comma + 1);
    if (rest.find(',') != std::string_view::npos) return std::nullopt;
    // ParseFloat trims its text, so "1, 2" reads as 1 and 2, while "1," fails on its empty second
    // half.
    const auto x = ParseFloat(text.substr(0, comma));
    const auto y = ParseFloat(rest);
    if (!x || !y) return std::nullopt;
    return std::array<float, 2>{*x, *y};
}

}  // namespace GameFramework::DataTableExtension
