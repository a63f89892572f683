/*
 * Runs the whole application headless and follows the adventure card on the home screen to the
 * adventure map. Each test writes the player's settings with Seed, builds the Application, and
 * then runs frames until the form or state it needs has appeared. The seeded settings choose the
 * case: no challenge record, an expired one, a running one, or a level already won. Results are
 * read both from the open forms and from the components behind GameEntry, so what is shown and
 * what is stored are checked together.
 */
#include "ad_sdk/glue/AdComponent.h"
#include "app_shell/account/AccountComponent.h"
#include "app_shell/adventure/AdventureChallengeInfo.h"
#include "app_shell/adventure/AdventureComponent.h"
#include "app_shell/application/Application.h"
#include "app_shell/constant/UIFormType.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/ui/UIManagerComponent.h"
#include "engine/platform/EngineHost.h"
#include "engine/platform/HeadlessDisplay.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/settings/SettingsStore.h"
#include "framework/ui/UIManager.h"
#include "screens/adventure/UIAdventure.h"
#include "screens/adventure/UIGameAdventure.h"
#include "screens/adventure/UIItemLevelBox.h"
#include "screens/app/GameScreens.h"
#include "screens/home/UIAdventureSummary.h"
#include "screens/home/UIGameMode.h"
#include "support/ServedApplicationTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace {

using namespace Velmora::scripts;
using FrameworkComponents::AdventureChallengeInfo;
using UI::AdventureResourceState;
using UI::UIAdventure;
using UI::UIGameMode;

// The shipped game, headless, against the shipped content and adventure package on loopback.
class AdventureCardTest : public test_support::ServedApplicationTest {
  protected:
    AdventureCardTest() : ServedApplicationTest("adventure_card") {
        options_.Seed = 3;
        options_.InstallComponents = UI::InstallGameScreens;
    }

    // The player's settings before the launch: Adventure unlocked, plus `more`.
    void Seed(const std::function<void(GameFramework::SettingsStore&)>& more = {}) {
        // Has to run before the Application is built, because it fills the settings file in the
        // data folder the application is started with. `more` runs after the two defaults, so a
        // test can add keys or overwrite these.
        GameFramework::SettingsStore seed(options_.DataFolder / "settings.json");
        seed.SetInt("IsAdventureUnlocked", 1);
        seed.SetInt("AdventureRedPointActive", 1);
        if (more) more(seed);
        ASSERT_TRUE(seed.Save());
    }

    // Hides the base version to fix the limit at thirty seconds, so a test passes only its
    // condition.
    static bool RunUntil(AppShell::Application& app, const std::function<bool()>& done) {
        return ServedApplicationTest::RunUntil(app, done, std::chrono::seconds(30));
    }
    // Can be polled from the first frame on: it gives null while the UI component is not there
    // yet, and also for a form that is absent, of another type, not yet available or already
    // closed. The pointer is good only as long as the form stays open.
    template <class T>
    static T* OpenForm() {
        if (!GameEntry::UI) return nullptr;
        auto* form = dynamic_cast<T*>(GameEntry::UI->GetUIForm(T::AssetName));
        return form && form->Available() && !form->Closed() ? form : nullptr;
    }
    // Sends press and release with a frame after each, so the two events are handled in separate
    // frames. The card's world position is used directly as the display position, without
    // conversion. Two frames have passed when it returns.
    static void TapCard(AppShell::Application& app, UIGameMode& home) {
        auto& display = dynamic_cast<engine::HeadlessDisplay&>(app.Host().Display());
        const engine::Vector2 at = home.AdventureCard()->Transform().Position().XY();
        display.Inject(engine::InputEvent::Down(at));
        ASSERT_TRUE(app.Frame());
        display.Inject(engine::InputEvent::Up(at));
        ASSERT_TRUE(app.Frame());
    }
    static std::string PlayText(const UIAdventure& map) { return map.View().txtBtnPlay->GetText(); }
};

