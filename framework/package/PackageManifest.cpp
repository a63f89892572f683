/*
 * Reads and writes the JSON list of a package's files and holds the rules for the names, versions
 * and hashes in it. Reading validates each entry completely before adding it, and the first
 * problem refuses the whole manifest with a reason that gives the entry's index. Names must be
 * unique, and addresses and aliases share one set, so an address leads to at most one file.
 * Writing does not repeat these checks.
 */
#include "framework/package/PackageManifest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace GameFramework {

namespace {

bool IsPlainChar(char c, bool allowSpace) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.' || (allowSpace && c == ' ');
}

// Lower case only, because PackageHashText writes lower case and hashes are compared as text:
// "00AB12CD" is refused, "00ab12cd" passes.
bool IsHexHash(std::string_view hash) {
    return hash.size() == 8 && std::all_of(hash.begin(), hash.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

// An empty `tags` list matches no file.
bool PackageFile::HasAnyTag(const std::vector<std::string>& tags) const {
    return std::any_of(tags.begin(), tags.end(), [this](const std::string& tag) {
        return std::find(Tags.begin(), Tags.end(), tag) != Tags.end();
    });
}

// Searches the files in order. The pointer leads into `Files`, so it lasts only as long as that
// list is left unchanged.
const PackageFile* PackageManifest::FindByAddress(std::string_view address) const {
    const auto found = std::find_if(Files.begin(), Files.end(), [address](const PackageFile& f) {
        return f.Address == address ||
               std::find(f.Aliases.begin(), f.Aliases.end(), address) != f.Aliases.end();
    });
    return found == Files.end() ? nullptr : &*found;
}

bool IsSafePackageFileName(std::string_view name) {
    if (name.empty() || name.size() > 512) return false;
    std::size_t begin = 0;
    // `<=` gives a trailing slash one more round: for "ui/" the second round starts at 3, the
    // size, finds an empty part and refuses the name. For "ui/a" the parts are "ui" and "a", then
    // begin is 5 and the loop ends.
    while (begin <= name.size()) {
        const auto end = std::min(name.find('/', begin), name.size());
        const auto part = name.substr(begin, end - begin);
        // Empty parts also catch a leading or doubled slash, and the dot names would step out of
        // the folder or alias another path.
        if (part.empty() || part == "." || part == "..") return false;
        // Backslashes, colons and control characters fail here because they are not on the list of
        // plain characters.
        if (!std::all_of(part.begin(), part.end(), [](char c) { return IsPlainChar(c, true); }))
            return false;
        // Trailing spaces and dots are dropped by some file systems: two names, one file.
        if (part.front() == ' ' || part.back() == ' ' || part.back() == '.') return false;
        begin = end + 1;
    }
    return true;
}

// Stricter than a file name: no slash and no space, so a version is always a single path part.
bool IsSafePackageVersion(std::string_view version) {
    return !version.empty() && version.size() <= 64 && version != "." && version != ".." &&
           std::all_of(version.begin(), version.end(),
                       [](char c) { return IsPlainChar(c, false); });
}

// Padded to eight digits, the length IsHexHash demands: 0x1a2b becomes "00001a2b".
std::string PackageHashText(std::uint32_t crc) {
    return fmt::format("{0:08x}", crc);
}

std::optional<PackageManifest> ReadPackageManifest(std::string_view text, std::string& error) {
    // With exceptions switched off, malformed text yields a discarded value, which the next test
    // turns into an error.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = "the manifest is not a JSON object";
        return std::nullopt;
    }
    const auto name = document.find("PackageName");
    const auto version = document.find("PackageVersion");
    const auto files = document.find("Files");
    // Each member is tested for presence before its type, since an end iterator must not be
    // dereferenced.
    if (name == document.end() || !name->is_string() || version == document.end() ||
        !version->is_string() || files == document.end() || !files->is_array()) {
        error = "the manifest needs PackageName, PackageVersion and Files";
        return std::nullopt;
    }
    PackageManifest manifest;
    manifest.PackageName = name->get<std::string>();
    manifest.PackageVersion = version->get<std::string>();
    if (!IsSafePackageVersion(manifest.PackageVersion)) {
        error = fmt::format("unusable package version '{0}'", manifest.PackageVersion);
        return std::nullopt;
    }
    std::set<std::string, std::less<>> names;
    // Holds main addresses and aliases of all entries together, which is what keeps FindByAddress
    // unambiguous.
    std::set<std::string, std::less<>> addresses;
    for (std::size_t i = 0; i < files->size(); ++i) {
        const auto& entry = (*files)[i];
        // Lets each check below set the error and leave in one statement; for the third entry the
        // text starts with "file 2:", counting from 0.
        const auto fail = [&](std::string_view why) {
            error = fmt::format("file {0}: {1}", i, why);
            return std::nullopt;
        };
        if (!entry.is_object()) return fail("not an object");
        PackageFile file;
        const auto fileName = entry.find("Name");
        const auto address = entry.find("Address");
        const auto size = entry.find("Size");
        const auto hash = entry.find("Hash");
        const auto tags = entry.find("Tags");
        // Size must be a non-negative integer in the JSON: -1, 10.5 and "10" are all refused.
        if (fileName == entry.end() || !fileName->is_string() || address == entry.end() ||
            !address->is_string() || size == entry.end() || !size->is_number_unsigned() ||
            hash == entry.end() || !hash->is_string())
            return fail("needs Name, Address, Size and Hash");
        file.Name = fileName->get<std::string>();
        file.Address = address->get<std::string>();
        file.Size = size->get<std::uint64_t>();
        file.Hash = hash->get<std::string>();
        if (!IsSafePackageFileName(file.Name))
            return fail(fmt::format("unsafe file name '{0}'", file.Name));
        if (file.Address.empty()) return fail("empty address");
        if (!IsHexHash(file.Hash)) return fail(fmt::format("unusable hash '{0}'", file.Hash));
        // Tags and Aliases may be absent and then stay empty, but a present one of the wrong type
        // refuses the manifest.
        if (tags != entry.end()) {
            if (!tags->is_array()) return fail("Tags is not a list");
            for (const auto& tag : *tags) {
                if (!tag.is_string()) return fail("a tag is not a text");
                file.Tags.push_back(tag.get<std::string>());
            }
        }
        if (const auto aliases = entry.find("Aliases"); aliases != entry.end()) {
            if (!aliases->is_array()) return fail("Aliases is not a list");
            for (const auto& alias : *aliases) {
                if (!alias.is_string() || alias.get<std::string>().empty())
                    return fail("an alias is not a text");
                file.Aliases.push_back(alias.get<std::string>());
                // Aliases go into the set before the entry's own address, so an alias equal to
                // that address is reported by the address check further down.
                if (!addresses.insert(file.Aliases.back()).second)
                    return fail(fmt::format("address '{0}' given twice", file.Aliases.back()));
            }
        }
        if (!names.insert(file.Name).second)
            return fail(fmt::format("file name '{0}' given twice", file.Name));
        if (!addresses.insert(file.Address).second)
            return fail(fmt::format("address '{0}' given twice", file.Address));
        manifest.Files.push_back(std::move(file));
    }
    return manifest;
}

// The ordered JSON type keeps members in the order they are set here, so equal manifests give the
// same text.
std::string WritePackageManifest(const PackageManifest& manifest) {
    nlohmann::ordered_json document;
    document["PackageName"] = manifest.PackageName;
    document["PackageVersion"] = manifest.PackageVersion;
    nlohmann::ordered_json files = nlohmann::ordered_json::array();
    for (const auto& file : manifest.Files) {
        nlohmann::ordered_json entry;
        entry["Name"] = file.Name;
        entry["Address"] = file.Address;
        // Left out when empty, which reads back as an empty list; Tags is written even when empty.
        if (!file.Aliases.empty()) entry["Aliases"] = file.Aliases;
        entry["Size"] = file.Size;
        entry["Hash"] = file.Hash;
        entry["Tags"] = file.Tags;
        files.push_back(std::move(entry));
    }
    document["Files"] = std::move(files);
    return document.dump(2) + "\n";
}

}  // namespace GameFramework
