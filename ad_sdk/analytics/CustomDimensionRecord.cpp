/*
 * Adds values to the dimension lists and converts the record to and from JSON through to_json and
 * from_json, which nlohmann finds by argument-dependent lookup in the record's namespace. A list
 * that is none is written as null and read back as none, so that state survives the round trip.
 */
#include "ad_sdk/analytics/CustomDimensionRecord.h"

#include <algorithm>

namespace ZQ {

namespace {

void Write(nlohmann::json& out, const char* key,
           const std::optional<std::vector<std::string>>& list) {
    out[key] = list ? nlohmann::json(*list) : nlohmann::json(nullptr);
}

// A missing key clears the list just as null does, so no value from before the read stays; a value
// of another shape makes get throw.
void Read(const nlohmann::json& in, const char* key,
          std::optional<std::vector<std::string>>& list) {
    const auto it = in.find(key);
    if (it == in.end() || it->is_null()) {
        list.reset();
        return;
    }
    list = it->get<std::vector<std::string>>();
}

}  // namespace

void CustomDimensionRecord::Add(std::optional<std::vector<std::string>>& list,
                                std::string_view value) {
    if (!list) list.emplace();
    // Adding "a", "b", "a" to none leaves ["a", "b"].
    if (std::find(list->begin(), list->end(), value) == list->end()) list->emplace_back(value);
}

void to_json(nlohmann::json& out, const CustomDimensionRecord& record) {
    out = nlohmann::json::object();
    Write(out, "customDimension01", record.customDimension01);
    Write(out, "customDimension02", record.customDimension02);
    Write(out, "customDimension03", record.customDimension03);
}

void from_json(const nlohmann::json& in, CustomDimensionRecord& record) {
    Read(in, "customDimension01", record.customDimension01);
    Read(in, "customDimension02", record.customDimension02);
    Read(in, "customDimension03", record.customDimension03);
}

}  // namespace ZQ
