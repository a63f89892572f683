#include "app_shell/constant/AppConstant.h"

#include "ad_sdk/config/AdConfig.h"
#include "game_rules/game/AdventureUnlockGameTimes.h"

namespace Velmora::scripts::Constant::AppConstant {

std::int32_t GetAdventureUnlockGameTimes() {
    // One rule for the shell and the running game.
    return GameLogic::GetAdventureUnlockGameTimes(
        ZQ::AdConfig::DoubleValue(GameLogic::AdventureUnlockGameTimesKey, 0));
}

}  // namespace Velmora::scripts::Constant::AppConstant
