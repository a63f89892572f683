/*
 * Runs a saved Classic game that is already lost through its end: the game ends, the revival popup
 * opens about a second later, and its countdown leads to the result form. Two tests break that
 * chain, by a restart before the offer and by closing the screen under the open popup, and expect
 * no result form.
 */
#include "screens/classic/ClassicScreenRig.h"

#include "screens/game/Shapes.h"
#include "screens/popup/UIGameOverClassic.h"
#include "screens/popup/UIGameRevival.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace classic_test {
namespace {

using screens_test::Group;

// The real revival popup over the Classic screen, on a saved game where nothing fits.
class RevivalFlowTest : public ::testing::Test {
  protected:
    RevivalFlowTest() {
        rig = std::make_unique<ClassicScreenRig>(temp.Path() / "settings.json");
        rig->formRows.Add(
            {14, Constant::UIFormType::UIGameRevivalCountDown, 4, UI::UIGameRevival::AssetName});
        // On a checkerboard no two free cells share an edge, so neither the flat nor the upright
        // pair fits anywhere and the game ends without a drop.
        rig->SaveSnapshot(Snapshot({"#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.",
                                    ".#.#.#.#", "#.#.#.#.", ".#.#.#.#"},
                                   {Group({"##"}), Group({"##"}), Group({"#", "#"})}, 40));
    }
    bool RevivalShown() const { return rig->ui.HasUIForm(UI::UIGameRevival::AssetName); }
    bool ResultShown() const {
        return rig->ui.HasUIForm(UI::UIGameOverClassic::AssetName) ||
               rig->ui.HasUIForm(UI::UIGameOverClassicNewRecord::AssetName);
    }

    // Declared before rig, so it is destroyed after it and the settings folder outlasts the rig
    // that uses it.
    testsupport::ScopedTempDir temp{"revival-flow"};
    std::unique_ptr<ClassicScreenRig> rig;
};

TEST_F(RevivalFlowTest, AnOfferDueAfterTheGameWasReplacedNeverOpens) {
    UI::UIGameClassic& screen = rig->Open();
    ASSERT_TRUE(rig->FramesUntil([this] { return rig->Game().IsEnd(); }));
    // Single cells for the new game, which can be placed and so cannot end it at once.
    rig->generators.sets.push_back({Group({"#"}), Group({"#"}), Group({"#"})});
    screen.RestartGame();  // within the second before the offer
    rig->Pass(3.0);
    EXPECT_FALSE(RevivalShown());
    EXPECT_FALSE(ResultShown());
}

TEST_F(RevivalFlowTest, AnAnswerAfterTheScreenClosedDoesNothing) {
    UI::UIGameClassic& screen = rig->Open();
    ASSERT_TRUE(rig->FramesUntil([this] { return RevivalShown(); }, 400));
    rig->ui.CloseUIForm(screen);
    rig->Pass(8.0);  // the countdown runs out and answers no
    EXPECT_FALSE(RevivalShown());
    EXPECT_FALSE(ResultShown()) << "no result for a game that is gone";
}

TEST_F(RevivalFlowTest, TheCountdownRunningOutLeadsToTheResult) {
    rig->Open();
    ASSERT_TRUE(rig->FramesUntil([this] { return RevivalShown(); }, 400));
    // The result must not be up yet 5.5 s after the popup is found; it has to follow the
    // countdown.
    rig->Pass(5.5);
    EXPECT_FALSE(ResultShown());
    ASSERT_TRUE(rig->FramesUntil([this] { return ResultShown(); }, 400));
}

}  // namespace
}  // namespace classic_test
