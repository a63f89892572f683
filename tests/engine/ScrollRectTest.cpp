#include "engine/widgets/ScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/ui/RectMask.h"
#include "engine/widgets/Button.h"

using engine::Button;
using engine::GameObject;
using engine::ScrollRect;
using engine::Vector2;
using widget_test::WidgetFixture;

namespace {

// The map's shape: a 400 x 400 masked view in the middle of the canvas (y 760..1160) over a
// 400 x 1200 column hanging from its top edge, with a picture row at the top of the column
// and a button 250 below the view's top.
struct ScrollFixture : WidgetFixture {
    ScrollFixture() {
        view.AddComponent<engine::RectMask>();
        content.Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
        content.Transform().SetPivot({0.5f, 1});
        content.Transform().SetSizeDelta({400, 1200});
        scroll.SetContent(&content.Transform());
        clicks = button.OnClick([this] { log.push_back("click"); });
        ups = button.OnUp([this] { log.push_back("up"); });
    }
    GameObject& view = Hittable(canvasObject, "View", {400, 400});
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = view.CreateChild("Content");
    GameObject& row = Hittable(content, "Row", {400, 100}, {0, 550});              // y 1060..1160
    GameObject& buttonObject = Hittable(content, "Button", {300, 100}, {0, 350});  // around 910
    Button& button = buttonObject.AddComponent<Button>();
    std::vector<std::string> log;
    Button::Handle clicks, ups;

    static constexpr Vector2 kButton{540, 910};
    static constexpr Vector2 kRow{540, 1110};
    float ContentY() const { return content.Transform().AnchoredPosition().y; }
};

using Log = std::vector<std::string>;

}  // namespace

TEST(ScrollRect, ADragPastTheThresholdOnAButtonScrollsAndDoesNotClick) {
    ScrollFixture f;
    f.Drag(ScrollFixture::kButton, ScrollFixture::kButton + Vector2{0, 100});
    EXPECT_EQ(f.log, (Log{"up"}));  // the scroll took the press: up, no click
    EXPECT_FALSE(f.button.IsPressed());
    // The content follows the finger from where the drag began: 10 units past the press.
    EXPECT_FLOAT_EQ(f.ContentY(), 90);
}

TEST(ScrollRect, AWiggleUnderTheThresholdIsStillATap) {
    ScrollFixture f;
    f.Drag(ScrollFixture::kButton, ScrollFixture::kButton + Vector2{6, 6}, 3);
    EXPECT_EQ(f.log, (Log{"up", "click"}));
    EXPECT_FLOAT_EQ(f.ContentY(), 0);
}

TEST(ScrollRect, ADragOnAnImageWithoutHandlersBubblesToTheScrollView) {
    ScrollFixture f;
    f.Drag(ScrollFixture::kRow, ScrollFixture::kRow + Vector2{0, 210}, 21);
    EXPECT_FLOAT_EQ(f.ContentY(), 200);
}

TEST(ScrollRect, EdgesHoldClampedContentPullElasticContentAndSpringItBack) {
    const struct {
        const char* name;
        ScrollRect::MovementType type;
        float minPulled, maxPulled, afterRest;
    } cases[] = {
        {"clamped", ScrollRect::MovementType::Clamped, 0, 0, 0},
        {"elastic", ScrollRect::MovementType::Elastic, -200, -20, 0},
        {"unrestricted", ScrollRect::MovementType::Unrestricted, -290, -290, -290},
    };
    for (const auto& c : cases) {
        ScrollFixture f;
        f.scroll.SetMovement(c.type);
        f.scroll.SetInertia(false);
        // Pulls the top of the column down into the view.
        f.Down(ScrollFixture::kRow);
        for (int i = 1; i <= 30; ++i) {
            f.Move(ScrollFixture::kRow - Vector2{0, 10.0f * i});
            f.Frame();
        }
        EXPECT_GE(f.ContentY(), c.minPulled) << c.name;
        EXPECT_LE(f.ContentY(), c.maxPulled) << c.name;
        f.Up(ScrollFixture::kRow - Vector2{0, 300});
        f.Frame(0.05);
        if (c.type == ScrollRect::MovementType::Elastic) {
            EXPECT_LT(f.ContentY(), 0) << "still springing back";
        }
        f.Frames(10, 0.01);
        EXPECT_NEAR(f.ContentY(), c.afterRest, 1e-3) << c.name;
    }
}

