#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ZQ {

// How much of an options string is read. Real ones hold a handful of items; past these limits
// the text is damaged or hostile, and reading it must not cost more than a glance.
inline constexpr std::size_t kMaxOptionsTextBytes = 64u * 1024u;
inline constexpr std::size_t kMaxOptionItems = 4096;

// The options of one options string ("name=value;name=value"), in the order their names first
// appear. The order matters: provider lists are built in it. Names are indexed, so reading and
// setting take the same time however many options there are.
class OptionsMap {
  public:
    using Item = std::pair<std::string, std::string>;

    // Items are split at ";", each at its first "=" (the value may hold more "="). Items without
    // "=" or with an empty name are skipped; a repeated name keeps its first position and takes the
    // later value. Nothing is trimmed. A text longer than kMaxOptionsTextBytes gives no options,
    // and items past the first kMaxOptionItems are ignored; both are logged.
    static OptionsMap Parse(std::string_view text);

    // A later value of a known name replaces the earlier one in place.
    void Set(std::string name, std::string value);
    std::optional<std::string> Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name).has_value(); }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const OptionsMap& other) const { return items_ == other.items_; }

  private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };

    std::vector<Item> items_;
    // Where each name sits in items_.
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> index_;
};

// The raw items of an options string, repeats included, keeping only items that split at "=" into
// exactly two parts (either may be empty). Bounded like OptionsMap::Parse.
std::vector<OptionsMap::Item> ParseOptionPairs(std::string_view text);

// A configuration value made safe for the log: in an options string the value of every option
// whose name mentions a key ("app_key", ...) is hidden. Application and network keys must never
// reach the log.
std::string RedactForLog(std::string_view value);

}  // namespace ZQ
