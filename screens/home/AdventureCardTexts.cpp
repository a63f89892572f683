/*
 * Turns a challenge's time left and a download's fraction into the card's English texts. The two
 * text functions wrap their value in a sentence, while the cutting into units and the rounding
 * stay in the helpers they call.
 */
#include "screens/home/AdventureCardTexts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Velmora::scripts::UI {

// Two units are shown and the rest is cut off: 93784 seconds give "1d 2h", 7384 give "2h 3m", and
// 184 give "3m 4s".
std::string FormatRemainingTime(std::chrono::seconds left) {
    using namespace std::chrono;
    left = std::max(left, seconds{0});
    const auto totalDays = duration_cast<days>(left);
    const auto totalHours = duration_cast<hours>(left);
    const auto hourPart = duration_cast<hours>(left - totalDays);
    const auto minutePart = duration_cast<minutes>(left - totalHours);
    if (totalDays.count() >= 1)
        return fmt::format("{0}d {1}h", totalDays.count(), hourPart.count());
    if (totalHours.count() >= 1)
        return fmt::format("{0}h {1}m", totalHours.count(), minutePart.count());
    const auto secondPart = left - duration_cast<minutes>(left);
    return fmt::format("{0}m {1}s", minutePart.count(), secondPart.count());
}

std::string RemainingTimeText(std::chrono::seconds left) {
    return fmt::format("Time Remaining: {0}", FormatRemainingTime(left));
}

int DownloadPercent(float fraction) {
    // Converting NaN or infinity to int is undefined, so both read as 0.
    if (!std::isfinite(fraction)) return 0;
    // A float like 0.29f times 100 lands just under 29; a hair of slack keeps it at 29.
    const double percent = static_cast<double>(fraction) * 100.0 + 1e-4;
    return std::clamp(static_cast<int>(std::floor(percent)), 0, 100);
}

std::string DownloadProgressText(float fraction) {
    return fmt::format("New Adventure Loading: {0}%", DownloadPercent(fraction));
}

}  // namespace Velmora::scripts::UI
