#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace ZQ {

// Configuration values by key, as texts.
using ConfigValues = std::map<std::string, std::string, std::less<>>;

struct ConfigFileResult {
    enum class Status { Loaded, Missing, Malformed };
    Status status = Status::Missing;
    ConfigValues values;
};

// Reads a JSON object of key to value, the local stand-in for configuration that would come over
// the network. Every value becomes the text a remote service would hand over: strings as they
// are, numbers in decimal, booleans as "true"/"false", objects and arrays as their JSON text
// (e.g. "about_info"). A null value counts as absent. A file that is not such an object is
// reported and gives no values.
ConfigFileResult LoadConfigFile(const std::filesystem::path& file);

}  // namespace ZQ
