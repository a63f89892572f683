#pragma once

#include <string_view>

namespace ZQ {

enum class AdBannerPosition { Top = 0, Bottom = 1, Custom = 2 };

// Everything a provider reports to the orchestrator, in the SDK's numbering.
enum class AdEvent {
    banner_request = 0,
    banner_loaded,
    banner_failed,
    banner_click,
    banner_show,
    interstitial_request,
    interstitial_loaded,
    interstitial_failed,
    interstitial_opened,
    interstitial_click,
    interstitial_closed,
    interstitial_show_success,
    interstitial_show_failed,
    rewardvideo_request,
    rewardvideo_loaded,
    rewardvideo_failed,
    rewardvideo_click,
    rewardvideo_opened,
    rewardvideo_finished,
    rewardvideo_show_failed,
    rewardvideo_closed,
    rvinterstitial_request,
    rvinterstitial_loaded,
    rvinterstitial_failed,
    rvinterstitial_click,
    rvinterstitial_opened,
    rvinterstitial_show_failed,
    rvinterstitial_finished,
    rvinterstitial_closed,
    rectangle_request,
    rectangle_loaded,
    rectangle_failed,
    mediation_inited,
    banner_is_show,
};

std::string_view ToString(AdEvent event);

// The argument of MESSAGE_ADSDK_ERROR_EVENT.
enum class AdSdkError {
    undefine = 0,
    fetch_remoteconfig_error = 1,
    interstitial_show_nofill = 2,
    rewardvideo_show_nofill = 3,
    rewardinti_show_nofill = 4,
};

}  // namespace ZQ
