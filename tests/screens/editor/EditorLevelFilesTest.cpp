/*
 * Drives the level editor's board and its file operator against real files in temporary folders.
 * The board tests build cell views by hand, send clicks as a press followed by a release, and
 * compare the board's record with what was clicked. The save tests pass such a record to the
 * operator, then read the file both with the game's converter and with the editor's own reader.
 * The rest checks what the operator must not do: save a record under the wrong adventure or level,
 * follow a link out of its folder, or report a missing file as read.
 */
#include "engine/scene/GameObject.h"
#include "game_rules/records/AdventureGameLevelConfig.h"
#include "game_rules/records/JsonConvertHelper.h"
#include "screens/editor/EditorItemBlockMap.h"
#include "screens/editor/EditorLevelConfigOperator.h"
#include "screens/editor/EditorUIGameBoard.h"
#include "support/SceneFixture.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

using namespace Velmora::GameEditor::scripts;
using engine::PointerButton;

// A path that can't be opened gives an empty string, not an error, so callers that care check
// existence separately.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// An editing board of width x height cell views, cell k the k-th child.
class EditorBoardTest : public ::testing::Test {
  protected:
    // Cells are appended row by row, so cell k lies at column k % width, row k / width. They have
    // to be in itemBlocks before Init is given the size. The board keeps plain pointers to views
    // that belong to the scene.
    EditorUIGameBoard& MakeBoard(int width, int height) {
        engine::GameObject& root = scene.Box(scene.canvasObject, "Board", {800, 800});
        auto& board = root.AddComponent<EditorUIGameBoard>();
        for (int k = 0; k < width * height; ++k) {
            engine::GameObject& object = scene.Box(root, "Cell" + std::to_string(k), {10, 10});
            auto& cell = object.AddComponent<EditorItemBlockMap>();
            cell.imgFilled = &scene.Box(object, "Filled", {10, 10});
            // One view for each item id from 1 to 6, so id n is shown by targetCollections[n - 1].
            for (int id = 1; id <= 6; ++id)
                cell.targetCollections.push_back(&scene.Box(object, "Item", {5, 5}));
            board.itemBlocks.push_back(&cell);
        }
        board.Init(width, height);
        return board;
    }
    // The press names the cell and the release names the button, so an edit needs both calls in
    // this order.
    static void Click(EditorUIGameBoard& board, int k, PointerButton button) {
        board.PressCell(board.itemBlocks[static_cast<std::size_t>(k)]);
        board.ReleaseCell(button);
    }

    test_support::SceneFixture scene;
    testsupport::ScopedTempDir temp{"editor-files"};
};

// On a 3 x 2 board cell 4 is column 1 of row 1, both ways: the board's record of a click and
// a record read back onto the board.
TEST_F(EditorBoardTest, CellsMapToColumnAndRowOnBoardsThatAreNotSquare) {
    // Sides of different length expose a mix-up of width and height: cell 4 is column 4 % 3 = 1,
    // row 4 / 3 = 1, while dividing by the height would give row 2, which doesn't exist.
    EditorUIGameBoard& board = MakeBoard(3, 2);
    board.editItemId = 5;
    Click(board, 4, PointerButton::Left);
    const EditorDataMapExtra map = board.GetCurrentMapConfig();
    // The outer index is the column: three columns of two cells each.
    ASSERT_EQ(map.Grid.size(), 3u);
    ASSERT_EQ(map.Grid[0].size(), 2u);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y)
            EXPECT_EQ(map.Grid[x][y], x == 1 && y == 1) << x << "," << y;
    EXPECT_EQ(map.extData[1][1].ItemId, 5);
    // SetCount counts filled cells, here the one clicked, and TotalCount is 3 * 2.
    EXPECT_EQ(map.SetCount, 1);
    EXPECT_EQ(map.TotalCount, 6);

    // Column 2 of row 0 is cell 2; column 0 of row 1 is cell 3.
    std::vector<std::vector<bool>> grid(3, std::vector<bool>(2, false));
    std::vector<std::vector<EditorDataExtra>> items(3, std::vector<EditorDataExtra>(2));
    grid[2][0] = true;
    grid[0][1] = true;
    items[0][1] = EditorDataExtra(3);
    // Reading replaces what the board held: cell 4, filled by the click above, has to be empty
    // afterwards, so only cells 2 and 3 pass as filled.
    board.ReadConfig(items, grid);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(board.itemBlocks[static_cast<std::size_t>(k)]->Filled(), k == 2 || k == 3) << k;
    EXPECT_EQ(board.itemBlocks[3]->ItemId(), 3);
    // Id 3 turns on the third view, index 2, and the view for id 1 stays off.
    EXPECT_TRUE(board.itemBlocks[3]->targetCollections[2]->ActiveSelf());
    EXPECT_FALSE(board.itemBlocks[3]->targetCollections[0]->ActiveSelf());
}

