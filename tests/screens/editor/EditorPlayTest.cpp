/*
 * Runs the whole application with the level editor open and works the editor through its own
 * methods. The game and the editor are pointed at one temporary copy of the generated Adventure
 * package, so a level saved in the editor is the one the Adventure screen loads. Each test builds
 * the application from the prepared options, runs frames until the wanted screen is ready, and
 * only then uses it.
 */
#include "app_shell/application/Application.h"
#include "app_shell/entry/GameEntry.h"
#include "framework/ui/UIManager.h"
#include "screens/adventure/UIGameAdventure.h"
#include "screens/app/GameScreens.h"
#include "screens/editor/EditorSession.h"
#include "screens/editor/EditorUIGameBoard.h"
#include "screens/editor/UILevelEditor.h"
#include "support/FramesUntil.h"
#include "support/ServedApplicationTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using namespace Velmora::scripts;
using Velmora::GameEditor::scripts::EditorSession;
using Velmora::GameEditor::scripts::UILevelEditor;

// The game with the editor on a copy of the built Adventure package, read in place.
class EditorPlayTest : public test_support::ServedApplicationTest {
  protected:
    // Fills options_ before a test constructs its Application from it. Saves land in the copy, so
    // the generated package stays unchanged between tests.
    EditorPlayTest() : ServedApplicationTest("editor-play") {
        folder_ = temp_.Path() / "levels";
        std::filesystem::create_directories(temp_.Path());
        std::filesystem::copy(std::filesystem::path(GAME_GENERATED_DATA_DIR) / "AdventurePack",
                              folder_, std::filesystem::copy_options::recursive);
        options_.AdventureFolder = folder_;
        UI::GameScreenOptions screens;
        screens.EditorFolder = folder_;
        options_.InstallComponents = UI::GameScreensInstaller(screens);
    }

    // The session is stepped along with the frames until done holds, so done has to tolerate
    // screens that aren't there yet.
    bool RunUntil(AppShell::Application& app, const std::function<bool()>& done) {
        return test_support::FramesUntil(
            app, [this] { session_.Step(); }, done);
    }
    // Null before the UI exists, while the form isn't open, or if the form has another type. It is
    // looked up on each call, so wait conditions can poll it.
    static UILevelEditor* Editor() {
        return GameEntry::UI ? dynamic_cast<UILevelEditor*>(
                                   GameEntry::UI->GetUIForm(UILevelEditor::AssetName))
                             : nullptr;
    }
    static UI::UIGameAdventure* Adventure() {
        return GameEntry::UI ? dynamic_cast<UI::UIGameAdventure*>(
                                   GameEntry::UI->GetUIForm(UI::UIGameAdventure::AssetName))
                             : nullptr;
    }

    std::filesystem::path folder_;
    EditorSession session_;
};

// Edit, save, load, play: a new collection level drawn on the editor's board is the level the
// Adventure screen plays, and the editor reads it back as drawn.
TEST_F(EditorPlayTest, ANewCollectionLevelIsSavedReadBackAndPlayed) {
    AppShell::Application app(options_);
    ASSERT_TRUE(RunUntil(app, [] { return Editor() != nullptr && !Editor()->Closed(); }));
    UILevelEditor& editor = *Editor();
    // The argument is a step, not a level number: from level 1, a step of 2 gives level 3.
    editor.ChangeLevel(2);
    ASSERT_EQ(editor.Level(), 3);
    editor.NewLevel();
    auto& board = *editor.Board();
    board.editItemId = 4;
    // Index 8 * row + column: 17 is column 1 of row 2, 18 is column 2 of row 2, and 46 is column 6
    // of row 5. The checks below read them as [1][2] and [6][5].
    for (int k : {8 * 2 + 1, 8 * 2 + 2, 8 * 5 + 6}) {
        board.PressCell(board.itemBlocks[static_cast<std::size_t>(k)]);
        board.ReleaseCell(engine::PointerButton::Left);
    }
    editor.ChangeEditItem(0);
    // Two steps of one make a target of two of item 4, fewer than the three placed, so target and
    // placed count can't be confused below.
    editor.ChangeTarget(1);
    editor.ChangeTarget(1);
    ASSERT_TRUE(editor.SaveLevel());

    // Load: what was saved comes back onto a fresh board.
    editor.NewLevel();
    // An empty board first, so the three cells seen after loading can only come from the file.
    ASSERT_EQ(board.GetCurrentMapConfig().SetCount, 0);
    ASSERT_TRUE(editor.LoadLevel());
    const auto read = board.GetCurrentMapConfig();
    EXPECT_EQ(read.SetCount, 3);
    EXPECT_EQ(read.extData[1][2].ItemId, 4);
    EXPECT_EQ(read.extData[6][5].ItemId, 4);

    editor.PlayLevel();
    // Waits for the level as well as the screen, because the config is dereferenced right after.
    ASSERT_TRUE(RunUntil(app, [] { return Adventure() && Adventure()->LevelConfig(); }));
    const auto& level = *Adventure()->LevelConfig();
    EXPECT_EQ(level.Level, 3);
    EXPECT_EQ(level.WinCondition, GameLogic::GameConstant::WinCondition::Collection);
    EXPECT_EQ(GameLogic::TreasureCountMap(level.TargetCollections),
              (GameLogic::TreasureCountMap{{4, 2}}));
    ASSERT_NE(level.Map, nullptr);
    EXPECT_EQ(level.Map->SetCount(), 3);
    EXPECT_EQ(level.Map->GetExt(1, 2).ItemId, 4);
    EXPECT_EQ(level.Map->GetExt(6, 5).ItemId, 4);
}

// The editor picks only levels the adventure has: none above its last.
TEST_F(EditorPlayTest, LevelsStayWithinTheAdventure) {
    AppShell::Application app(options_);
    ASSERT_TRUE(RunUntil(app, [] { return Editor() != nullptr && !Editor()->Closed(); }));
    UILevelEditor& editor = *Editor();
    // A step past either end stops at the end instead of being dropped: 1 + 100 gives 12, and 12 -
    // 100 gives 1.
    editor.ChangeLevel(100);
    EXPECT_EQ(editor.Level(), 12);
    editor.ChangeLevel(-100);
    EXPECT_EQ(editor.Level(), 1);
    // The package has a single adventure, so the step leaves the editor on it.
    editor.ChangeAdventure(10);
    EXPECT_EQ(editor.Adventure(), 1);
}

}  // namespace
