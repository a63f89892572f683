/*
 * Loads the player's consent record from stored JSON, saving a default one when none can be used,
 * and converts it both ways.
 */
#include "ad_sdk/logic/GDPRConfirm.h"

#include "ad_sdk/core/ZQPlayerPrefs.h"

namespace ZQ {

GDPRConfirm GDPRConfirm::LoadOrCreate() {
    if (auto stored = ZQPlayerPrefs::LoadFromJson<GDPRConfirm>(kPrefsKey)) return *stored;
    GDPRConfirm record;
    ZQPlayerPrefs::SaveJsonData(kPrefsKey, record);
    return record;
}

void to_json(nlohmann::json& out, const GDPRConfirm& record) {
    out = {{"firstShow", record.firstShow}, {"agree", record.agree}};
}

// Both keys are required: at throws when one is missing.
void from_json(const nlohmann::json& in, GDPRConfirm& record) {
    record.firstShow = in.at("firstShow").get<bool>();
    record.agree = in.at("agree").get<bool>();
}

}  // namespace ZQ
