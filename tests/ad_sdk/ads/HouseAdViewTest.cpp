/*
 * Shows the house ad view on a real scene canvas and checks its countdown, its early endings and
 * the place of its banner. A full-screen ad tells its end through the action given to
 * ShowFullScreen, and the fixture collects these answers in a list, so that a missing or doubled
 * report shows.
 */
#include "ad_sdk/ads/HouseAdView.h"

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ZQ::HouseAdKind;
using ZQ::HouseAdView;

struct HouseAdViewTest : ::testing::Test {
    test_support::SceneFixture scene;
    std::vector<std::string> asked;
    // The loader notes which picture was asked for and never delivers one, so the view has to work
    // without its sprite. The view comes after the scene and the list it uses, and so is destroyed
    // before them.
    HouseAdView view{scene.canvasObject,
                     [this](const std::string& asset, std::function<void(engine::Sprite)>) {
                         asked.push_back(asset);
                     }};
    std::vector<bool> hidden;
    ZQ::IHouseAdScreen::HiddenAction Record() {
        return [this](bool watched) { hidden.push_back(watched); };
    }
    engine::GameObject* Find(const char* name) { return scene.canvasObject.FindChild(name); }
};

TEST_F(HouseAdViewTest, CountdownEndsTheAdWatchedOnceItRunsOut) {
    ASSERT_TRUE(view.ShowFullScreen(HouseAdKind::RewardedVideo, 2, Record()));
    EXPECT_EQ(asked, std::vector<std::string>{HouseAdView::kVideoPicture});
    EXPECT_NE(Find("ZQAdsWindow"), nullptr);
    // One at a time.
    EXPECT_FALSE(view.ShowFullScreen(HouseAdKind::Interstitial, 2, Record()));
    // After 60 frames the two-second ad is still running; after 150 in all it has ended, once and
    // as watched.
    for (int i = 0; i < 60; ++i)
        scene.Frame();
    EXPECT_TRUE(hidden.empty());
    for (int i = 0; i < 90; ++i)
        scene.Frame();
    EXPECT_EQ(hidden, std::vector<bool>{true});
    EXPECT_FALSE(view.IsShowingFullScreen());
    // The report is checked before this frame and the window's removal after it.
    scene.Frame();
    EXPECT_EQ(Find("ZQAdsWindow"), nullptr);
}

TEST_F(HouseAdViewTest, ClosedEarlyOrTakenAwayEndsItOnceUnwatched) {
    ASSERT_TRUE(view.ShowFullScreen(HouseAdKind::Interstitial, 5, Record()));
    EXPECT_TRUE(view.CloseFullScreen());
    EXPECT_FALSE(view.CloseFullScreen());
    scene.Frame();
    EXPECT_EQ(hidden, std::vector<bool>{false});

    // The screen it was on goes while it shows: it still ends, once.
    hidden.clear();
    ASSERT_TRUE(view.ShowFullScreen(HouseAdKind::Interstitial, 5, Record()));
    scene.Frame();
    // Nobody calls the view here. It has to notice by itself that its window is gone, and the next
    // frame reports the ad as unwatched.
    scene.scene.Destroy(*Find("ZQAdsWindow"));
    scene.Frame();
    EXPECT_EQ(hidden, std::vector<bool>{false});
    EXPECT_FALSE(view.IsShowingFullScreen());
}

TEST_F(HouseAdViewTest, BannerIsAStripAlongTheBottom) {
    EXPECT_FALSE(view.IsBannerShown());
    view.ShowBanner();
    engine::GameObject* banner = Find("ZQBanner");
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(view.IsBannerShown());
    EXPECT_EQ(asked, std::vector<std::string>{HouseAdView::kBannerPicture});
    const engine::RectTransform& rect = banner->Transform();
    // Anchors from (0,0) to (1,0) stretch the strip over the full width along the bottom edge, so
    // the upper offset alone sets its height.
    EXPECT_EQ(rect.AnchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(rect.AnchorMax(), (engine::Vector2{1, 0}));
    EXPECT_EQ(rect.OffsetMax().y, HouseAdView::kBannerHeight);
    view.HideBanner();
    EXPECT_FALSE(view.IsBannerShown());
}

}  // namespace
