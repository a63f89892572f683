#include "ad_sdk/ads/AdSdk.h"
#include "ad_sdk/ads/HouseAdProvider.h"
#include "app_shell/application/Application.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/ui/UIManagerComponent.h"
#include "engine/platform/EngineHost.h"
#include "engine/platform/HeadlessDisplay.h"
#include "engine/scene/GameObject.h"
#include "framework/events/EventBus.h"
#include "framework/ui/UIGroup.h"
#include "framework/ui/UIManager.h"
#include "game_rules/events/GameStartEventArgs.h"
#include "screens/app/GameScreens.h"
#include "screens/classic/UIGameClassic.h"
#include "support/ServedApplicationTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace {

using namespace Velmora::scripts;

// The shipped game with its house ads: the network loads on its own thread in real time, so
// the waits below are for its loads (bounded), never for a duration.
class GameAdsTest : public test_support::ServedApplicationTest {
  protected:
    GameAdsTest() : ServedApplicationTest("game-ads") {
        options_.Seed = 11;
        options_.InstallComponents = UI::InstallGameScreens;
        options_.Ads = true;
    }

    static UI::UIGameClassic* Screen() {
        if (!GameEntry::UI) return nullptr;
        return dynamic_cast<UI::UIGameClassic*>(
            GameEntry::UI->GetUIForm(UI::UIGameClassic::AssetName));
    }
    static engine::GameObject* AdView(const char* name) {
        GameFramework::UIGroup* group =
            GameEntry::UI->GetUIGroup(FrameworkComponents::UIManagerComponent::kAdBreakGroup);
        return group != nullptr ? group->GroupObject().FindChild(name) : nullptr;
    }
    static bool AdsLoaded() {
        ZQ::AdSdk* ads = ZQ::AdSdk::Instance();
        return ads != nullptr && ads->IsInterstitialReady() && ads->IsVideoReady() &&
               ads->CurrentBanner() != nullptr;
    }
};

TEST_F(GameAdsTest, HouseAdsShowOverTheGameAndTheBackKeyClosesThem) {
    AppShell::Application app(options_);
    ASSERT_TRUE(RunUntil(app, [] { return Screen() != nullptr && Screen()->CurrentGame(); }));
    ASSERT_TRUE(RunUntil(app, AdsLoaded));
    ZQ::AdSdk& ads = *ZQ::AdSdk::Instance();
    ASSERT_NE(ads.FindProvider(ZQ::HouseAdProvider::Name), nullptr);
    engine::GameObject* banner = AdView("ZQBanner");
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->ActiveSelf());

    int starts = 0;
    const GameFramework::SubscriptionToken subscription =
        GameEntry::Event->Subscribe<Events::GameStartEventArgs>(
            this, "count starts",
            [&starts](const void*, const Events::GameStartEventArgs&) { ++starts; });

    // Replay: the placeholder covers the game, which restarts only once it has gone.
    UI::UIGameClassic& screen = *Screen();
    screen.ReplayGame();
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(app.Frame());
    ASSERT_NE(AdView("ZQAdsWindow"), nullptr);
    EXPECT_EQ(starts, 0);
    auto& display = dynamic_cast<engine::HeadlessDisplay&>(app.Host().Display());
    display.Inject(engine::InputEvent::BackKey());
    ASSERT_TRUE(RunUntil(app, [&] { return starts == 1; }));
    EXPECT_EQ(AdView("ZQAdsWindow"), nullptr);
    // The back key went to the ad, not to the screen under it.
    EXPECT_EQ(Screen(), &screen);

    // A second replay inside the cool-down: no ad, the game restarts at once.
    ASSERT_TRUE(RunUntil(app, [] { return ZQ::AdSdk::Instance()->IsInterstitialReady(); }));
    screen.ReplayGame();
    EXPECT_EQ(AdView("ZQAdsWindow"), nullptr);
    ASSERT_TRUE(RunUntil(app, [&] { return starts == 2; }));
    EXPECT_EQ(AdView("ZQAdsWindow"), nullptr);
    GameEntry::Event->Unsubscribe(subscription);
}

}  // namespace
