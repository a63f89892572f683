#include "app_shell/constant/AppConstant.h"

#include "ad_sdk/config/AdConfig.h"
#include "app_shell/utility/NumberConversion.h"

#include <limits>

namespace Velmora::scripts::Constant::AppConstant {

std::int32_t GetAdventureUnlockGameTimes() {
    const double times = ZQ::AdConfig::DoubleValue("adventure_unlock_game_times", 0);
    // Written so that NaN takes the fallback too.
    if (!(times > 0)) return 1;
    return Utility::TruncateToInt32(times).value_or(std::numeric_limits<std::int32_t>::max());
}

}  // namespace Velmora::scripts::Constant::AppConstant
