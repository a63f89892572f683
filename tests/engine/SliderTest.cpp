/*
 * Checks that a slider keeps its value within 0..1, sizes the fill and moves the handle to match,
 * and reports changes to listeners. The fixture gathers the reported values in a list. Pointer
 * input has an effect only once a SliderDrag is added to the bar.
 */
#include "engine/widgets/Slider.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "WidgetFixture.h"
#include "engine/widgets/SliderDrag.h"

using engine::GameObject;
using engine::Slider;
using engine::Vector2;
using widget_test::WidgetFixture;

namespace {

// A 600 x 40 progress bar in the middle of the canvas (x 240..840) with a fill and a
// handle.
struct SliderFixture : WidgetFixture {
    SliderFixture() {
        // Stretched anchors with no extra size make the fill's width follow its anchors as a share
        // of the bar.
        fill.Transform().SetAnchors({0, 0}, {1, 1});
        fill.Transform().SetSizeDelta({0, 0});
        slider.SetFillRect(&fill.Transform());
        slider.SetHandleRect(&handle.Transform());
        registration = slider.OnValueChanged([this](float v) { heard.push_back(v); });
    }
    // The members below are built from this one, so their order matters.
    GameObject& bar = Hittable(canvasObject, "Bar", {600, 40});
    GameObject& fill = Box(bar, "Fill", {0, 0});
    GameObject& handle = Box(bar, "Handle", {40, 40});
    Slider& slider = bar.AddComponent<Slider>();
    std::vector<float> heard;
    Slider::Handle registration;

    float FillWidth() const { return fill.Transform().Size().x; }
};

}  // namespace

TEST(Slider, TheValueIsClampedAndDrivesTheFillAndTheHandle) {
    const struct {
        float set;
        float value;
    } cases[] = {{0.4f, 0.4f},
                 {1.5f, 1},
                 {-2, 0},
                 {std::numeric_limits<float>::quiet_NaN(), 0},
                 {std::numeric_limits<float>::infinity(), 1}};
    for (const auto& c : cases) {
        SliderFixture f;
        // Starts away from both ends, so that the cases expecting 0 prove a change. NaN needs
        // care, as it passes through a plain clamp.
        f.slider.SetValueWithoutNotify(0.7f);
        f.slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(f.slider.Value(), c.value) << c.set;
        EXPECT_FLOAT_EQ(f.FillWidth(), 600 * c.value) << c.set;
        EXPECT_FLOAT_EQ(f.handle.Transform().AnchorMin().x, c.value) << c.set;
        // Measured from the bar's centre: 0.4 gives 240 - 300 = -60.
        EXPECT_FLOAT_EQ(f.handle.Transform().LocalPosition().x, 600 * c.value - 300) << c.set;
    }
}

TEST(Slider, ListenersHearOnlyRealChangesMadeWithSetValue) {
    SliderFixture f;
    f.slider.SetValue(0.5f);
    f.slider.SetValue(0.5f);
    f.slider.SetValueWithoutNotify(0.8f);
    // 2 is clamped to 1, which differs from the silent 0.8 and is heard. The next call sets 1
    // again and stays silent.
    f.slider.SetValue(2);
    f.slider.SetValue(1);
    EXPECT_EQ(f.heard, (std::vector<float>{0.5f, 1}));
}

TEST(Slider, ADisplaySliderTakesNoInputButSliderDragFollowsThePointer) {
    SliderFixture f;
    f.Drag({390, 960}, {690, 960});
    EXPECT_FLOAT_EQ(f.slider.Value(), 0);

    f.bar.AddComponent<engine::SliderDrag>();
    // The press alone sets the value: (390 - 240) / 600 = 0.25.
    f.Down({390, 960});
    EXPECT_FLOAT_EQ(f.slider.Value(), 0.25f);
    f.Move({690, 960});
    f.Move({2000, 960});  // past the end
    EXPECT_FLOAT_EQ(f.slider.Value(), 1);
    f.Up({2000, 960});
}
