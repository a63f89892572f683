/*
 * Places each of the two layout adapters on an object in a scene fixture, runs frames, and checks
 * the scale or the padding the adapter leaves behind.
 */
#include "screens/game/LayoutAdapters.h"

#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/LinearLayoutGroup.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace screens_test {
namespace {

using Velmora::scripts::UI::TransformToCanvasSizeScaleAdapter;
using Velmora::scripts::UI::UIBlockContainerPositionAdapter;

TEST(LayoutAdapters, ContentScalesByTheDesignHeightOverTheOutermostCanvas) {
    test_support::SceneFixture fixture;
    engine::GameObject& content = fixture.Box(fixture.canvasObject, "Content", {1080, 1920});
    auto& adapter = content.AddComponent<TransformToCanvasSizeScaleAdapter>();
    // The widths match, so a ratio by width would be 1. Finding 1600/1920, about 0.833, on x as
    // well as y shows that height alone decides.
    adapter.SetDesignSize({1080, 1600});
    fixture.Frame();
    EXPECT_FLOAT_EQ(content.Transform().LocalScale().x, 1600.0F / 1920.0F);
    EXPECT_FLOAT_EQ(content.Transform().LocalScale().y, 1600.0F / 1920.0F);
    EXPECT_FLOAT_EQ(content.Transform().LocalScale().z, 1.0F);
}

TEST(LayoutAdapters, TheOfferRowGetsItsTopMarginOnlyWhenThereIsRoomAfterTheFrame) {
    struct Case {
        float height;
        float top;
    };
    // With a minimum height of 100 and a margin of 20, a row needs 120: that height still gets the
    // margin, 119 gets 0.
    for (const Case c : {Case{130, 20}, Case{120, 20}, Case{119, 0}}) {
        test_support::SceneFixture fixture;
        engine::GameObject& row = fixture.Box(fixture.canvasObject, "Blocks", {900, c.height});
        row.AddComponent<engine::LayoutElement>().SetMinHeight(100);
        auto& group = row.AddComponent<engine::VerticalLayoutGroup>();
        // 7 is neither expected result, so the later value must have been written by the adapter.
        // It is still 7 right after the component is added.
        group.SetPadding({0, 0, 7, 0});
        row.AddComponent<UIBlockContainerPositionAdapter>();
        EXPECT_FLOAT_EQ(group.Padding().top, 7.0F);
        fixture.Frame();
        fixture.Frame();
        EXPECT_FLOAT_EQ(group.Padding().top, c.top) << c.height;
    }
}

}  // namespace
}  // namespace screens_test
