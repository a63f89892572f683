#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace ZQ {

// The player's answer on data collection, kept under "GDPRConfirm" in the SDK's records. A
// player who was never asked has not agreed: the record starts as not shown and not agreed.
struct GDPRConfirm {
    static constexpr std::string_view kPrefsKey = "GDPRConfirm";

    // True until the consent question has been shown.
    bool firstShow = true;
    bool agree = false;

    // The stored record, or a new one (stored) when there is none or it does not read.
    static GDPRConfirm LoadOrCreate();
};

void to_json(nlohmann::json& out, const GDPRConfirm& record);
void from_json(const nlohmann::json& in, GDPRConfirm& record);

}  // namespace ZQ
