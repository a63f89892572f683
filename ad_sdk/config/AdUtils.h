#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZQ {

// The one set of number rules of the configuration. Surrounding blanks are allowed, as is one
// leading sign; anything else around the number makes the text unreadable.
//   - integers are decimal and must fit an int;
//   - floating-point numbers must be finite: "nan", "inf" and values beyond a double are refused,
//     so no caller ever converts such a value to an integer.
// `text` without the blanks (spaces, tabs, line breaks) around it.
std::string_view TrimBlanks(std::string_view text);

// Every part of `text` between separators, empty ones included ("a;;b" gives three parts).
std::vector<std::string_view> SplitAt(std::string_view text, char separator);

// `text` with ASCII letters in lower case.
std::string ToLowerAscii(std::string_view text);

std::optional<int> ParseDecimalInt(std::string_view text);
std::optional<double> ParseFiniteDouble(std::string_view text);

struct AdUtils {
    // The number in `text`, or `defaultValue` when it does not read as one.
    static int ParserInt(std::string_view text, int defaultValue);
    static double ParserDouble(std::string_view text, double defaultValue);

    // 32 lower-case hexadecimal digits of the MD5 of the text's UTF-8 bytes: the cache name
    // of a downloaded address.
    static std::string Md5Sum(std::string_view text);
    static bool IsFileExists(const std::filesystem::path& path);
    // Only when it exists; never throws.
    static void DeleteFile(const std::filesystem::path& path);
    // The parts between commas; none for empty text.
    static std::vector<std::string> SplitStr(std::string_view text);
};

}  // namespace ZQ
