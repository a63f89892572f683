/*
 * Turns a swipe's travel and time into a page step; travel exactly at the threshold stays.
 */
#include "engine/widgets/PageSwipe.h"

namespace engine {

int PageStepForSwipe(float dx, double seconds, const PageSwipeRule& rule) {
    const float threshold = seconds < rule.quickSeconds ? rule.quickDistance : rule.slowDistance;
    if (dx > threshold) return -1;
    if (dx < -threshold) return 1;
    return 0;
}

}  // namespace engine