TEST_F(AdventureCardTest, ATapDownloadsOnceThenTheMapStartsTheWeekLongChallengeAtLevelOne) {
    Seed();
    AppShell::Application app(options_);
    ASSERT_TRUE(RunUntil(app, [] { return OpenForm<UIGameMode>() != nullptr; }));
    UIGameMode& home = *OpenForm<UIGameMode>();
    // The record is there before any tap. Started is what tells an offered challenge from a
    // running one, and it is still false here.
    ASSERT_TRUE(home.CurrentRecord().has_value());
    EXPECT_EQ(home.CurrentRecord()->AdventureId, 1);
    EXPECT_FALSE(home.CurrentRecord()->Started);
    // The dot is lit because Seed stored AdventureRedPointActive as 1; opening the map later turns
    // that setting off.
    EXPECT_TRUE(home.AdventureCard()->FindChild("RedPoint/Dot")->ActiveInHierarchy());

    // A fresh player folder has no levels yet: the check ends in NotReady.
    ASSERT_TRUE(
        RunUntil(app, [&] { return home.ResourceState() != AdventureResourceState::Checking; }));
    ASSERT_EQ(home.ResourceState(), AdventureResourceState::NotReady);
    TapCard(app, home);
    // The two frames inside TapCard are enough to leave NotReady, so the state is checked without
    // running further.
    ASSERT_EQ(home.ResourceState(), AdventureResourceState::Downloading);
    const UI::UIAdventureSummary& card = *home.AdventureSummary();
    EXPECT_TRUE(card.View().objDownloadProgress->ActiveSelf());
    // A second tap while it downloads changes nothing.
    TapCard(app, home);
    EXPECT_EQ(home.ResourceState(), AdventureResourceState::Downloading);

    // No further tap is sent: the map opens by itself once the download is over.
    ASSERT_TRUE(RunUntil(app, [] { return OpenForm<UIAdventure>() != nullptr; }));
    UIAdventure& map = *OpenForm<UIAdventure>();
    EXPECT_FALSE(FrameworkComponents::AdComponent::AllowsBanner(&map)) << "no banner on the map";
    // The bar and the button text are read only after the progress run has ended. With no level
    // won, the bar stays at 0 and play leads to level 1.
    ASSERT_TRUE(RunUntil(app, [&] { return !map.ProgressRunning(); }));
    EXPECT_EQ(PlayText(map), "LEVEL 1");
    EXPECT_FLOAT_EQ(map.BarHeight(), 0.0F);
    ASSERT_FALSE(map.Boxes().empty());
    EXPECT_EQ(map.Boxes().front()->CurrentLook(), UI::UIItemLevelBox::Look::Ready);
    EXPECT_FALSE(GameEntry::Account->AdventureRedPointActive()) << "the map clears the dot";

    // Home showed this challenge as not started, and no test code has changed it since, so Started
    // was set on the way to the map. 168 hours are the seven days of the challenge.
    const AdventureChallengeInfo stored = GameEntry::Adventure->GetCurrentAdventureChallengeInfo();
    EXPECT_TRUE(stored.Started);
    EXPECT_EQ(stored.ExpireAt - stored.StartAt, std::chrono::hours{168});

    map.StartPlay();
    ASSERT_TRUE(RunUntil(app, [] { return OpenForm<UI::UIGameAdventure>() != nullptr; }));
    // The map closes once the game form is open, so the `map` reference must not be used after
    // this point.
    EXPECT_EQ(OpenForm<UIAdventure>(), nullptr);
}

TEST_F(AdventureCardTest, AnExpiredChallengeGivesWayToTheNextAdventureNotStarted) {
    Seed([](GameFramework::SettingsStore& seed) {
        AdventureChallengeInfo old(1,
                                   FrameworkComponents::ParseUtc("2001-01-01T00:00:00Z").value());
        old.Started = true;
        old.StartAt = old.CreateAt;
        // The start lies years back and the expiry only 168 hours after it, so the record has
        // lapsed whenever the test runs.
        old.ExpireAt = old.StartAt + std::chrono::hours{168};
        seed.SetObject("CurrentChallengeInfo", old.ToJson());
    });
    AppShell::Application app(options_);
    ASSERT_TRUE(RunUntil(app, [] { return OpenForm<UIGameMode>() != nullptr; }));
    UIGameMode& home = *OpenForm<UIGameMode>();
    ASSERT_TRUE(home.CurrentRecord().has_value());
    // The seeded record was for adventure 1. The launch alone moves on to 2, with no tap, and
    // Started does not carry over from the old record.
    EXPECT_EQ(home.CurrentRecord()->AdventureId, 2);
    EXPECT_FALSE(home.CurrentRecord()->Started);
    EXPECT_TRUE(home.AdventureCard()->ActiveSelf());
    EXPECT_TRUE(home.AdventureSummary()->View().objStartAdventure->ActiveSelf());
    // Asks the component as well as the form, which shows that the new record is held there and is
    // not just what home displays.
    EXPECT_EQ(GameEntry::Adventure->GetCurrentAdventureChallengeInfo().AdventureId, 2);
}

