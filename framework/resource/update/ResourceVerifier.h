#pragma once

#include <filesystem>
#include <vector>

#include "framework/resource/update/VersionList.h"

namespace GameFramework {

enum class StaleReason { Missing, WrongLength, WrongHash };

struct StaleFile {
    VersionListEntry Entry;
    StaleReason Reason = StaleReason::Missing;

    bool operator==(const StaleFile&) const = default;
};

// The listed files the read-write folder does not hold as listed (absent or not a regular
// file, another length, another CRC-32), in list order: the ones the update must fetch.
// Hashes are computed only for files of the right length.
std::vector<StaleFile> FindStaleFiles(const VersionList& list,
                                      const std::filesystem::path& readWriteFolder);

}  // namespace GameFramework
