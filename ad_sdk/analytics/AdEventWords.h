#pragma once

#include <optional>
#include <string_view>

namespace ZQ {

// The analytics words of an ad event: its form ("ADBanner", "ADInterstitial", "ADRewardVideo")
// and action ("Request", "Loaded", "Fail", "Open", "Click", "Finished").
struct AdEventWords {
    std::string_view form;
    std::string_view action;
    bool operator==(const AdEventWords&) const = default;
};

// The words of a provider event by its name ("banner_show"); none for the events analytics do
// not report (closed, show failures, no-fill and the rest).
std::optional<AdEventWords> AdEventWordsOf(std::string_view adEvent);

}  // namespace ZQ
