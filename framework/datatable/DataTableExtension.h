#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Cell rules shared by every data table. Numbers are read the same way on every machine and
// in every locale: digits, an optional sign, '.' as the decimal point, nothing else.
namespace GameFramework::DataTableExtension {

inline constexpr char DataSplitSeparator = '\t';
inline constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
inline constexpr std::string_view DataTrimSeparators = "\"";

std::string_view Trim(std::string_view text, std::string_view characters);
inline std::string_view TrimWhiteSpace(std::string_view text) {
    return Trim(text, WhiteSpace);
}

// The cells of one row as written: split on TAB, untrimmed. Empty cells count, so a row of
// n TABs has n + 1 cells.
std::vector<std::string_view> SplitCells(std::string_view text);

// The cells of one row, each trimmed of white space.
std::vector<std::string> SplitDataRow(std::string_view text);

// The whole number the text holds (surrounding white space and a leading sign allowed), or
// nothing when it holds anything else or a number outside int.
std::optional<int> TryParseInt(std::string_view text);

// Table rule for integer cells: a cell that is not an integer reads as 0.
inline int ParseInt(std::string_view text) {
    return TryParseInt(text).value_or(0);
}

// A finite number in plain or exponent notation, or nothing when the text is not one. A float
// cell that is not a number fails its row, so there is no default here.
std::optional<float> ParseFloat(std::string_view text);

// "x,y": exactly two numbers separated by one comma; nothing otherwise.
std::optional<std::array<float, 2>> ParseVector2(std::string_view text);

}  // namespace GameFramework::DataTableExtension
