/*
 * Drives the start-up problem panel with taps sent through the event system, so layout, hit
 * testing and the choices' callbacks are tested together. Each test builds its own fixture, shows
 * a problem and taps fixed screen points, and the callbacks note what ran. Where a later tap must
 * meet the scene without the old panel, a frame is stepped first.
 */
#include "app_shell/procedure/StartupProblemPanel.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Velmora::scripts::Procedure::LaunchChoice;
using Velmora::scripts::Procedure::StartupProblemPanel;

// The panel on a reference-size screen: canvas units are screen pixels, the panel's centre is
// the screen's, and two buttons sit 200 to either side, 200 below it.
struct PanelFixture : test_support::SceneFixture {
    engine::EventSystem events{scene};
    StartupProblemPanel panel{scene};
    std::vector<std::string> chosen;

    // The screen is 1080 by 1920 with its centre at (540, 960), so the buttons are at x = 540 -
    // 200 and 540 + 200, and y = 960 - 200 = 760.
    static constexpr engine::Vector2 kFirst{340, 760};
    static constexpr engine::Vector2 kSecond{740, 760};
    static constexpr engine::Vector2 kBelowPanel{540, 200};

    void ShowTwo() {
        panel.Show("The game data could not be loaded.",
                   {{"Retry", [this] { chosen.push_back("Retry"); }},
                    {"Quit", [this] { chosen.push_back("Quit"); }}});
    }
    void Tap(engine::Vector2 at) {
        events.Dispatch(engine::InputEvent::Down(at));
        events.Dispatch(engine::InputEvent::Up(at));
    }
};

TEST(StartupProblemPanel, ShowsTheMessageAndOneLabelledButtonPerChoice) {
    PanelFixture f;
    f.ShowTwo();
    ASSERT_TRUE(f.panel.IsShown());
    std::vector<std::string> texts;
    for (auto* text : f.panel.Root()->GetComponentsInChildren<engine::Text>())
        texts.push_back(text->GetText());
    EXPECT_EQ(texts,
              (std::vector<std::string>{"The game data could not be loaded.", "Retry", "Quit"}));
}

TEST(StartupProblemPanel, ATapTakesItsChoiceOnceAndThePanelIsGoneBeforeItRuns) {
    PanelFixture f;
    bool shownDuringChoice = true;
    f.panel.Show("Problem", {{"Continue", [&] { shownDuringChoice = f.panel.IsShown(); }}});
    // A single choice is centred, so its button is at x = 540 and not at either of the two-button
    // places.
    f.Tap({540, 760});
    EXPECT_FALSE(shownDuringChoice);
    EXPECT_FALSE(f.panel.IsShown());
    f.Frame();
    f.Tap({540, 760});

    f.ShowTwo();
    f.Tap(PanelFixture::kSecond);
    // No frame runs between these taps: the first choice must shut out the second at once.
    f.Tap(PanelFixture::kFirst);
    EXPECT_EQ(f.chosen, (std::vector<std::string>{"Quit"}));
}

TEST(StartupProblemPanel, TouchesOutsideTheButtonsChooseNothingAndNeverReachWhatIsBelow) {
    PanelFixture f;
    int belowTaps = 0;
    // Covers the whole screen, so a tap the panel lets through is counted.
    engine::GameObject& below = f.Box(f.canvasObject, "Below", {1080, 1920});
    below.AddComponent<engine::Image>();
    struct Counter final : engine::Component, engine::IPointerClickHandler {
        explicit Counter(int& n) : taps(n) {}
        void OnPointerClick(engine::PointerEventData&) override { ++taps; }
        int& taps;
    };
    below.AddComponent<Counter>(belowTaps);
    f.ShowTwo();
    f.Tap(PanelFixture::kBelowPanel);
    EXPECT_TRUE(f.chosen.empty());
    EXPECT_EQ(belowTaps, 0);
    EXPECT_TRUE(f.panel.IsShown());
    f.panel.Hide();
    f.Frame();
    // The same tap now arrives, which proves the box could receive it and that the panel was what
    // stopped it before.
    f.Tap(PanelFixture::kBelowPanel);
    EXPECT_EQ(belowTaps, 1);
}

TEST(StartupProblemPanel, ShowingAgainReplacesTheFirstProblem) {
    PanelFixture f;
    f.ShowTwo();
    f.panel.Show("Second", {{"Continue", [&] { f.chosen.push_back("Continue"); }}});
    f.Frame();
    f.Tap({540, 760});
    EXPECT_EQ(f.chosen, (std::vector<std::string>{"Continue"}));
}

}  // namespace
