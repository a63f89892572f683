#include "ad_sdk/ads/AdEvent.h"

#include <array>

namespace ZQ {

std::string_view ToString(AdEvent event) {
    static constexpr std::array<std::string_view, 34> kNames = {
        "banner_request",
        "banner_loaded",
        "banner_failed",
        "banner_click",
        "banner_show",
        "interstitial_request",
        "interstitial_loaded",
        "interstitial_failed",
        "interstitial_opened",
        "interstitial_click",
        "interstitial_closed",
        "interstitial_show_success",
        "interstitial_show_failed",
        "rewardvideo_request",
        "rewardvideo_loaded",
        "rewardvideo_failed",
        "rewardvideo_click",
        "rewardvideo_opened",
        "rewardvideo_finished",
        "rewardvideo_show_failed",
        "rewardvideo_closed",
        "rvinterstitial_request",
        "rvinterstitial_loaded",
        "rvinterstitial_failed",
        "rvinterstitial_click",
        "rvinterstitial_opened",
        "rvinterstitial_show_failed",
        "rvinterstitial_finished",
        "rvinterstitial_closed",
        "rectangle_request",
        "rectangle_loaded",
        "rectangle_failed",
        "mediation_inited",
        "banner_is_show",
    };
    const auto index = static_cast<std::size_t>(event);
    return index < kNames.size() ? kNames[index] : std::string_view("unknown");
}

}  // namespace ZQ
