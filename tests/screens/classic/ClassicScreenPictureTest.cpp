// The Classic screen in the middle of a game, drawn by the software renderer and compared with
// tests/data/screens/classic_screen.png. After a deliberate change to the screen's look, run
// with UPDATE_GOLDEN_PICTURES=1 to write the new picture, and look at it before committing it.
#include "screens/classic/ClassicScreenRig.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteAtlas.h"
#include "screens/common/ThemeSprites.h"
#include "support/GoldenPicture.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace classic_test {
namespace {

using screens_test::Group;

const std::filesystem::path kGolden =
    std::filesystem::path(GAME_TESTS_DIR) / "data" / "screens" / "classic_screen.png";

TEST(ClassicScreenPicture, AGameInProgressDrawsAsStored) {
    testsupport::ScopedTempDir temp("classic-picture");
    engine::DisplayOptions window;
    window.size = {540, 960};  // half the reference canvas
    window.softwareRenderer = true;
    engine::Random::Shared().Seed(7);
    ClassicScreenRig rig(temp.Path() / "settings.json", &window);
    rig.frameStep = std::chrono::milliseconds(50);
    const auto atlases = std::filesystem::path(GAME_GENERATED_DATA_DIR) / "Theme_4" / "SpriteAtlas";
    UI::ThemeSprites::Install(
        engine::SpriteAtlas::Load(rig.display->Renderer(), atlases / "SpriteAtlas_4_Main.json"),
        engine::SpriteAtlas::Load(rig.display->Renderer(), atlases / "SpriteAtlas_4_UI.json"));

    rig.account.SetBestScore(2480);
    GameLogic::ClassicGameSnapshotData snapshot =
        Snapshot({"........", "..##....", ".####...", "......##", "#.....##", "##...###",
                  "###.####", "###.####"},
                 {Group({"###"}), Group({"#", "#"}), Group({"##", "#."})}, 1260);
    snapshot.BestScoreAtStart = 2480;
    rig.SaveSnapshot(snapshot);
    rig.OpenScreen();
    // A column of two into the gap of the bottom rows: two lines clear, the score counts up.
    rig.Drop(1, {3, 6});
    rig.Pass(4.0);  // the clear, the pop and the praise have played out
    ASSERT_TRUE(rig.IsWaitingForPlayer());

    const auto picture = rig.display->Renderer().ReadPixels();
    UI::ThemeSprites::Clear();
    ASSERT_TRUE(picture.has_value());
    ASSERT_EQ(picture->Width(), 540);
    test_support::ExpectMatchesGolden(*picture, kGolden, "classic_screen_actual.png");
}

}  // namespace
}  // namespace classic_test
