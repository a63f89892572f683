/*
 * Plays interstitials of the "own" provider through the whole ad SDK, from configuration text to a
 * window on a canvas. StartGame brings up the server, the configuration, a fresh SelfAd and the
 * SDK in that order, then waits for the downloads. Show asks for an interstitial, Frame moves the
 * SDK and the scene forward, and Window finds the result. The fixture collects opened links,
 * requested pictures and close actions, which the tests compare with what was shown.
 */
#include "ad_sdk/selfad/SelfAdWrapper.h"

#include "ad_sdk/ads/AdSdk.h"
#include "ad_sdk/ads/AdStartup.h"
#include "ad_sdk/config/DefaultConfig.h"
#include "ad_sdk/config/TextResources.h"
#include "ad_sdk/selfad/SelfAdInterstitial.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "support/SceneFixture.h"
#include "tests/ad_sdk/selfad/SelfAdRig.h"

#include <gtest/gtest.h>

namespace {

using selfad_test::SelfAdRig;

// The real game's road: the orchestrator makes "own" through the start-up's factory, the own
// provider fetches the shipped campaigns from the content server, and interstitials show in
// its window on a scene's canvas.
class SelfAdWrapperTest : public SelfAdRig {
  protected:
    // "own" is the only provider listed, and banners and rewarded videos are off, so an
    // interstitial can come from nowhere else.
    static constexpr std::string_view kText =
        "key,type,value\n"
        "ad_provider,options,own=1\n"
        "ad_opts,options,banner_on=0;full_on=1;rewardedvideo_on=0;retry_times=0;mediation=0\n"
        "full_opts_extra,options,video_menu=10;delay=0;times=1;cd=0;full_mode=1\n"
        "app_opts,options,resume_ad=0\n"
        "full_opts,options,own_f=1\n"
        "own_opts,options,conf=;icon_url=;pic_url=\n";

    SelfAdWrapperTest() { ZQ::AdSdk::Reset(); }
    // Runs before the members and the base class are torn down. The SDK holds the scene's canvas
    // and callbacks into this fixture, so it must end while they exist, and before the rig resets
    // SelfAd.
    ~SelfAdWrapperTest() override { ZQ::AdSdk::Reset(); }

    // Without an argument the shipped campaigns are served; otherwise the text becomes normal.conf
    // in the test's own folder.
    void StartGame(std::string_view campaigns = {}) {
        if (campaigns.empty()) {
            StartServer(selfad_test::ShippedCampaigns());
        } else {
            WriteConf(std::string(campaigns));
            StartServer(ConfFolder());
        }
        WriteTestFile(dir.Path() / "shipped/Text/default.txt", kText);
        ZQ::AdConfig::Sources sources;
        const ZQ::TextResources shipped(dir.Path() / "shipped");
        sources.push_back(std::make_unique<ZQ::DefaultConfig>(shipped));
        Config().Init(std::move(sources), ZQ::RemoteMode::Local, shipped);
        ASSERT_TRUE(Config().ready());
        // Has to precede sdk.Init: it resets SelfAd and gives it the server address, steps and
        // download folder that the provider's fetch relies on.
        NewRun();
        ZQ::AdSdk& sdk = Sdk();
        sdk.SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
        sdk.Init(
            &scene.canvasObject,
            [this](const std::string& name) {
                return ZQ::CreateAdItem(
                    name, [this](const std::string& asset, std::function<void(engine::Sprite)>) {
                        // Notes the path and drops the callback, so no sprite is delivered and the
                        // window has to work without one.
                        pictures.push_back(asset);
                    });
            },
            false);
        // At most five frames of 0.25 s; an SDK that does not start fails the check below.
        for (int i = 0; i < 5 && !sdk.isAdInited(); ++i)
            Frame();
        ASSERT_TRUE(sdk.isAdInited());
        ASSERT_TRUE(Pump());
    }

    static ZQ::AdSdk& Sdk() { return *ZQ::AdSdk::Instance(); }
    void Frame() {
        Sdk().Update(0.25);
        scene.Frame();
    }
    // Searched for afresh on each call, since a window lasts only from its showing to the frame
    // after Close. Null means none is on the canvas.
    ZQ::SelfAdInterstitial* Window() {
        engine::GameObject* root = scene.canvasObject.FindChild(ZQ::SelfAdInterstitial::kName);
        return root != nullptr ? root->GetComponent<ZQ::SelfAdInterstitial>() : nullptr;
    }
    // Asks for an interstitial as the game does at a game's end; the close action counts.
    bool Show() {
        // The result tells only that the request was accepted; it is true even in the tests where
        // no window appears.
        return Sdk().ShowSmartInterstitial(0, nullptr, [this] { ++closes; });
    }

