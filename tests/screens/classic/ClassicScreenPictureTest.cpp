// The Classic screen drawn by the software renderer and compared with pictures in
// tests/data/screens: a game in progress (classic_screen.png), and the clear feedback caught
// while it plays (classic_feedback_*.png: the combo text of a fourth combo, then the score pop
// with its praise). After a deliberate change to the screen's look, run with
// UPDATE_GOLDEN_PICTURES=1 to write the new pictures, and look at them before committing them.
#include "screens/classic/ClassicScreenRig.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteAtlas.h"
#include "screens/common/ThemeSprites.h"
#include "screens/effects/UIComboText.h"
#include "screens/effects/UIGamePopScore.h"
#include "support/GoldenPicture.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace classic_test {
namespace {

using screens_test::Group;

std::filesystem::path Golden(const char* name) {
    return std::filesystem::path(GAME_TESTS_DIR) / "data" / "screens" / name;
}

// The screen in a window of half the reference canvas, with the theme's atlases.
class ClassicScreenPicture : public ::testing::Test {
  protected:
    void Start(unsigned seed, std::chrono::milliseconds frameStep) {
        engine::DisplayOptions window;
        window.size = {540, 960};
        window.softwareRenderer = true;
        engine::Random::Shared().Seed(seed);
        rig = std::make_unique<ClassicScreenRig>(temp.Path() / "settings.json", &window);
        rig->frameStep = frameStep;
        const auto atlases =
            std::filesystem::path(GAME_GENERATED_DATA_DIR) / "Theme_4" / "SpriteAtlas";
        UI::ThemeSprites::Install(
            engine::SpriteAtlas::Load(rig->display->Renderer(),
                                      atlases / "SpriteAtlas_4_Main.json"),
            engine::SpriteAtlas::Load(rig->display->Renderer(), atlases / "SpriteAtlas_4_UI.json"));
    }
    ~ClassicScreenPicture() override { UI::ThemeSprites::Clear(); }

    template <class View>
    bool Showing() const {
        return !rig->uiRoot.GetComponentsInChildren<View>().empty() ||
               !rig->entityRoot.GetComponentsInChildren<View>().empty();
    }

    testsupport::ScopedTempDir temp{"classic-picture"};
    std::unique_ptr<ClassicScreenRig> rig;
};

TEST_F(ClassicScreenPicture, AGameInProgressDrawsAsStored) {
    Start(7, std::chrono::milliseconds(50));
    rig->account.SetBestScore(2480);
    GameLogic::ClassicGameSnapshotData snapshot =
        Snapshot({"........", "..##....", ".####...", "......##", "#.....##", "##...###",
                  "###.####", "###.####"},
                 {Group({"###"}), Group({"#", "#"}), Group({"##", "#."})}, 1260);
    snapshot.BestScoreAtStart = 2480;
    rig->SaveSnapshot(snapshot);
    rig->OpenScreen();
    // A column of two into the gap of the bottom rows: two lines clear, the score counts up.
    rig->Drop(1, {3, 6});
    rig->Pass(4.0);  // the clear, the pop and the praise have played out
    ASSERT_TRUE(rig->IsWaitingForPlayer());

    const auto picture = rig->display->Renderer().ReadPixels();
    ASSERT_TRUE(picture.has_value());
    ASSERT_EQ(picture->Width(), 540);
    test_support::ExpectMatchesGolden(*picture, Golden("classic_screen.png"),
                                      "classic_screen_actual.png");
}

TEST_F(ClassicScreenPicture, AFourthComboThenItsScorePopAndPraiseDrawAsStored) {
    Start(11, std::chrono::milliseconds(25));
    rig->account.SetBestScore(900);
    GameLogic::ClassicGameSnapshotData snapshot =
        Snapshot({"........", "........", "........", "..#.....", ".###....", "......##",
                  "###.####", "###.####"},
                 {Group({"###"}), Group({"#", "#"}), Group({"##"})}, 240);
    snapshot.BestScoreAtStart = 900;
    snapshot.Combo = 3;
    rig->SaveSnapshot(snapshot);
    rig->OpenScreen();
    rig->Drop(1, {3, 6});

    ASSERT_TRUE(rig->FramesUntil([this] { return Showing<UI::UIComboText>(); }));
    rig->Pass(0.35);  // grown and settled
    const auto combo = rig->display->Renderer().ReadPixels();
    ASSERT_TRUE(combo.has_value());

    ASSERT_TRUE(rig->FramesUntil([this] { return Showing<UI::UIGamePopScore>(); }));
    rig->Pass(0.45);  // the pop and the praise word have settled
    const auto pop = rig->display->Renderer().ReadPixels();
    ASSERT_TRUE(pop.has_value());

    ASSERT_NO_FATAL_FAILURE(test_support::ExpectMatchesGolden(
        *combo, Golden("classic_feedback_combo.png"), "classic_feedback_combo_actual.png"));
    test_support::ExpectMatchesGolden(*pop, Golden("classic_feedback_pop.png"),
                                      "classic_feedback_pop_actual.png");
}

}  // namespace
}  // namespace classic_test
