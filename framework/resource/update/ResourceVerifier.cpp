/*
 * Compares each listed file with what is on disk and collects those that differ, running the cheap
 * checks before the costly hash. Each entry yields at most one result, with the first reason that
 * applies.
 */
#include "framework/resource/update/ResourceVerifier.h"

#include "framework/resource/AssetPath.h"
#include "framework/resource/update/Crc32.h"

namespace GameFramework {

std::vector<StaleFile> FindStaleFiles(const VersionList& list,
                                      const std::filesystem::path& readWriteFolder) {
    std::vector<StaleFile> stale;
    for (const auto& entry : list.Files) {
        // Parsed lists hold only safe names; a hand-made list is held to the same rule.
        const auto path = MapRelativePath(entry.Name, readWriteFolder);
        // The error_code overloads report a failed lookup here instead of throwing, so one
        // unreadable path marks its own entry stale and the loop goes on.
        std::error_code error;
        if (!path || !std::filesystem::is_regular_file(*path, error)) {
            stale.push_back({entry, StaleReason::Missing});
            continue;
        }
        const auto size = std::filesystem::file_size(*path, error);
        if (error || size != entry.Length) {
            stale.push_back({entry, error ? StaleReason::Missing : StaleReason::WrongLength});
            continue;
        }
        const auto digest = DigestFile(*path);
        // A file that exists but cannot be read counts as Missing, since its content cannot be
        // confirmed.
        if (!digest) {
            stale.push_back({entry, StaleReason::Missing});
        } else if (digest->Length != entry.Length) {
            // The length is compared again because the file may have changed between the size
            // query and the read.
            stale.push_back({entry, StaleReason::WrongLength});
        } else if (digest->Hash != entry.Hash) {
            stale.push_back({entry, StaleReason::WrongHash});
        }
    }
    return stale;
}

}  // namespace GameFramework
