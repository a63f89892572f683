#pragma once

#include <chrono>
#include <string>

namespace Velmora::scripts::UI {

// The adventure card's own texts.
inline constexpr const char* kAdventureDownloadStartText = "Start download...";
inline constexpr const char* kAdventureDownloadFailText = "Download fail, please try again.";

// Time left of a challenge: "{0}d {1}h" from a day on, "{0}h {1}m" from an hour on, else
// "{0}m {1}s". A negative span reads as zero.
std::string FormatRemainingTime(std::chrono::seconds left);
// "Time Remaining: {0}" with the time left.
std::string RemainingTimeText(std::chrono::seconds left);
// The whole percent of a download fraction (truncated, kept within 0 to 100).
int DownloadPercent(float fraction);
// "New Adventure Loading: {0}%".
std::string DownloadProgressText(float fraction);

}  // namespace Velmora::scripts::UI
