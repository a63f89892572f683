#include "engine/widgets/ScrollMath.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/widgets/PageSwipe.h"

using namespace engine::scroll;

TEST(ScrollMath, TheRubberBandGivesLessTheFurtherItIsPulledAndNeverAWholeView) {
    float last = 0;
    for (float pulled : {10.0f, 100.0f, 400.0f, 2000.0f, 1e6f}) {
        const float shown = RubberBand(pulled, 400);
        EXPECT_GT(shown, last) << pulled;
        EXPECT_LT(shown, pulled) << pulled;
        EXPECT_LT(shown, 400) << pulled;
        EXPECT_FLOAT_EQ(RubberBand(-pulled, 400), -shown) << pulled;
        last = shown;
    }
    EXPECT_FLOAT_EQ(RubberBand(50, 0), 0);
}

TEST(ScrollMath, ContentPastAnEdgeGoesBackToItAndShortContentRestsByItsPivot) {
    // A view from 0 to 400.
    const struct {
        const char* name;
        float contentMin, contentSize, pivot, offset;
    } cases[] = {
        {"inside", -300, 1000, 1, 0},
        {"low edge pulled up past the view's", 50, 1000, 1, -50},
        {"high edge pulled below the view's", -700, 1000, 1, 100},
        {"short content with a top pivot", 100, 200, 1, 100},
        {"short content with a bottom pivot", 100, 200, 0, -100},
        {"short content centred", 0, 200, 0.5f, 100},
        {"exactly the view", 30, 400, 1, -30},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(OffsetIntoView(c.contentMin, c.contentSize, 0, 400, c.pivot), c.offset)
            << c.name;
}

TEST(ScrollMath, NormalizedPositionsGoBothWays) {
    // Content 1000 long in a view 400 long from 0: 600 to scroll.
    EXPECT_FLOAT_EQ(NormalizedPosition(0, 1000, 0, 400), 0);
    EXPECT_FLOAT_EQ(NormalizedPosition(-600, 1000, 0, 400), 1);
    EXPECT_FLOAT_EQ(NormalizedPosition(-150, 1000, 0, 400), 0.25f);
    for (float n : {0.0f, 0.25f, 1.0f})
        EXPECT_FLOAT_EQ(NormalizedPosition(ContentMinFor(n, 1000, 0, 400, 1), 1000, 0, 400), n);
    // Nothing to scroll: no division by zero, and setting puts it at rest.
    EXPECT_FLOAT_EQ(NormalizedPosition(0, 400, 0, 400), 0);
    EXPECT_FLOAT_EQ(NormalizedPosition(50, 200, 0, 400), 0);
    EXPECT_FLOAT_EQ(ContentMinFor(0.7f, 200, 0, 400, 1), 200);
}

TEST(ScrollMath, SpringBackIsDoneWithinTheElasticityAndGlidesStop) {
    EXPECT_NEAR(SpringBack(100, 0.05, 0.1), 100 * std::exp(-2.3), 1e-3);
    EXPECT_NEAR(SpringBack(100, 0.1, 0.1), 1, 0.01);  // 1 percent left after the elasticity...
    EXPECT_EQ(SpringBack(40, 0.1, 0.1), 0);           // ...and under half a unit snaps
    EXPECT_EQ(SpringBack(100, 0.01, 0), 0);
    EXPECT_NEAR(Decelerate(1000, 1, 0.135f), 135, 1e-2);
    EXPECT_NEAR(Decelerate(-1000, 0.5, 0.135f), -1000 * std::sqrt(0.135f), 1e-2);
    EXPECT_EQ(Decelerate(1.2f, 0.5, 0.135f), 0);
}

TEST(PageSwipe, QuickFlicksPageAtTenPixelsSlowSwipesAt540) {
    const engine::PageSwipeRule rule;
    const struct {
        const char* name;
        float dx;
        double seconds;
        int step;
    } cases[] = {
        {"quick 11 px left", -11, 0.2, 1},
        {"quick 11 px right", 11, 0.2, -1},
        {"quick 10 px", -10, 0.2, 0},
        {"slow 500 px left", -500, 0.8, 0},
        {"slow 541 px left", -541, 0.8, 1},
        {"slow 541 px right", 541, 0.8, -1},
        {"half a second is slow", -300, 0.5, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::PageStepForSwipe(c.dx, c.seconds, rule), c.step) << c.name;
}
