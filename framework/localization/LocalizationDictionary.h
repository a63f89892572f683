#pragma once

#include <fmt/args.h>
#include <fmt/format.h>

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace GameFramework {

// The game's texts by key. A dictionary text is one entry a line, "key<TAB>value"; empty
// lines and lines starting with '#' are skipped; in a value "\n" stands for a line break and
// "\t" for a tab. Values are templates with "{0}", "{1}"... for their arguments.
class LocalizationDictionary {
  public:
    // Adds every entry of the text (a later entry of a key replaces an earlier one). Returns
    // false, adding nothing, when a line has no tab or an empty key; the line is logged.
    bool ParseData(std::string_view text);

    // "<NoKey>key" for a key that is missing; "<Error>key,template" when the arguments do not
    // fit the template.
    std::string GetString(std::string_view key) const;
    template <class... Args>
    std::string GetString(std::string_view key, const Args&... args) const {
        const std::string* raw = Find(key);
        if (raw == nullptr) return MissingKey(key);
        try {
            return fmt::format(fmt::runtime(*raw), args...);
        } catch (const fmt::format_error&) {
            return FormatError(key, *raw);
        }
    }
    // For arguments known only at run time (texts set on a view).
    std::string GetStringWithArguments(std::string_view key,
                                       std::span<const std::string> args) const;

    bool HasRawString(std::string_view key) const { return Find(key) != nullptr; }
    // The template itself; empty for a missing key.
    std::string GetRawString(std::string_view key) const;
    bool AddRawString(std::string key, std::string value);
    bool RemoveRawString(std::string_view key);
    void RemoveAllRawStrings() { strings_.clear(); }
    std::size_t DictionaryCount() const { return strings_.size(); }

  private:
    const std::string* Find(std::string_view key) const;
    static std::string MissingKey(std::string_view key);
    static std::string FormatError(std::string_view key, std::string_view raw);

    std::map<std::string, std::string, std::less<>> strings_;
};

}  // namespace GameFramework
