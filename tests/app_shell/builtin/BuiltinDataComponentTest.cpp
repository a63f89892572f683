/*
 * Runs the launch loading view with scripted picture loads and hand-stepped frames, so each state
 * between request and answer can be looked at. The component builds the view under the canvas from
 * its template when asked, and hiding the view takes it off the canvas again. The view's builder
 * sends its picture requests to the scripted loader, where they stay open until a test answers
 * them by index. Progress has two values, the target that was set and the value shown, and frames
 * move the second towards the first.
 */
#include "app_shell/builtin/BuiltinDataComponent.h"

#include "app_shell/ScriptedAssetLoader.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resource/ResourceManager.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Velmora::scripts::FrameworkComponents::BuiltinDataComponent;
using Velmora::scripts::FrameworkComponents::UILaunchLoading;

class BuiltinDataComponentTest : public ::testing::Test {
  protected:
    // The body runs after the members below are built, so loader and builtin are ready here. Tests
    // that need another template, or none, make their own component.
    BuiltinDataComponentTest() {
        builtin.LoadingUITemplate = std::make_shared<const GameFramework::ViewTemplate>(
            "Assets/Velmora/Builtin/UILaunchLoading.prefab",
            UILaunchLoading::Builder(loader.Function()));
    }
    // Measures the laid-out bar instead of the number the view keeps. The path must exist in the
    // built view, since the result of FindChild is used unchecked.
    float FillWidth(UILaunchLoading& view) {
        return view.GetGameObject().FindChild("Progress/FillArea/Fill")->Transform().Size().x;
    }

    // Before the scene: textures shown by the view must not outlive their renderer.
    engine::NullRenderer renderer;
    // builtin takes the fixture's canvas in its initializer, so it has to be declared after the
    // fixture.
    test_support::SceneFixture fixture;
    app_shell_test::ScriptedAssetLoader loader;
    BuiltinDataComponent builtin{fixture.canvasObject};
};

TEST_F(BuiltinDataComponentTest, GetLoadingUITwiceMakesOneViewAndShowsItEachTime) {
    UILaunchLoading* first = builtin.GetLoadingUI();
    ASSERT_NE(first, nullptr);
    // Switched off by hand so that the second call has to turn the view on again, not merely
    // return it.
    first->GetGameObject().SetActive(false);
    UILaunchLoading* second = builtin.GetLoadingUI();
    EXPECT_EQ(first, second);
    EXPECT_TRUE(second->GetGameObject().ActiveSelf());
    EXPECT_EQ(fixture.canvasObject.ChildCount(), 1u);
    EXPECT_EQ(builtin.LaunchLoading(), first);
    EXPECT_EQ(loader.requests.size(), 4u) << "its four pictures, once";

    builtin.HideLoadingUI();
    EXPECT_EQ(builtin.LaunchLoading(), nullptr);
    // Counted without running a frame, so the view must leave the canvas inside HideLoadingUI.
    EXPECT_EQ(fixture.canvasObject.ChildCount(), 0u);
    // The new view is not compared with first, because a new object may get the address of the
    // destroyed one.
    UILaunchLoading* later = builtin.GetLoadingUI();
    ASSERT_NE(later, nullptr);
    EXPECT_NE(builtin.LaunchLoading(), nullptr);
}

TEST_F(BuiltinDataComponentTest, WithoutATemplateThereIsNoLoadingView) {
    BuiltinDataComponent bare(fixture.canvasObject);
    EXPECT_EQ(bare.GetLoadingUI(), nullptr);
    EXPECT_NO_THROW(bare.HideLoadingUI());
    // This template's builder adds nothing, so the object it makes has no UILaunchLoading to
    // return.
    bare.LoadingUITemplate = std::make_shared<const GameFramework::ViewTemplate>(
        "Assets/Velmora/Builtin/Other.prefab", [](engine::GameObject&) {});
    EXPECT_EQ(bare.GetLoadingUI(), nullptr) << "a view without the loading screen on it";
    // A frame passes before the count, which leaves room for the rejected object to be removed at
    // the end of a frame.
    fixture.Frame();
    EXPECT_EQ(fixture.canvasObject.ChildCount(), 0u);
}

