/*
 * Holds the checks that the record readers build on: parsing within size and depth limits, testing
 * a value's kind and range, and looking up members. A JsonPath follows the descent as a chain of
 * parent pointers and becomes text only when Fail throws, so a successful read formats no paths.
 * The Expect and Read functions take a value with its path, while the Member functions look a key
 * up first and leave the caller's default alone when it is missing.
 */
#include "game_rules/records/json/JsonReader.h"

#include "engine/io/BoundedJson.h"
#include "game_rules/PlayLimits.h"
#include "game_rules/records/JsonConvertError.h"
#include "game_rules/records/json/JsonLimits.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <vector>

namespace Velmora::scripts::GameLogic::JsonRead {

// Each path knows only its parent, so the walk runs from the failing value up to the root and the
// text is then built from the chain in reverse. All parents must still be alive at this point.
std::string JsonPath::Text() const {
    std::vector<const JsonPath*> chain;
    for (const JsonPath* p = this; p != nullptr; p = p->parent_)
        chain.push_back(p);
    std::string text = "$";
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const JsonPath& step = **it;
        // The root is already in the text as "$". It has neither key nor index, so without this
        // skip it would add a stray dot and give "$..Color".
        if (step.parent_ == nullptr) continue;
        if (step.index_ != kNoIndex) {
            text += fmt::format("[{0}]", step.index_);
        } else {
            text += '.';
            text += step.key_;
        }
    }
    return text;
}

void Fail(const JsonPath& at, std::string_view what) {
    throw JsonConvertError(fmt::format("read failed at {0}: {1}", at.Text(), what));
}

Json Parse(std::string_view text) {
    std::string why;
    std::optional<Json> parsed =
        engine::BoundedJson::Parse(text, {JsonLimits::MaxBytes, JsonLimits::MaxDepth}, why);
    // No path is given because there is no document yet to point into.
    if (!parsed) throw JsonConvertError(fmt::format("read failed: {0}", why));
    // The value inside the optional is not moved out by a plain return, which would copy the whole
    // document tree.
    return std::move(*parsed);
}

std::string_view KindName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        // The library keeps three number types, but error texts call them all "a number".
        // ReadInt32 therefore has its own message for numbers that are not 32-bit integers.
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        default:
            return "an unknown value";
    }
}

namespace {

[[noreturn]] void FailKind(const Json& value, const JsonPath& at, std::string_view wanted) {
    Fail(at, fmt::format("expected {0}, found {1}", wanted, KindName(value)));
}

std::int32_t ParseDecimalKey(const std::string& key, const JsonPath& at) {
    std::int32_t number = 0;
    const char* first = key.data();
    const char* last = key.data() + key.size();
    // from_chars takes a leading '-' but no '+' or white space, which is the decimal form.
    const auto [end, error] = std::from_chars(first, last, number);
    // from_chars stops at the first character it cannot use, so "12a" yields 12 with end short of
    // last and must be refused by that test. "2147483648" is refused through the error code. "07"
    // is accepted as 7, which is why ReadIntMap has to look for duplicates.
    if (key.empty() || error != std::errc{} || end != last) {
        Fail(at, fmt::format("key \"{0}\" is not a decimal 32-bit integer", key));
    }
    return number;
}

}  // namespace

// Returns the same reference it was given, so the check can sit inside an expression; the result
// lives as long as the caller's value.
const Json& ExpectObject(const Json& value, const JsonPath& at) {
    if (!value.is_object()) FailKind(value, at, "an object");
    return value;
}

const Json& ExpectArray(const Json& value, const JsonPath& at) {
    if (!value.is_array()) FailKind(value, at, "an array");
    return value;
}

std::int32_t ReadInt32(const Json& value, const JsonPath& at) {
    if (!value.is_number()) FailKind(value, at, "an integer");
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // The parser stores numbers without a minus sign as unsigned and negative ones as signed, so 5
    // is taken here and -5 below.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax)) {
        return static_cast<std::int32_t>(value.get<std::uint64_t>());
    }
    // is_number_integer is also true for unsigned values, so they are excluded explicitly.
    // Otherwise 18446744073709551615 would convert to -1 as a signed 64-bit number and pass the
    // range test.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const auto number = value.get<std::int64_t>();
        if (number >= kMin && number <= kMax) return static_cast<std::int32_t>(number);
    }
    // Fractions, exponents and numbers past 32 bits alike.
    Fail(at, fmt::format("{0} is not a 32-bit integer", value.dump()));
}

bool ReadBool(const Json& value, const JsonPath& at) {
    if (!value.is_boolean()) FailKind(value, at, "a boolean");
    return value.get<bool>();
}

TreasureCountMap ReadIntMap(const Json& value, const JsonPath& at) {
    TreasureCountMap map;
    for (const auto& [key, count] : ExpectObject(value, at).items()) {
        const JsonPath entryPath = at.Key(key);
        const std::int32_t id = ParseDecimalKey(key, entryPath);
        // The document's keys differ as text but may name the same number. Json walks keys in text
        // order, so with "07" and "7" the first is stored and the error points at "7".
        if (!map.emplace(id, ReadInt32(count, entryPath)).second) {
            Fail(entryPath, fmt::format("key {0} is given twice", id));
        }
    }
    return map;
}

// The pointer refers into the object and is valid only while that object lives unchanged. A value
// that is not an object also gives nullptr, so callers check the kind first.
const Json* FindMember(const Json& object, std::string_view key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

void ReadInt32Member(const Json& object, std::string_view key, std::int32_t& target,
                     const JsonPath& at) {
    if (const Json* value = FindMember(object, key)) target = ReadInt32(*value, at.Key(key));
}

void ReadBoolMember(const Json& object, std::string_view key, bool& target, const JsonPath& at) {
    if (const Json* value = FindMember(object, key)) target = ReadBool(*value, at.Key(key));
}

void ReadCountMember(const Json& object, std::string_view key, std::int32_t& target,
                     const JsonPath& at) {
    // Works on a copy, so target changes only after the limit check has passed; starting from
    // target keeps the default when the member is missing.
    std::int32_t count = target;
    ReadInt32Member(object, key, count, at);
    if (count > PlayLimits::MaxCount) {
        Fail(at.Key(key), fmt::format("{0} is more than {1}", count, PlayLimits::MaxCount));
    }
    target = count;
}

int ReadSideMember(const Json& object, std::string_view key, const JsonPath& at) {
    std::int32_t side = 0;
    ReadInt32Member(object, key, side, at);
    // The lower bound matters as much as the upper one: ReadColumns casts the sides to
    // std::size_t, where -1 would become a huge count. 0 and 64 pass, 65 is refused.
    if (side < 0 || side > JsonLimits::MaxBoardSide) {
        Fail(at.Key(key), fmt::format("{0} is outside 0 to {1}", side, JsonLimits::MaxBoardSide));
    }
    return side;
}

}  // namespace Velmora::scripts::GameLogic::JsonRead
