#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZQ {

// The custom dimensions kept across runs under "ZQ_CustomDimension"; a list is none until its
// first value, and a value is added once.
struct CustomDimensionRecord {
    static constexpr std::string_view kPrefsKey = "ZQ_CustomDimension";

    std::optional<std::vector<std::string>> customDimension01;
    std::optional<std::vector<std::string>> customDimension02;
    std::optional<std::vector<std::string>> customDimension03;

    static void Add(std::optional<std::vector<std::string>>& list, std::string_view value);
};

void to_json(nlohmann::json& out, const CustomDimensionRecord& record);
void from_json(const nlohmann::json& in, CustomDimensionRecord& record);

}  // namespace ZQ