TEST_F(EditorBoardTest, RightClickEmptiesACellAndTakesItsTreasureOtherButtonsDoNothing) {
    EditorUIGameBoard& board = MakeBoard(8, 8);
    board.editItemId = 2;
    Click(board, 9, PointerButton::Left);
    // The cell is already filled with item 2, so a middle click that acted like a right click
    // would show as an empty cell.
    Click(board, 9, PointerButton::Middle);
    EXPECT_TRUE(board.itemBlocks[9]->Filled());
    EXPECT_TRUE(board.itemBlocks[9]->imgFilled->ActiveSelf());
    Click(board, 9, PointerButton::Right);
    EXPECT_FALSE(board.itemBlocks[9]->Filled());
    EXPECT_EQ(board.itemBlocks[9]->ItemId(), 0);
    EXPECT_FALSE(board.itemBlocks[9]->imgFilled->ActiveSelf());
    // A release without a press on a cell edits nothing.
    board.ReleaseCell(PointerButton::Left);
    // Cell 9 was emptied above, so a count of 0 also proves that the lone release didn't refill
    // the last pressed cell.
    EXPECT_EQ(board.GetCurrentMapConfig().SetCount, 0);
    // With editOn off, even a complete left click on an empty cell leaves it empty.
    board.editOn = false;
    Click(board, 1, PointerButton::Left);
    EXPECT_FALSE(board.itemBlocks[1]->Filled());
}

// Edit a shipped level, save it, and the game's own reader finds the edit; the editor reads
// it back the same.
TEST_F(EditorBoardTest, ASavedLevelIsTheGamesLevelFileWithTheEdit) {
    const auto base = temp.Path() / "levels";
    std::filesystem::create_directories(base / "Adventure/adventure_1/config");
    // The edit goes to a copy, so the shipped level stays as it is for other tests.
    std::filesystem::copy_file(
        std::filesystem::path(GAME_SHIPPED_DATA_DIR) / "Adventure/adventure_1/config/level_4.json",
        base / "Adventure/adventure_1/config/level_4.json");
    EditorLevelConfigOperator files(base);
    auto level = files.ReadConfig(1, 4);
    ASSERT_TRUE(level.has_value());
    EditorUIGameBoard& board = MakeBoard(level->Map.Width, level->Map.Height);
    board.ReadConfig(level->Map.extData, level->Map.Grid);
    // Counted on the board after loading, so the later checks hold whatever number of cells the
    // level has filled.
    const int before = board.GetCurrentMapConfig().SetCount;
    // The first free cell of that level, in board order.
    int fx = 0;
    int fy = 0;
    // Running downwards lets the lowest free cell win, because it is assigned last: with cells 19
    // and 10 free, the result is 10, so fx = 2 and fy = 1. The constants assume an 8 x 8 level.
    for (int k = 63; k >= 0; --k)
        if (!level->Map.Grid[k % 8][k / 8]) fx = k % 8, fy = k / 8;
    // On a full grid fx and fy keep 0, 0, which is filled, so the test stops here instead of
    // clicking an occupied cell.
    ASSERT_FALSE(level->Map.Grid[fx][fy]);
    board.editItemId = 2;
    Click(board, 8 * fy + fx, PointerButton::Left);
    // The whole map is taken back from the board, while the other fields of the record stay as
    // they were read from the file.
    level->Map = board.GetCurrentMapConfig();
    level->WinCondition = WinCondition::Collection;
    level->TargetCollections = {{2, 1}};
    ASSERT_TRUE(files.SaveConfig(level, 1, 4));

    const auto path = base / "Adventure/adventure_1/config/level_4.json";
    // Parsing with the game's converter, not the editor's reader, catches a format that only the
    // editor's own writer and reader agree on.
    const auto read = Velmora::scripts::GameLogic::JsonConvertHelper::ToObject<
        Velmora::scripts::GameLogic::AdventureGameLevelConfig>(ReadText(path));
    ASSERT_TRUE(read.has_value());
    const auto& game = *read;
    EXPECT_EQ(game.Level, 4);
    EXPECT_EQ(game.WinCondition,
              Velmora::scripts::GameLogic::GameConstant::WinCondition::Collection);
    EXPECT_EQ(Velmora::scripts::GameLogic::TreasureCountMap(game.TargetCollections),
              (Velmora::scripts::GameLogic::TreasureCountMap{{2, 1}}));
    ASSERT_NE(game.Map, nullptr);
    EXPECT_TRUE(game.Map->HasSet(fx, fy));
    EXPECT_EQ(game.Map->GetExt(fx, fy).ItemId, 2);
    // Exactly one more than before: the click was saved and no cell from the original level was
    // lost.
    EXPECT_EQ(game.Map->SetCount(), before + 1);

    const auto again = files.ReadConfig(1, 4);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->Map.Grid, level->Map.Grid);
    EXPECT_EQ(again->Map.extData, level->Map.extData);
    EXPECT_EQ(again->Map.SetCount, before + 1);
    EXPECT_EQ(again->TargetCollections, level->TargetCollections);
}

