/*
 * Translates provider event names into the form and action that analytics report, by walking a
 * fixed table. The returned views point at string literals, so they stay valid for the whole run.
 */
#include "ad_sdk/analytics/AdEventWords.h"

#include <array>
#include <utility>

namespace ZQ {

std::optional<AdEventWords> AdEventWordsOf(std::string_view adEvent) {
    // The size has to match the rows: spare entries would have an empty name and match an empty
    // event. Both "banner_show" and "interstitial_opened" become "Open".
    static constexpr std::array<std::pair<std::string_view, AdEventWords>, 16> kWords{{
        {"banner_request", {"ADBanner", "Request"}},
        {"banner_loaded", {"ADBanner", "Loaded"}},
        {"banner_failed", {"ADBanner", "Fail"}},
        {"banner_click", {"ADBanner", "Click"}},
        {"banner_show", {"ADBanner", "Open"}},
        {"interstitial_request", {"ADInterstitial", "Request"}},
        {"interstitial_loaded", {"ADInterstitial", "Loaded"}},
        {"interstitial_failed", {"ADInterstitial", "Fail"}},
        {"interstitial_opened", {"ADInterstitial", "Open"}},
        {"interstitial_click", {"ADInterstitial", "Click"}},
        {"rewardvideo_request", {"ADRewardVideo", "Request"}},
        {"rewardvideo_loaded", {"ADRewardVideo", "Loaded"}},
        {"rewardvideo_failed", {"ADRewardVideo", "Fail"}},
        {"rewardvideo_click", {"ADRewardVideo", "Click"}},
        {"rewardvideo_opened", {"ADRewardVideo", "Open"}},
        {"rewardvideo_finished", {"ADRewardVideo", "Finished"}},
    }};
    // Names match exactly, including case.
    for (const auto& [name, words] : kWords)
        if (name == adEvent) return words;
    return std::nullopt;
}

}  // namespace ZQ
