#pragma once

#include <vector>

namespace Velmora::scripts::UI::AdventureMapLayout {

// Panel height and milestone spacing of the map's column.
inline constexpr float ItemBoxHeight = 615.0F;
// The bar waits this long after opening before it grows.
inline constexpr double BarDelaySeconds = 0.8;
// How far below the bar's top the column keeps its view.
inline constexpr float ScrollMargin = 280.0F;

// The bar height of a level over the milestones' levels (ascending, in row order): i x 615 at
// milestone i, straight between two milestones. A level below the first milestone or above
// the last is clamped to that end, so damaged data never sends the bar off the column.
float GetItemBoxPositionY(const std::vector<int>& milestoneLevels, int level);
// The bar's growth: max(|end - start| / 500, 0.5) seconds.
double BarTweenSeconds(float start, float end);
// The column's anchored y that keeps a bar of height y in view: h - max(y - 280, 0).
float ScrollContentY(float contentHeight, float barY);

}  // namespace Velmora::scripts::UI::AdventureMapLayout
