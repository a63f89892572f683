/*
 * Plain arithmetic for the map column: a level becomes a bar height, and bar heights become a
 * growth time and a scroll position.
 */
#include "screens/adventure/AdventureMapLayout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Velmora::scripts::UI::AdventureMapLayout {

float GetItemBoxPositionY(const std::vector<int>& levels, int level) {
    if (levels.empty()) return 0.0F;
    if (level <= levels.front()) return 0.0F;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const float base = static_cast<float>(i) * ItemBoxHeight;
        if (levels[i] == level) return base;
        // With milestones 5 and 15, level 8 gives 615 / 10 x 3 = 184.5.
        if (levels[i] < level && i + 1 < levels.size() && level < levels[i + 1])
            return base + ItemBoxHeight / static_cast<float>(levels[i + 1] - levels[i]) *
                              static_cast<float>(level - levels[i]);
    }
    return static_cast<float>(levels.size() - 1) * ItemBoxHeight;
}

double BarTweenSeconds(float start, float end) {
    return std::max(std::abs(static_cast<double>(end) - start) / 500.0, 0.5);
}

float ScrollContentY(float contentHeight, float barY) {
    // Bars up to 280 high leave the column at contentHeight; one of 1000 gives contentHeight -
    // 720.
    return contentHeight - std::max(barY - ScrollMargin, 0.0F);
}

}  // namespace Velmora::scripts::UI::AdventureMapLayout
