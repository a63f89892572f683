#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GameFramework {

// One file of a content package: where it lies on the server and in the cache (Name), how the
// game asks for it (Address), and what it must be once downloaded.
struct PackageFile {
    std::string Name;
    std::string Address;
    // Further addresses the same file answers to.
    std::vector<std::string> Aliases;
    std::uint64_t Size = 0;
    // CRC-32 of the bytes, 8 lower-case hexadecimal digits.
    std::string Hash;
    std::vector<std::string> Tags;

    bool HasAnyTag(const std::vector<std::string>& tags) const;
    bool operator==(const PackageFile&) const = default;
};

// What one version of a package holds.
struct PackageManifest {
    std::string PackageName;
    std::string PackageVersion;
    std::vector<PackageFile> Files;

    const PackageFile* FindByAddress(std::string_view address) const;
    bool operator==(const PackageManifest&) const = default;
};

// A file name from a manifest names a file inside the cache folder and a path on the server,
// so only plain relative names pass: parts of letters, digits, '_', '-', '.' and ' ' joined by
// '/', none of them empty, "." or "..", and no drive marker, backslash or absolute start.
bool IsSafePackageFileName(std::string_view name);
// A version names the manifest file: letters, digits, '_', '-' and '.', at most 64.
bool IsSafePackageVersion(std::string_view version);

// Reads the manifest's JSON. Everything is checked before it is used: an unsafe file name or
// version, a missing member, a hash that is not 8 hex digits, two files of one name or one
// address all refuse the whole manifest (nothing, with the reason in `error`), because a
// manifest that names one wrong file cannot be trusted about the others.
std::optional<PackageManifest> ReadPackageManifest(std::string_view text, std::string& error);
std::string WritePackageManifest(const PackageManifest& manifest);

// "%08x" of the CRC-32.
std::string PackageHashText(std::uint32_t crc);

}  // namespace GameFramework
