/*
 * Counts rating requests and remembers the rated flag, loading the record at construction and
 * saving it after each change. Once the flag is set, IsShowRate refuses and stops counting.
 */
#include "ad_sdk/rate/RateController.h"

#include "ad_sdk/config/AdConfig.h"
#include "ad_sdk/core/ZQLog.h"
#include "ad_sdk/core/ZQPlayerPrefs.h"

#include <fmt/format.h>

namespace ZQ {

RateController::RateController() {
    if (auto stored = ZQPlayerPrefs::LoadFromJson<RateCtrlSaveDate>(SaveKey)) saveData_ = *stored;
}

bool RateController::IsShowRate() {
    if (saveData_.isRated) {
        ZQLog::Debug("RateController not allow to rate or already rated!");
        return false;
    }
    // Counted and saved before the configuration is checked, so asks made while it isn't ready
    // still move the count.
    ++saveData_.askedRateTime;
    Save();
    const AdConfig* config = AdConfig::Instance();
    if (!config || !config->ready()) return false;
    const int ratePop = AdConfig::GetOptAsInt(AdConfig::GetOpts("app_opts"), "rate_pop", 0);
    // The test above 0 also guards the modulo against division by zero. With rate_pop 3, asks 3, 6
    // and 9 answer true.
    return ratePop > 0 && saveData_.askedRateTime % ratePop == 0;
}

void RateController::SetRated(bool isRated) {
    saveData_.isRated = isRated;
    Save();
}

void RateController::Rate(int star, std::string_view iOSAppId) {
    // Set for any star count, so a 2-star answer also ends the asking.
    saveData_.isRated = true;
    Save();
    if (IsRatePass(star)) ShowRate(iOSAppId);
    ZQLog::Debug(fmt::format("RateController Rate star = {0} , appId : {1}", star, iOSAppId));
}

void RateController::ShowRate(std::string_view /*appId*/) {
    // Neither store of the mobile builds exists on this platform.
    ZQLog::Debug("RateController - no store page on this platform");
}

void RateController::Save() {
    ZQPlayerPrefs::SaveJsonData(SaveKey, saveData_);
}

}  // namespace ZQ