TEST_F(BuiltinDataComponentTest, StatusTextAndBarFollowStartUp) {
    UILaunchLoading& view = *builtin.GetLoadingUI();
    fixture.Frame();
    auto* status = view.GetGameObject().FindChild("Status")->GetComponent<engine::Text>();
    EXPECT_EQ(status->GetText(), "Loading...");
    view.SetStatusText("Checking version...");
    EXPECT_EQ(status->GetText(), "Checking version...");

    view.SetProgress(0.5f);
    fixture.Frame();
    // One frame after the target became 0.5, the shown value must lie strictly between 0 and 0.5.
    const float early = view.DisplayedProgress();
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 0.5f) << "the bar glides";
    for (int i = 0; i < 120; ++i)
        fixture.Frame();
    EXPECT_FLOAT_EQ(view.DisplayedProgress(), 0.5f);
    // The width at 0.5 serves as the unit, so the test needs no pixel size: at 1.0 the fill must
    // be twice as wide. SnapProgress applies the target without a frame.
    const float half = FillWidth(view);
    view.SetProgress(1.0f);
    view.SnapProgress();
    EXPECT_NEAR(FillWidth(view), 2 * half, 0.01f);

    // Out of range and NaN values are held to the bar's ends.
    for (const auto& [given, kept] :
         {std::pair(1.7f, 1.0f), std::pair(-2.0f, 0.0f), std::pair(std::nanf(""), 0.0f)}) {
        // The last two inputs leave the target at 0 while the snap above had left the bar full. No
        // frame runs in between, so the checks after the loop show that going to 0 skips the
        // glide.
        view.SetProgress(given);
        EXPECT_FLOAT_EQ(view.Progress(), kept);
    }
    EXPECT_FLOAT_EQ(view.DisplayedProgress(), 0.0f) << "a new phase from 0 is followed at once";
    EXPECT_FALSE(view.GetGameObject().FindChild("Progress/FillArea/Fill")->ActiveSelf());
}

TEST_F(BuiltinDataComponentTest, PicturesFillInAsTheyArriveAndAMissingOneIsHarmless) {
    UILaunchLoading& view = *builtin.GetLoadingUI();
    engine::MainThreadQueue queue;
    GameFramework::ResourceManager resources(
        queue, {std::filesystem::path(GAME_GENERATED_DATA_DIR), {}, {}}, &renderer, nullptr);
    GameFramework::Asset frame;
    // The asset arrives through the queue, so frame stays empty until RunPending below.
    resources.LoadAsset(UILaunchLoading::kFrameAsset, GameFramework::AssetType::Texture,
                        {[&](const std::string&, const GameFramework::Asset& asset, double,
                             const GameFramework::UserData&) { frame = asset; },
                         {},
                         {}});
    queue.RunPending();
    // Ties index 2 to the frame picture, so a changed request order stops the test here instead of
    // answering the wrong request.
    ASSERT_EQ(loader.requests[2].assetName, UILaunchLoading::kFrameAsset);
    loader.Succeed(2, frame);
    loader.Fail(0);
    auto* image = view.GetGameObject().FindChild("Progress")->GetComponent<engine::Image>();
    ASSERT_TRUE(image->GetSprite().has_value());
    EXPECT_EQ(image->GetType(), engine::Image::Type::Sliced);
    // The border is half the sprite's height: a sprite 40 high would need a left border of 20.
    EXPECT_FLOAT_EQ(image->GetSprite()->border.left, image->GetSprite()->Size().y / 2);
    auto* band = view.GetGameObject().FindChild("Background/Band");
    ASSERT_NE(band, nullptr);
    EXPECT_FALSE(band->GetComponent<engine::Image>()->GetSprite().has_value());
    builtin.HideLoadingUI();
    // Request 1 was left open on purpose, so its answer comes after the view was destroyed.
    EXPECT_NO_THROW(loader.Succeed(1, frame)) << "a picture for a view that is gone";
}

}  // namespace
