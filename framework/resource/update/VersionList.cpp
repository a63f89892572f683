/*
 * Converts version lists between JSON text and VersionList. Reading compares the raw text with the
 * announced length and hash first, then parses it and checks the entries in order; the first
 * problem throws ListError, which ParseVersionList turns into error text. Writing produces the
 * same JSON shape, leaving out absent optional values.
 */
#include "framework/resource/update/VersionList.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <unordered_set>

#include "framework/resource/AssetPath.h"
#include "framework/resource/update/Crc32.h"

namespace GameFramework {

namespace {

using nlohmann::json;

// Thrown inside the parser only, so each check reads as one line; turned into the error text.
struct ListError {
    std::string Message;
};

// "where" opens the message, so a refusal names the entry at fault. Negative numbers and fractions
// are not stored as unsigned by the parser and are refused.
std::uint64_t ReadCount(const json& object, const char* key, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) throw ListError{where + ": missing \"" + key + "\""};
    if (!it->is_number_unsigned())
        throw ListError{where + ": \"" + key + "\" must be a non-negative integer"};
    return it->get<std::uint64_t>();
}

// Tested before the cast, which would otherwise wrap: 4294967296 would turn into 0 and could match
// the wrong content.
std::uint32_t ReadHash(const json& object, const char* key, const std::string& where) {
    const auto value = ReadCount(object, key, where);
    if (value > std::numeric_limits<std::uint32_t>::max())
        throw ListError{where + ": \"" + key + "\" is not a 32-bit hash"};
    return static_cast<std::uint32_t>(value);
}

VersionListEntry ReadEntry(const json& item, std::size_t index) {
    const std::string where = "file " + std::to_string(index);
    if (!item.is_object()) throw ListError{where + ": not an object"};
    const auto name = item.find("name");
    if (name == item.end() || !name->is_string())
        throw ListError{where + ": \"name\" must be a string"};
    VersionListEntry entry;
    // The mapping below is used only as a yes or no answer. "folder" is a placeholder base, so
    // parsing needs no knowledge of the real read-write folder.
    entry.Name = name->get<std::string>();
    // Names become paths under the read-write folder and parts of download addresses.
    if (!MapRelativePath(entry.Name, "folder"))
        throw ListError{where + ": unsafe name \"" + entry.Name + "\""};
    // Built only once the name is accepted; later errors then read like "file 3
    // (Theme_4/Main.png): missing "hash"", counting from 0.
    const std::string named = where + " (" + entry.Name + ")";
    entry.Length = ReadCount(item, "length", named);
    entry.Hash = ReadHash(item, "hash", named);
    // Absent is fine, but a member that is present must be valid: even a null here refuses the
    // whole list.
    if (item.contains("compressedLength"))
        entry.CompressedLength = ReadCount(item, "compressedLength", named);
    if (item.contains("compressedHash"))
        entry.CompressedHash = ReadHash(item, "compressedHash", named);
    return entry;
}

VersionList ReadList(std::string_view text, const VersionListExpectation& expected) {
    // Length is the cheaper test and goes first; both run on the raw bytes before any parsing. An
    // expectation left empty skips its test, as when a stored list is read without a record at
    // hand.
    if (expected.Length && *expected.Length != text.size())
        throw ListError{"list length " + std::to_string(text.size()) + " differs from the " +
                        std::to_string(*expected.Length) + " announced"};
    if (expected.Hash && *expected.Hash != Crc32(text))
        throw ListError{"list hash " + std::to_string(Crc32(text)) + " differs from the " +
                        std::to_string(*expected.Hash) + " announced"};
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) throw ListError{"not valid JSON"};
    if (!document.is_object()) throw ListError{"the list must be a JSON object"};
    const auto version = document.find("internalResourceVersion");
    if (version == document.end() || !version->is_number_integer())
        throw ListError{"\"internalResourceVersion\" must be an integer"};
    const auto files = document.find("files");
    if (files == document.end() || !files->is_array())
        throw ListError{"\"files\" must be an array"};

    VersionList list;
    const auto number = version->get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw ListError{"\"internalResourceVersion\" is out of range"};
    list.InternalResourceVersion = static_cast<int>(number);
    std::unordered_set<std::string> seen;
    for (std::size_t i = 0; i < files->size(); ++i) {
        auto entry = ReadEntry((*files)[i], i);
        // insert reports false in second when the name was already there. Two entries for one name
        // could ask for different contents of the same file, which no download could satisfy.
        if (!seen.insert(entry.Name).second)
            throw ListError{"file " + std::to_string(i) + ": \"" + entry.Name + "\" listed twice"};
        list.Files.push_back(std::move(entry));
    }
    return list;
}

}  // namespace

// No partial list can come out: ReadList either returns a complete one or throws, and the throw
// leaves List empty.
VersionListParse ParseVersionList(std::string_view text, const VersionListExpectation& expected) {
    try {
        return {ReadList(text, expected), {}};
    } catch (const ListError& error) {
        return {std::nullopt, "version list refused: " + error.Message};
    }
}

// The library's default object type sorts its keys and dump() adds no whitespace, so a list that
// is parsed and written again may differ byte for byte from the server's text. An announced length
// or hash therefore holds only for the text as received.
std::string WriteVersionList(const VersionList& list) {
    json files = json::array();
    for (const auto& entry : list.Files) {
        json item{{"name", entry.Name}, {"length", entry.Length}, {"hash", entry.Hash}};
        // Left out rather than written as null, which ReadEntry would refuse.
        if (entry.CompressedLength) item["compressedLength"] = *entry.CompressedLength;
        if (entry.CompressedHash) item["compressedHash"] = *entry.CompressedHash;
        files.push_back(std::move(item));
    }
    return json{{"internalResourceVersion", list.InternalResourceVersion}, {"files", files}}.dump();
}

}  // namespace GameFramework
