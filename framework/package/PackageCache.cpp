/*
 * Decides whether a package's files on disk can be used, and moves finished downloads into place.
 * Existing files and staged downloads pass through the same size and hash check, and a pass is
 * remembered by name and hash so that later queries skip the disk. Downloads are staged inside the
 * cache folder, checked, then renamed. The manifest is saved beside that folder, so clearing the
 * files does not touch it.
 */
#include "framework/package/PackageCache.h"

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "framework/download/DownloadPath.h"
#include "framework/resource/update/Crc32.h"

#include <fmt/format.h>

#include <system_error>
#include <vector>

namespace GameFramework {

namespace {

constexpr const char* kManifestFile = "PackageManifest.json";

// Runs the cheap tests first: the whole file is read for its hash only when it exists and its
// length is right. On false, `error` holds the reason for the caller's message.
bool Matches(const std::filesystem::path& path, const PackageFile& file, std::string& error) {
    std::error_code code;
    if (!std::filesystem::is_regular_file(path, code)) {
        error = "missing";
        return false;
    }
    const auto size = std::filesystem::file_size(path, code);
    if (code || size != file.Size) {
        error = fmt::format("{0} bytes instead of {1}", code ? 0 : size, file.Size);
        return false;
    }
    const auto digest = DigestFile(path);
    if (!digest) {
        error = "unreadable";
        return false;
    }
    if (PackageHashText(digest->Hash) != file.Hash) {
        error = fmt::format("hash {0} instead of {1}", PackageHashText(digest->Hash), file.Hash);
        return false;
    }
    return true;
}

}  // namespace

PackageCache::PackageCache(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::filesystem::path> PackageCache::FilePath(const PackageFile& file) const {
    if (!IsSafePackageFileName(file.Name)) return std::nullopt;
    return ResolveDownloadPath(file.Name, FilesFolder());
}

// With ticket 7, "ui/a.bin" becomes "Files/ui/a.bin.7.download". RemoveLeftoverDownloads
// recognises staging files by this ending, so the two must change together.
std::string PackageCache::StagingName(const PackageFile& file, std::uint64_t ticket) {
    return fmt::format("Files/{0}.{1}.download", file.Name, ticket);
}

bool PackageCache::IsCached(const PackageFile& file) {
    // The hash is compared too, so a newer manifest that gives the same name another hash forces a
    // fresh check. A remembered file is not read again, even if it changes on disk during the run.
    if (const auto seen = verified_.find(file.Name);
        seen != verified_.end() && seen->second == file.Hash)
        return true;
    const auto path = FilePath(file);
    if (!path) return false;
    std::string error;
    if (Matches(*path, file, error)) {
        verified_[file.Name] = file.Hash;
        return true;
    }
    std::error_code code;
    if (std::filesystem::exists(*path, code)) {
        engine::Log::Warning("PackageCache - {0} fails its check ({1}); it is fetched again.",
                             file.Name, error);
        std::filesystem::remove(*path, code);
    }
    // Drops a result remembered for an earlier hash of this name.
    verified_.erase(file.Name);
    return false;
}

bool PackageCache::Accept(const PackageFile& file, std::uint64_t ticket, std::string& error) {
    const auto target = FilePath(file);
    // Resolved against the root, since the staging name already starts with "Files/"; FilePath
    // starts inside that folder instead.
    const auto staging = ResolveDownloadPath(StagingName(file, ticket), root_);
    if (!target || !staging) {
        error = "unsafe file name";
        return false;
    }
    std::error_code code;
    if (!Matches(*staging, file, error)) {
        std::filesystem::remove(*staging, code);
        return false;
    }
    // Both names lie in the same folder, so this is a plain rename and not a copy that could stop
    // half way.
    std::filesystem::rename(*staging, *target, code);
    if (code) {
        error = "cannot be moved into the cache: " + code.message();
        std::filesystem::remove(*staging, code);
        return false;
    }
    verified_[file.Name] = file.Hash;
    return true;
}

void PackageCache::RemoveLeftoverDownloads() {
    std::error_code code;
    if (!std::filesystem::is_directory(FilesFolder(), code)) return;
    // Paths are collected first and removed afterwards, so the folder does not change under the
    // iterator.
    std::vector<std::filesystem::path> leftovers;
    for (auto it = std::filesystem::recursive_directory_iterator(FilesFolder(), code);
         !code && it != std::filesystem::recursive_directory_iterator(); it.increment(code)) {
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(code) &&
            (name.ends_with(".download") || name.find(".download.tmp-") != std::string::npos))
            leftovers.push_back(it->path());
    }
    for (const auto& path : leftovers)
        std::filesystem::remove(path, code);
}

void PackageCache::ClearAllFiles() {
    // Forgotten before the removal, so even if that fails part way, the next IsCached looks at the
    // disk again.
    verified_.clear();
    std::error_code code;
    std::filesystem::remove_all(FilesFolder(), code);
    if (code)
        engine::Log::Error("PackageCache - {0} cannot be cleared: {1}", FilesFolder().string(),
                           code.message());
}

std::optional<PackageManifest> PackageCache::LoadManifest() const {
    const auto text = engine::ReadWholeFile(root_ / kManifestFile);
    // No readable manifest is a quiet result, as on a first run; one that is read but refused gets
    // logged.
    if (!text) return std::nullopt;
    std::string error;
    auto manifest = ReadPackageManifest(*text, error);
    if (!manifest)
        engine::Log::Error("PackageCache - The saved manifest {0} is not used: {1}",
                           (root_ / kManifestFile).string(), error);
    return manifest;
}

bool PackageCache::SaveManifest(const PackageManifest& manifest) const {
    return engine::WriteFileAtomically(root_ / kManifestFile, WritePackageManifest(manifest));
}

}  // namespace GameFramework
