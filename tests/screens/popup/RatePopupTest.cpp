/*
 * Checks the rating popup: opening it already marks the player as rated, its stars play an
 * invitation before they take taps, and one tap is accepted. The preferences store, the rate
 * controller and the analytics sink are shared by the whole process, so the fixture sets them up
 * for each test and puts them back afterwards. Events are recorded as text lines, which lets a
 * test check content and order together.
 */
#include "screens/popup/UIPopRate.h"

#include "ad_sdk/rate/RateController.h"
#include "app_shell/ui/FormHarness.h"
#include "engine/input/EventSystem.h"
#include "engine/io/KeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/widgets/Button.h"
#include "screens/common/GameAnalytics.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Velmora::scripts::UI::UIPopRate;
namespace GameAnalytics = Velmora::scripts::UI::GameAnalytics;

class RecordingEvents final : public Velmora::scripts::Analytics::IAnalyticsEventSink {
  public:
    // Flattens an event to its name and its parameters, such as "rate value=4".
    void OnEvent(std::string_view name,
                 const Velmora::scripts::Analytics::AnalyticsParams& params) override {
        std::string line(name);
        for (const auto& [key, value] : params)
            line += " " + key + "=" + value;
        lines.push_back(line);
    }
    std::vector<std::string> lines;
};

class RatePopupTest : public ::testing::Test {
  protected:
    RatePopupTest() {
        // The store is opened on a temporary file before the controller is reset, so a controller
        // created later finds an empty store.
        engine::KeyValueStore::Shared().Open(temp.Path() / "prefs.json");
        ZQ::RateController::Reset();
        GameAnalytics::Install(&events);
        UIPopRate::RegisterForm(harness.ui);
    }
    ~RatePopupTest() override {
        // The sink is a member of this fixture and must be uninstalled before it is destroyed.
        GameAnalytics::Install(nullptr);
        ZQ::RateController::Reset();
        // Lets go of the temporary file while its folder still exists: members, temp among them,
        // are destroyed after this body.
        engine::KeyValueStore::Shared() = engine::KeyValueStore();
    }
    UIPopRate& Open() {
        const int id = harness.ui.OpenUIForm(UIPopRate::AssetName, "Default");
        harness.Pump(10ms);
        auto* popup = dynamic_cast<UIPopRate*>(harness.ui.GetUIForm(id));
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    void Pass(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05)
            harness.Pump(50ms);
    }
    void TapStar(UIPopRate& popup, int star) {
        engine::GameObject* object =
            popup.GetGameObject().FindChild("Panel/Stars/Star" + std::to_string(star));
        ASSERT_NE(object, nullptr);
        const engine::Vector2 at = object->Transform().Position().XY();
        input.Dispatch(engine::InputEvent::Down(at));
        input.Dispatch(engine::InputEvent::Up(at));
    }

    testsupport::ScopedTempDir temp{"ratepopup"};
    forms_test::FormHarness harness;
    engine::tween::TweenManager tweens{harness.fixture.frames.loop};
    engine::EventSystem input{harness.fixture.scene};
    RecordingEvents events;
};

TEST_F(RatePopupTest, OpeningMarksThePlayerRatedEvenWithoutATap) {
    Open();
    EXPECT_EQ(events.lines, (std::vector<std::string>{"rate_open", "set_rated"}));
    EXPECT_TRUE(ZQ::RateController::Instance()->rated());
    // Drops the controller in memory; the next Instance must get the mark back from the store.
    ZQ::RateController::Reset();
    EXPECT_TRUE(ZQ::RateController::Instance()->rated()) << "on file";
}

// The invitation shows no star at 0.3 s and all of them at 0.8 s, and is over by 1.85 s. The tap
// on star 2 falls inside it and must leave no score.
TEST_F(RatePopupTest, StarsInviteThenAcceptTheFirstTapOnly) {
    UIPopRate& popup = Open();
    Pass(0.3);
    EXPECT_EQ(popup.StarsShown(), 0);
    Pass(0.5);
    EXPECT_EQ(popup.StarsShown(), UIPopRate::StarCount) << "filled within 0.5 s";
    TapStar(popup, 2);
    EXPECT_EQ(popup.Score(), 0) << "taps wait for the invitation to end";
    Pass(1.05);
    EXPECT_FALSE(popup.IsAnimating());
    EXPECT_EQ(popup.StarsShown(), 0);

    TapStar(popup, 4);
    // Arrives after a rating was given, so stars, score and events must all stay at 4.
    TapStar(popup, 5);
    EXPECT_EQ(popup.StarsShown(), 4);
    EXPECT_EQ(popup.Score(), 4);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"rate_open", "set_rated", "rate value=4"}))
        << "one rating per opening";
    // The rated popup stays up for at least 0.45 s and is gone by 1.05 s.
    Pass(0.45);
    EXPECT_TRUE(harness.ui.HasUIForm(UIPopRate::AssetName));
    Pass(0.6);
    EXPECT_FALSE(harness.ui.HasUIForm(UIPopRate::AssetName));
}

TEST_F(RatePopupTest, TheBackKeyDoesNotCloseIt) {
    UIPopRate& popup = Open();
    EXPECT_FALSE(popup.CanCloseByBackKey());
}

}  // namespace
