#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ZQ {

// The options of one options string ("name=value;name=value"), in the order their names first
// appear. The order matters: provider lists are built in it.
class OptionsMap {
  public:
    using Item = std::pair<std::string, std::string>;

    // Items are split at ";", each at its first "=" (the value may hold more "="). Items without
    // "=" or with an empty name are skipped; a repeated name keeps its first position and takes the
    // later value. Nothing is trimmed.
    static OptionsMap Parse(std::string_view text);

    // A later value of a known name replaces the earlier one in place.
    void Set(std::string name, std::string value);
    std::optional<std::string> Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name).has_value(); }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const OptionsMap&) const = default;

  private:
    std::vector<Item> items_;
};

// The raw items of an options string, repeats included, keeping only items that split at "=" into
// exactly two parts (either may be empty).
std::vector<OptionsMap::Item> ParseOptionPairs(std::string_view text);

// A configuration value made safe for the log: in an options string the value of every option
// whose name mentions a key ("app_key", ...) is hidden. Application and network keys must never
// reach the log.
std::string RedactForLog(std::string_view value);

}  // namespace ZQ