TEST(ScrollRect, AReleasedFlickGlidesOnSlowsDownAndStops) {
    for (bool inertia : {true, false}) {
        ScrollFixture f;
        f.scroll.SetInertia(inertia);
        f.Drag(ScrollFixture::kRow, ScrollFixture::kRow + Vector2{0, 150}, 5);
        const float released = f.ContentY();
        f.Frame();
        const float speed = f.scroll.Velocity().y;
        f.Frames(60);
        if (!inertia) {
            EXPECT_FLOAT_EQ(f.ContentY(), released);
            continue;
        }
        EXPECT_GT(speed, 600);
        EXPECT_GT(f.ContentY(), released + 100);
        EXPECT_LT(f.scroll.Velocity().y, speed / 5);
        f.Frames(600);
        EXPECT_FLOAT_EQ(f.scroll.Velocity().y, 0);
        // It stopped inside: the column's bottom (y -40 at rest) never rises past the view's.
        EXPECT_LE(f.scroll.ContentBounds().YMin(), f.scroll.ViewBounds().YMin() + 0.5f);
    }
}

TEST(ScrollRect, NormalizedPositionsPlaceTheContentBetweenItsEnds) {
    ScrollFixture f;
    EXPECT_FLOAT_EQ(f.scroll.VerticalNormalizedPosition(), 1);  // the column's top shows
    f.scroll.SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(f.scroll.ContentBounds().YMin(), f.scroll.ViewBounds().YMin());
    EXPECT_FLOAT_EQ(f.ContentY(), 800);
    f.scroll.SetNormalizedPosition({0.3f, 0.25f});  // the x of a vertical view stays
    EXPECT_FLOAT_EQ(f.ContentY(), 600);
    EXPECT_FLOAT_EQ(f.content.Transform().AnchoredPosition().x, 0);
    f.Frames(5);
    EXPECT_FLOAT_EQ(f.ContentY(), 600);  // inside its edges: nothing pulls it

    // A column shorter than the view has nowhere to go: 0, and setting leaves it at rest.
    f.content.Transform().SetSizeDelta({400, 300});
    EXPECT_FLOAT_EQ(f.scroll.VerticalNormalizedPosition(), 0);
    f.scroll.SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(f.ContentY(), 0);
}

TEST(ScrollRect, CodeDrivenScrollingStopsAGlideAndKeepsAClampedViewInside) {
    ScrollFixture f;
    f.Drag(ScrollFixture::kRow, ScrollFixture::kRow + Vector2{0, 250}, 5);
    f.Frame();
    f.scroll.SetContentPosition({0, 300});
    f.Frames(10);
    EXPECT_FLOAT_EQ(f.ContentY(), 300);

    f.scroll.SetMovement(ScrollRect::MovementType::Clamped);
    f.scroll.SetContentPosition({0, 5000});
    EXPECT_FLOAT_EQ(f.ContentY(), 800);
}

TEST(ScrollRect, ContentScrolledOutOfTheViewCannotBeTapped) {
    ScrollFixture f;
    f.scroll.SetVerticalNormalizedPosition(0);  // the button rises to y 1710, above the view
    const Vector2 buttonNow{540, 1710};
    EXPECT_EQ(f.events.ObjectUnder(buttonNow), nullptr);
    f.Tap(buttonNow);
    EXPECT_TRUE(f.log.empty());
    // Scrolled back it takes taps again.
    f.scroll.SetVerticalNormalizedPosition(1);
    f.Tap(ScrollFixture::kButton);
    EXPECT_EQ(f.log, (Log{"up", "click"}));
}
