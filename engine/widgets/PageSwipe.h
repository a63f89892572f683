#pragma once

namespace engine {

// When a released swipe turns the page. A quick swipe (its moving time under QuickSeconds)
// needs only QuickDistance, so a flick pages; a slow one must travel SlowDistance, so a
// finger that wandered and came back stays. Distances are in reference-canvas pixels.
struct PageSwipeRule {
    double quickSeconds = 0.5;
    float quickDistance = 10;
    float slowDistance = 540;
};

// The page step for a swipe of dx (positive: to the right) that moved for `seconds`: -1 for
// the previous page (swiped right past the threshold), +1 for the next (left past it), else 0.
int PageStepForSwipe(float dx, double seconds, const PageSwipeRule& rule);

}  // namespace engine
