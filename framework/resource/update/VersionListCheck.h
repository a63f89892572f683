#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/HttpClient.h"
#include "framework/resource/update/VersionInfo.h"
#include "framework/resource/update/VersionList.h"

namespace GameFramework {

// The name the server keeps the gzip-compressed version list under, below UpdatePrefixUri.
inline constexpr std::string_view RemoteVersionListName = "VersionList.json.gz";

// The local version list in the read-write folder (LocalVersionListName): nothing when there
// is none yet; Error set when it exists but is unreadable or refused, so the caller can fetch
// or unpack a fresh one.
VersionListParse LoadLocalVersionList(const std::filesystem::path& readWriteFolder);

// The start-up's fallback when the version record cannot be fetched: the local list, or,
// when there is none or it is refused, the packaged default list unpacked into the folder
// (UnpackPackagedVersionList) and read back. Error set when neither gives a list.
VersionListParse LoadOrUnpackLocalVersionList(const std::filesystem::path& packaged,
                                              const std::filesystem::path& readWriteFolder);

// Checks a downloaded compressed list against the version record: the compressed length and
// hash, then the unpacked length and hash, then the list itself, and that it is the record's
// internal resource version. The parsed list, or the reason it was refused.
VersionListParse CheckDownloadedVersionList(std::string_view compressed, const VersionInfo& info);

// Fetches the record's version list from UpdatePrefixUri + RemoteVersionListName and, once
// CheckDownloadedVersionList accepts it, stores it as the local list (temporary file and
// rename). `done` runs from the client's queue with the list or why it was refused; the local
// list is untouched on failure. A prefix that is not an http(s) address is refused by the
// client (InvalidUrl) and reported the same way.
engine::RequestId FetchVersionList(engine::HttpClient& http, const VersionInfo& info,
                                   std::filesystem::path readWriteFolder,
                                   std::function<void(VersionListParse)> done,
                                   engine::HttpOptions options = {});

}  // namespace GameFramework
