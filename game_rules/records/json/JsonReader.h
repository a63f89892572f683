#pragma once

#include "game_rules/records/GameSnapshotData.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Strict reading of stored documents: every value is checked for its kind and range before it
// is used, and the first fault ends the read with a JsonConvertError naming the member.
namespace Velmora::scripts::GameLogic::JsonRead {

using Json = nlohmann::json;

// Where a value sits in its document, for error texts ("$.BlockGroupDatas[1].Color"). A path
// refers to its parent, so it is built on the stack while descending and only turned into text
// when a read fails; never keep one beyond the call that made it.
class JsonPath {
  public:
    static JsonPath Root() { return JsonPath(); }
    JsonPath Key(std::string_view key) const { return JsonPath(this, key, kNoIndex); }
    JsonPath Index(std::size_t index) const { return JsonPath(this, {}, index); }
    std::string Text() const;

  private:
    static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);
    JsonPath() = default;
    JsonPath(const JsonPath* parent, std::string_view key, std::size_t index)
        : parent_(parent), key_(key), index_(index) {}

    const JsonPath* parent_ = nullptr;
    std::string_view key_;
    std::size_t index_ = kNoIndex;
};

[[noreturn]] void Fail(const JsonPath& at, std::string_view what);

// The whole text as one JSON value. Syntax errors and nesting deeper than JsonLimits::MaxDepth
// throw JsonConvertError.
Json Parse(std::string_view text);

// How error texts name a value's kind: "null", "a boolean", "a number", ...
std::string_view KindName(const Json& value);

const Json& ExpectObject(const Json& value, const JsonPath& at);
const Json& ExpectArray(const Json& value, const JsonPath& at);
// An integer that fits 32 bits; fractions, exponents and larger numbers are refused.
std::int32_t ReadInt32(const Json& value, const JsonPath& at);
bool ReadBool(const Json& value, const JsonPath& at);
// An object whose keys are decimal 32-bit integers and whose values are 32-bit integers. Two
// keys naming one number ("7" and "07") are refused.
TreasureCountMap ReadIntMap(const Json& value, const JsonPath& at);

// The member of an object, or nullptr when the object lacks it.
const Json* FindMember(const Json& object, std::string_view key);

// For members that keep their default when missing; null is not a number or a boolean.
void ReadInt32Member(const Json& object, std::string_view key, std::int32_t& target,
                     const JsonPath& at);
void ReadBoolMember(const Json& object, std::string_view key, bool& target, const JsonPath& at);

// A size member ("Width", "Height"): 0 when missing, else 0 to JsonLimits::MaxBoardSide.
// A member that counts something in play (score, combo, places, games): refused past
// PlayLimits::MaxCount, so play can go on adding to it without overflowing.
void ReadCountMember(const Json& object, std::string_view key, std::int32_t& target,
                     const JsonPath& at);
int ReadSideMember(const Json& object, std::string_view key, const JsonPath& at);

// A grid written as `width` column arrays of `height` values each. Calls
// readCell(x, y, value, pathOfValue) for every cell, x outer and y inner, after the grid's
// shape has been checked.
template <typename ReadCell>
void ReadColumns(const Json& value, int width, int height, const JsonPath& at,
                 ReadCell&& readCell) {
    const Json& columns = ExpectArray(value, at);
    if (columns.size() != static_cast<std::size_t>(width)) {
        Fail(at, "expected " + std::to_string(width) + " columns, found " +
                     std::to_string(columns.size()));
    }
    for (int x = 0; x < width; ++x) {
        const JsonPath columnPath = at.Index(static_cast<std::size_t>(x));
        const Json& column = ExpectArray(columns[static_cast<std::size_t>(x)], columnPath);
        if (column.size() != static_cast<std::size_t>(height)) {
            Fail(columnPath, "expected " + std::to_string(height) + " values, found " +
                                 std::to_string(column.size()));
        }
        for (int y = 0; y < height; ++y) {
            const Json& cell = column[static_cast<std::size_t>(y)];
            readCell(x, y, cell, columnPath.Index(static_cast<std::size_t>(y)));
        }
    }
}

}  // namespace Velmora::scripts::GameLogic::JsonRead
