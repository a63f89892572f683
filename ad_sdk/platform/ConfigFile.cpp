/*
 * Loads a JSON object from disk and flattens its top level into a map of texts. The status keeps a
 * missing file apart from one that exists but is unusable, so callers can react differently.
 */
#include "ad_sdk/platform/ConfigFile.h"

#include "ad_sdk/core/ZQLog.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/BoundedJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ZQ {

namespace {

std::string ValueText(const nlohmann::json& value) {
    // Taken out directly because dump() would keep the quotes: on stays on, not "on".
    if (value.is_string()) return value.get<std::string>();
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

ConfigFileResult LoadConfigFile(const std::filesystem::path& file) {
    ConfigFileResult result;
    std::error_code ec;
    // The result starts as Missing, so a file that isn't there returns without any log.
    if (!std::filesystem::exists(file, ec)) return result;

    const std::optional<std::string> text =
        engine::ReadWholeFile(file, engine::kPlayerFileLimits.MaxBytes);
    // Holds when the read fails, as Parse is then not called.
    std::string why = "it cannot be read";
    const std::optional<nlohmann::json> parsed =
        text ? engine::BoundedJson::Parse(*text, engine::kPlayerFileLimits, why) : std::nullopt;
    if (!parsed || !parsed->is_object()) {
        if (parsed) why = "the top level is not an object";
        ZQLog::Error(fmt::format(
            "Configuration file {0} is not a JSON object of key to value; it is ignored ({1})",
            file.string(), why));
        result.status = ConfigFileResult::Status::Malformed;
        return result;
    }
    for (const auto& [key, value] : parsed->items()) {
        if (value.is_null()) continue;
        result.values[key] = ValueText(value);
    }
    result.status = ConfigFileResult::Status::Loaded;
    return result;
}

}  // namespace ZQ
