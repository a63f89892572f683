/*
 * Runs an action after an interstitial, handing it to the ad component when there is one and
 * calling it directly otherwise.
 */
#include "screens/common/AdCalls.h"

#include "ad_sdk/glue/AdComponent.h"
#include "app_shell/entry/GameEntry.h"

#include <utility>

namespace Velmora::scripts::UI {

void AfterInterstitial(const char* adScene, std::function<void()> action) {
    if (FrameworkComponents::AdComponent* ad = GameEntry::Ad) {
        ad->ShowInterstitial(std::move(action), DataStruct::AdShowParam{adScene, {}});
        // The action was moved into the ad call, so it must not be used below.
        return;
    }
    if (action) action();
}

}  // namespace Velmora::scripts::UI
