#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GameFramework {

// One downloadable file: its name relative to the read-write folder (and to the update
// prefix), and the length and CRC-32 the file must have once stored.
struct VersionListEntry {
    std::string Name;
    std::uint64_t Length = 0;
    std::uint32_t Hash = 0;
    // What is sent over the wire when the server keeps the file compressed; informational.
    std::optional<std::uint64_t> CompressedLength;
    std::optional<std::uint32_t> CompressedHash;

    bool operator==(const VersionListEntry&) const = default;
};

// The list of every file one internal resource version is made of. As JSON:
//   {"internalResourceVersion": 7,
//    "files": [{"name": "Theme_4/Main.png", "length": 1234, "hash": 3735928559,
//               "compressedLength": 800, "compressedHash": 12345}]}
// Hashes are unsigned CRC-32 values; the compressed pair is optional.
struct VersionList {
    int InternalResourceVersion = 0;
    std::vector<VersionListEntry> Files;

    bool operator==(const VersionList&) const = default;
};

// The length and hash the version record announces for the list itself.
struct VersionListExpectation {
    std::optional<std::uint64_t> Length;
    std::optional<std::uint32_t> Hash;
};

struct VersionListParse {
    std::optional<VersionList> List;
    std::string Error;  // why the list was refused; empty when List is set
};

// Reads a version list. The whole list is refused (never a partial one) when the text is not
// the JSON above, when a name could leave the read-write folder ("..", ".", empty parts, a
// leading '/', backslashes, drive markers), when a name appears twice, or when the text's own
// length or CRC-32 differs from `expected`.
VersionListParse ParseVersionList(std::string_view text,
                                  const VersionListExpectation& expected = {});

// The JSON text of a list, in the form ParseVersionList reads.
std::string WriteVersionList(const VersionList& list);

}  // namespace GameFramework
