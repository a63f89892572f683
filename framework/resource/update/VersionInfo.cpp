/*
 * Turns the server's version record into a VersionInfo, or into a reason for refusing it. Read
 * pulls out the members one by one through small helpers that throw InfoError at the first
 * problem, and ParseVersionInfo turns that into error text. The two functions at the end derive
 * from a parsed record what the list must match and whether a local list is still current.
 */
#include "framework/resource/update/VersionInfo.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace GameFramework {

namespace {

using nlohmann::json;

struct InfoError {
    std::string Message;
};

// The result refers into the given object, so it is valid only while that document lives.
const json& Member(const json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) throw InfoError{std::string("missing \"") + key + "\""};
    return *it;
}

// The parser stores non-negative whole numbers as unsigned, so -1, 7.0 and "7" all fail the type
// test. The limit is tested at 64 bits, before callers narrow the value: 4294967296 is refused as
// a hash rather than becoming 0.
std::uint64_t Count(const json& object, const char* key, std::uint64_t max) {
    const auto& value = Member(object, key);
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > max)
        throw InfoError{std::string("\"") + key + "\" must be a non-negative integer up to " +
                        std::to_string(max)};
    return value.get<std::uint64_t>();
}

std::string Text(const json& object, const char* key) {
    const auto& value = Member(object, key);
    if (!value.is_string()) throw InfoError{std::string("\"") + key + "\" must be a string"};
    return value.get<std::string>();
}

VersionInfo Read(std::string_view body) {
    // With exceptions turned off, a syntax error gives a discarded value, so it can be reported
    // like the other refusals.
    const json document = json::parse(body, nullptr, false);
    if (document.is_discarded()) throw InfoError{"not valid JSON"};
    if (!document.is_object()) throw InfoError{"not a JSON object"};
    VersionInfo info;
    const auto& force = Member(document, "ForceUpdateGame");
    if (!force.is_boolean()) throw InfoError{"\"ForceUpdateGame\" must be true or false"};
    info.ForceUpdateGame = force.get<bool>();
    info.LatestGameVersion = Text(document, "LatestGameVersion");
    info.InternalResourceVersion =
        static_cast<int>(Count(document, "InternalResourceVersion",
                               static_cast<std::uint64_t>(std::numeric_limits<int>::max())));
    info.UpdatePrefixUri = Text(document, "UpdatePrefixUri");
    constexpr auto kHashMax = std::numeric_limits<std::uint32_t>::max();
    constexpr auto kLengthMax = std::numeric_limits<std::uint64_t>::max();
    info.VersionListLength = Count(document, "VersionListLength", kLengthMax);
    info.VersionListHashCode =
        static_cast<std::uint32_t>(Count(document, "VersionListHashCode", kHashMax));
    info.VersionListCompressedLength = Count(document, "VersionListCompressedLength", kLengthMax);
    info.VersionListCompressedHashCode =
        static_cast<std::uint32_t>(Count(document, "VersionListCompressedHashCode", kHashMax));
    return info;
}

}  // namespace

VersionInfoParse ParseVersionInfo(std::string_view body) {
    try {
        return {Read(body), {}};
    } catch (const InfoError& error) {
        return {std::nullopt, "version record refused: " + error.Message};
    }
}

// These are the figures for the unpacked list; the compressed pair describes the download and is
// compared separately.
VersionListExpectation ExpectedList(const VersionInfo& info) {
    return {info.VersionListLength, info.VersionListHashCode};
}

// Any difference counts, so a local list with a higher version than the server's is out of date
// too.
bool IsVersionListOutOfDate(const VersionInfo& info, const std::optional<VersionList>& local) {
    return !local || local->InternalResourceVersion != info.InternalResourceVersion;
}

}  // namespace GameFramework