    test_support::SceneFixture scene;
    std::vector<std::string> opened;
    std::vector<std::string> pictures;
    int closes = 0;
};

TEST_F(SelfAdWrapperTest, SuccessiveInterstitialsShowTheCampaignsInTurnAndAClickOpensTheLink) {
    StartGame();
    // The cast also proves that the factory made the real wrapper under this name.
    auto* own = dynamic_cast<ZQ::SelfAdWrapper*>(Sdk().FindProvider("own"));
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->IsInterstitalLoaded());

    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Show());
        Frame();
        ZQ::SelfAdInterstitial* window = Window();
        ASSERT_NE(window, nullptr);
        shown.push_back(window->Campaign().id);
        EXPECT_EQ(window->Tracking(), "Interstitial");
        EXPECT_EQ(pictures.back(), window->PicturePath());
        EXPECT_TRUE(window->PicturePath().starts_with("file:///"));
        // Full screen but for the banner's band at the bottom.
        EXPECT_EQ(window->GetGameObject().Transform().OffsetMin().y,
                  ZQ::SelfAdInterstitial::BANNER_HEIGHT);
        window->OnAdClick();
        // The click opens the link but leaves the window up, so the close action has not run for
        // this round. Close brings the count to i + 1.
        EXPECT_EQ(closes, i);
        window->Close();
        Frame();
        EXPECT_EQ(closes, i + 1);
        EXPECT_EQ(Window(), nullptr);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"com.velmora.gems", "com.velmora.tiles",
                                               "com.velmora.gems"}));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://velmora.example/gems",
                                                "https://velmora.example/tiles",
                                                "https://velmora.example/gems"}));
}

// The game waits for the close action to go on, so it must run once even when there is nothing to
// show, and no request may stay pending.
TEST_F(SelfAdWrapperTest, NoCampaignForTheOrientationStillRunsTheCloseAction) {
    StartGame();
    // Landscape, and the shipped campaigns have portrait pictures only.
    Sdk().SetOrientation(true, false, false, 0);
    ASSERT_TRUE(Show());
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Sdk().IsInterstitialPending());
}

TEST_F(SelfAdWrapperTest, ARefusedShowStillRunsTheCloseAction) {
    StartGame();
    // Asked when the ad is about to show; its refusal has to end in the close action just as a
    // missing campaign does.
    Sdk().checkShowSelfAdCallback = [] { return false; };
    ASSERT_TRUE(Show());
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(closes, 1);
}

// All three campaigns get their turn and a click. The javascript: and market: links are dropped
// and only the http one reaches the opener.
TEST_F(SelfAdWrapperTest, OnlyWebLinksOfACampaignAreOpened) {
    StartGame(R"json({"app": [
        {"id": "com.a", "url": "javascript:alert(1)", "portrait_pic": ["promo_gems.png"]},
        {"id": "com.b", "url": "market://details?id=com.b", "portrait_pic": ["promo_tiles.png"]},
        {"id": "com.c", "url": "http://velmora.example/c", "portrait_pic": ["promo_gems.png"]}]})json");
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Show());
        Frame();
        ASSERT_NE(Window(), nullptr);
        Window()->OnAdClick();
        Window()->Close();
        Frame();
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"http://velmora.example/c"}));
    // A link that is not opened does not keep its window from closing normally.
    EXPECT_EQ(closes, 3);
}

// All three forms end with exactly three slashes: a leading slash is not doubled, a missing one is
// added, and a path that already has the prefix is left alone.
TEST(SelfAdFileUrl, APathGetsTheFilePrefixOnce) {
    EXPECT_EQ(ZQ::FileUrl("/p/a.png"), "file:///p/a.png");
    EXPECT_EQ(ZQ::FileUrl("file:///p/a.png"), "file:///p/a.png");
    EXPECT_EQ(ZQ::FileUrl("p/a.png"), "file:///p/a.png");
}

}  // namespace
