#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/resource/update/VersionList.h"

namespace GameFramework {

// The version record the start-up fetches from the server before touching resources.
struct VersionInfo {
    bool ForceUpdateGame = false;   // the installed app is too old: the store must update it
    std::string LatestGameVersion;  // shown to the player when ForceUpdateGame is set
    int InternalResourceVersion = 0;
    std::string UpdatePrefixUri;  // http(s) address the listed files are fetched under
    std::uint64_t VersionListLength = 0;
    std::uint32_t VersionListHashCode = 0;
    std::uint64_t VersionListCompressedLength = 0;
    std::uint32_t VersionListCompressedHashCode = 0;

    bool operator==(const VersionInfo&) const = default;
};

struct VersionInfoParse {
    std::optional<VersionInfo> Info;
    std::string Error;  // why the body was refused; empty when Info is set
};

// Reads the record from a JSON object with the member names above (all eight required, of
// their JSON types; hashes as unsigned 32-bit numbers). Anything else is refused with the
// reason, so a captive portal's page or a half body never reaches the update steps.
VersionInfoParse ParseVersionInfo(std::string_view body);

// What the record says the list itself must be, for ParseVersionList.
VersionListExpectation ExpectedList(const VersionInfo& info);

// True when the local list is missing or belongs to another internal resource version than
// the server's: the new list has to be fetched before verifying files.
bool IsVersionListOutOfDate(const VersionInfo& info, const std::optional<VersionList>& local);

}  // namespace GameFramework
