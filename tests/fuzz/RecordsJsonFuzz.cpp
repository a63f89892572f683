// libFuzzer target for the readers of saved games, level files, board maps and block groups.
//
// The first byte picks the reader (its value modulo 5: 'A' Classic snapshot, 'B' Adventure
// snapshot, 'C' level, 'D' board map, 'E' block group); the rest is the document. A document
// may be refused, but only with JsonConvertError; one that is read must survive the round trip:
// written, read again to the same content, and written again to the same text.

#include "game_rules/records/JsonConvertHelper.h"
#include "tests/game_rules/records/RecordComparison.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace recordstest;
namespace Json = Velmora::scripts::GameLogic::JsonConvertHelper;

[[noreturn]] void Broken(const char* what, const std::string& first, const std::string& second) {
    std::fprintf(stderr, "round trip broken: %s\nfirst:  %s\nsecond: %s\n", what, first.c_str(),
                 second.c_str());
    std::abort();
}

// read gives a record or none (std::optional or std::shared_ptr); same compares two records.
template <typename Read, typename Same>
void RoundTrip(std::string_view text, Read read, Same same) {
    decltype(read(text)) first;
    try {
        first = read(text);
    } catch (const JsonConvertError&) {
        return;
    }
    if (!first) return;
    const std::string written = Json::ToJson(*first);
    // Anything the writer gives must be readable again; an error here escapes as a crash.
    const auto second = read(written);
    if (!second) Broken("second read gave none", written, "");
    if (!same(*first, *second)) Broken("content changed", written, Json::ToJson(*second));
    const std::string rewritten = Json::ToJson(*second);
    if (rewritten != written) Broken("text changed", written, rewritten);
}

template <typename T>
void RoundTripRecord(std::string_view text) {
    RoundTrip(
        text, [](std::string_view t) { return Json::ToObject<T>(t); },
        [](const T& a, const T& b) { return SameRecord(a, b); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 5) {
        case 0:
            RoundTripRecord<ClassicGameSnapshotData>(text);
            break;
        case 1:
            RoundTripRecord<AdventureGameSnapshotData>(text);
            break;
        case 2:
            RoundTripRecord<AdventureGameLevelConfig>(text);
            break;
        case 3:
            RoundTrip(text, Json::ToBoardMap,
                      [](const auto& a, const auto& b) { return SameMap(&a, &b); });
            break;
        default:
            RoundTrip(text, Json::ToBlockGroupData,
                      [](const auto& a, const auto& b) { return SameGroup(&a, &b); });
            break;
    }
    return 0;
}
