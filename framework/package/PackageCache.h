#pragma once

#include "framework/package/PackageManifest.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace GameFramework {

// The files of one package kept in the player's folder, and the manifest they belong to. A
// file counts as cached only when its length and CRC-32 match its manifest entry; one that does
// not (a damaged disk, a write cut short, an older version) is removed and so fetched again. A
// download lands under a staging name first and takes the file's name only once it has passed
// the same check, so the cache never holds a file under its name that was not checked.
//
// Main thread only.
class PackageCache {
  public:
    explicit PackageCache(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }
    // Where the file lives once cached; none for a name that would leave the cache (the
    // manifest reader refuses such names already; this is the second lock on the door).
    std::optional<std::filesystem::path> FilePath(const PackageFile& file) const;
    // The staging name of one download of the file, relative to Root(); `ticket` tells apart
    // two downloaders fetching the same file at once.
    static std::string StagingName(const PackageFile& file, std::uint64_t ticket);

    bool IsCached(const PackageFile& file);
    // Checks the downloaded staging file: on a match it takes the file's name and true; else
    // it is removed, `error` says why, and false.
    bool Accept(const PackageFile& file, std::uint64_t ticket, std::string& error);

    // Downloads a killed run left half way (staging files and their partial pieces) go.
    void RemoveLeftoverDownloads();

    // Every cached file goes; the manifest stays (it names what to fetch again).
    void ClearAllFiles();

    std::optional<PackageManifest> LoadManifest() const;
    bool SaveManifest(const PackageManifest& manifest) const;

  private:
    std::filesystem::path FilesFolder() const { return root_ / "Files"; }

    std::filesystem::path root_;
    // Files checked in this run, by name, with the hash they matched.
    std::map<std::string, std::string, std::less<>> verified_;
};

}  // namespace GameFramework