// One save that must be refused. Without withRecord an empty optional is passed and recordLevel
// plays no part; otherwise the record is made for adventure 1 and recordLevel, then saved under
// saveAdventure and saveLevel.
struct RefusedSave {
    const char* name;
    bool withRecord;
    int saveAdventure;
    int saveLevel;
    int recordLevel;
};

class EditorRefusedSaveTest : public ::testing::TestWithParam<RefusedSave> {
  protected:
    testsupport::ScopedTempDir temp{"editor-refused"};
};

// A refused save leaves the level file as it was.
TEST_P(EditorRefusedSaveTest, LeavesTheFileUntouched) {
    const RefusedSave& c = GetParam();
    EditorLevelConfigOperator files(temp.Path());
    // Puts a valid level 5 on disk first, so there is a file that a wrongly accepted save could
    // overwrite.
    auto blank = files.NewConfig(1, 5, 8, 8);
    ASSERT_TRUE(files.SaveConfig(blank, 1, 5));
    // Dereferenced unchecked, so each case has to use numbers that LevelPath accepts.
    const auto path = *files.LevelPath(c.saveAdventure, c.saveLevel);
    // For adventure 2 no file exists yet, and there the refusal has to show as no file being
    // created.
    const bool existed = std::filesystem::exists(path);
    const std::string before = existed ? ReadText(path) : std::string();
    std::optional<EditorDataAdventrueLevelConfig> record;
    if (c.withRecord) {
        record = files.NewConfig(1, c.recordLevel, 8, 8);
        // Makes the record differ from the blank level on disk; otherwise an overwrite could leave
        // the same text and go unnoticed.
        record->TargetScore = 999;
    }
    EXPECT_FALSE(files.SaveConfig(record, c.saveAdventure, c.saveLevel));
    EXPECT_EQ(std::filesystem::exists(path), existed);
    if (existed) {
        EXPECT_EQ(ReadText(path), before);
    }
}

// The names become part of the test names, so GoogleTest needs them unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditorRefusedSaveTest,
    ::testing::Values(RefusedSave{"NoRecord", false, 1, 5, 5},
                      RefusedSave{"AnotherAdventureThanTheOneRead", true, 2, 5, 5},
                      RefusedSave{"LevelFourRecordIntoLevelFive", true, 1, 5, 4}),
    [](const ::testing::TestParamInfo<RefusedSave>& info) { return std::string(info.param.name); });

// The editor writes only inside its folder: not through a link that leads out of it, and not
// for numbers that name no level.
TEST(EditorLevelPathsTest, StayInsideTheDataFolder) {
    testsupport::ScopedTempDir temp{"editor-paths"};
    const auto base = temp.Path() / "levels";
    const auto outside = temp.Path() / "outside";
    std::filesystem::create_directories(base);
    std::filesystem::create_directories(outside / "adventure_1/config");
    // The linked folder already holds adventure_1/config, so a write through the link would find
    // its directory and succeed if the operator didn't refuse it.
    std::filesystem::create_directory_symlink(outside, base / "Adventure");
    EditorLevelConfigOperator files(base);
    EXPECT_FALSE(files.LevelPath(1, 1).has_value());
    EXPECT_FALSE(files.LevelPath(0, 1).has_value());
    EXPECT_FALSE(files.LevelPath(1, -3).has_value());
    auto blank = files.NewConfig(1, 1, 8, 8);
    EXPECT_FALSE(files.SaveConfig(blank, 1, 1));
    EXPECT_FALSE(std::filesystem::exists(outside / "adventure_1/config/level_1.json"));

    // Removes the link itself, not the folder it points to. The same record and numbers are then
    // accepted, which shows that the link caused the refusal. The save also has to create the
    // Adventure folders, since none are left under base.
    std::filesystem::remove(base / "Adventure");
    EXPECT_TRUE(files.LevelPath(1, 1).has_value());
    EXPECT_TRUE(files.SaveConfig(blank, 1, 1));
    EXPECT_TRUE(std::filesystem::exists(base / "Adventure/adventure_1/config/level_1.json"));
}

TEST(EditorLevelPathsTest, AMissingFileReadsAsNone) {
    testsupport::ScopedTempDir temp{"editor-missing"};
    EditorLevelConfigOperator files(temp.Path());
    EXPECT_FALSE(files.ReadConfig(3, 2).has_value());
    // A failed read must not leave adventure 3, level 2 remembered as the last one read.
    EXPECT_FALSE(files.LastReadChallenge().has_value());
}

}  // namespace