TEST_F(AdventureCardTest, ARunningChallengeShowsItsTimeLeft) {
    Seed([](GameFramework::SettingsStore& seed) {
        AdventureChallengeInfo running(
            1, std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
        running.Started = true;
        // Started a minute ago: the time left lies well inside the "6d 23h" hour.
        running.StartAt = running.CreateAt - std::chrono::minutes{1};
        // 168 hours less the minute already gone is 6 days, 23 hours and 59 minutes. The text
        // drops the minutes, so the launch has almost an hour before it would read 22h.
        running.ExpireAt = running.StartAt + std::chrono::hours{168};
        seed.SetObject("CurrentChallengeInfo", running.ToJson());
    });
    AppShell::Application app(options_);
    ASSERT_TRUE(RunUntil(app, [] { return OpenForm<UIGameMode>() != nullptr; }));
    const UI::UIAdventureSummary& card = *OpenForm<UIGameMode>()->AdventureSummary();
    EXPECT_TRUE(card.View().objRemainTime->ActiveSelf());
    EXPECT_EQ(card.View().txtRemainTime->GetText(), "Time Remaining: 6d 23h");
    // The time left and the start prompt exclude each other here: a started challenge shows the
    // first, while the expired case above ends with the second.
    EXPECT_FALSE(card.View().objStartAdventure->ActiveSelf());
    EXPECT_TRUE(RunUntil(app, [&] { return card.View().imgCover->Enabled(); }))
        << "the cover arrives from the content service";
    // Built without a picture, the image was see-through until its cover came.
    EXPECT_GT(card.View().imgCover->GetColor().a, 0.99f);
}

TEST_F(AdventureCardTest, AfterAWinTheMapGrowsTheBarToTheNextMilestoneAndRemembersIt) {
    Seed([](GameFramework::SettingsStore& seed) {
        // Level 1 is won and the map last showed progress 1, which leaves one step, from 1 to 2,
        // for the bar to grow. The suffix in both keys is the adventure id, the same 1 that is put
        // in the form data below.
        seed.SetInt("AdventureHighestLevel_1", 1);
        seed.SetInt("AdventureLatestLevelProgressShow_1", 1);
    });
    AppShell::Application app(options_);
    ASSERT_TRUE(RunUntil(app, [] { return OpenForm<UIGameMode>() != nullptr; }));
    auto data = std::make_shared<UI::UIAdventureFormData>();
    data->AdventureId = 1;
    // Opens the map directly instead of tapping the card, so this test does not go through the
    // download. The data is moved into the call and must not be used afterwards.
    GameEntry::UIManager->OpenUIForm(Constant::UIFormType::UIAdventure, std::move(data));
    ASSERT_TRUE(RunUntil(app, [] { return OpenForm<UIAdventure>() != nullptr; }));
    UIAdventure& map = *OpenForm<UIAdventure>();
    ASSERT_GE(map.Boxes().size(), 2u);
    // These looks hold only until the bar arrives, so they are read right after the map appears,
    // with no frame in between. The second box goes from Lock to Ready during the run that
    // follows.
    EXPECT_EQ(map.Boxes()[0]->CurrentLook(), UI::UIItemLevelBox::Look::Unlock);
    EXPECT_EQ(map.Boxes()[1]->CurrentLook(), UI::UIItemLevelBox::Look::Lock);
    ASSERT_TRUE(RunUntil(app, [&] { return !map.ProgressRunning(); }));
    EXPECT_FLOAT_EQ(map.BarHeight(), 615.0F);
    EXPECT_EQ(map.Boxes()[1]->CurrentLook(), UI::UIItemLevelBox::Look::Ready);
    EXPECT_EQ(PlayText(map), "LEVEL 2");
    // The stored value has moved from the seeded 1 to 2, so the progress just shown is kept in the
    // account and not only in the form.
    EXPECT_EQ(GameEntry::Account->GetAdventureLatestLevelProgressShow(1), 2);
}

}  // namespace
