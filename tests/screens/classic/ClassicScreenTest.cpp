#include "screens/classic/ClassicScreenRig.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "screens/common/ThemeSprites.h"
#include "screens/effects/UIPopPraiseText.h"

#include "screens/game/BlockGroup.h"
#include "screens/game/UIBlockGroupSlot.h"
#include "screens/popup/UIGameOverClassic.h"
#include "screens/popup/UIGameRevivalFormData.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace classic_test {
namespace {

using screens_test::Group;
using Slot = UI::UIBlockGroupSlot;
using Cells = std::vector<Vector2Int>;

// No two empty cells side by side and no full line, offering only groups of two cells: no
// group fits anywhere.
GameLogic::ClassicGameSnapshotData Stuck(int score) {
    // A checkerboard: the hole at (1, 0) has filled neighbours at (0, 0), (2, 0) and (1, 1), and
    // the same holds for the other holes. Each row and column has four of its eight cells filled,
    // so nothing clears. A single cell would still fit, which the revival test relies on.
    return Snapshot({"#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#",
                     "#.#.#.#.", ".#.#.#.#"},
                    {Group({"##"}), Group({"##"}), Group({"#", "#"})}, score);
}

class ClassicScreenTest : public ::testing::Test {
  protected:
    // The rig exists before the test body runs, so a test can fill the account, the generators or
    // the save before it opens the screen.
    ClassicScreenTest() { Restart(); }

    // A new rig over the same save, as when the player comes back to the game.
    void Restart() {
        // The old rig has to go first. Assigning alone would build the new rig while the old one
        // still lived, with both working on the same settings.json. References into the old rig,
        // such as a screen, are dead after this.
        rig.reset();
        rig = std::make_unique<ClassicScreenRig>(temp.Path() / "settings.json");
    }
    // The condition is tested before the first frame, so a screen already at rest passes without
    // any time going by. False means it did not settle within 2000 frames, about 32 s of game time
    // at the 16 ms step.
    bool Settled() {
        return rig->FramesUntil([this] { return rig->IsWaitingForPlayer(); });
    }
    // A save that has never counted a game reads as 0.
    int GamesStarted() const { return rig->account.GetInt("GameTimes_Classic", 0); }

    // Declared before the rig so that it is destroyed after it: the rig still has its settings
    // file while it shuts down.
    testsupport::ScopedTempDir temp{"classic-screen"};
    std::unique_ptr<ClassicScreenRig> rig;
};

TEST_F(ClassicScreenTest, ADroppedGroupLandsOnItsCellsScoresAndIsSavedAtOnce) {
    // Queued before the screen opens, so that this set is the first offer and slot 0 holds the
    // two-cell group.
    rig->generators.sets.push_back({Group({"##"}), Group({"#"}), Group({"#"})});
    UI::UIGameClassic& screen = rig->OpenScreen();
    ASSERT_TRUE(rig->PieceCells().empty());

    // The group's cell (0, 0) goes to column 2, row 3, so its second cell lands on (3, 3). Rows
    // count downwards from the top.
    rig->Drop(0, {2, 3});
    ASSERT_TRUE(Settled());
    EXPECT_EQ(rig->PieceCells(), (Cells{{2, 3}, {3, 3}}));
    EXPECT_TRUE(screen.BlockGroupSlots()[0]->Empty());
    EXPECT_TRUE(rig->Game().blockDataMap()->HasSet(2, 3));

    rig->Pass(0.6);  // the count-up
    // One point for each placed cell. The label reaches the total only after its count-up, hence
    // the wait before this check.
    EXPECT_EQ(screen.Score(), 2);
    ASSERT_TRUE(rig->SnapshotOnDisk());
    const auto saved = rig->account.GetGameClassicSnapshotSaved();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->CurrentScore, 2);
    EXPECT_TRUE(saved->BoardMap->HasSet(3, 3));
}

TEST_F(ClassicScreenTest, ARefusedDropEasesTheGroupBackIntoItsSlot) {
    rig->SaveSnapshot(Snapshot({"#......."}, {Group({"##"}), Group({"#"}), Group({"#"})}));
    UI::UIGameClassic& screen = rig->OpenScreen();
    const Cells before = rig->PieceCells();
    ASSERT_EQ(before, (Cells{{0, 0}}));

    // The cases share one group: each drop picks up what the previous refusal put back into slot
    // 0, so the checks on settling and on the slot are fatal.
    struct Case {
        const char* what;
        engine::Vector2 anchor;
    };
    // The board's only piece is at (0, 0), which refuses the first case. In the third the anchor
    // is in the last column, 7, so the second cell of the pair would need column 8.
    const Case cases[] = {
        {"onto an occupied cell", rig->CellCentre({0, 0})},
        {"off the board", engine::Vector2{540, 1750}},
        {"into the gap past the last column", rig->CellCentre({7, 4}) + engine::Vector2{0, 0}},
    };
    for (const Case& c : cases) {
        rig->DropAt(0, c.anchor);
        ASSERT_TRUE(Settled()) << c.what;
        const Slot& slot = *screen.BlockGroupSlots()[0];
        ASSERT_FALSE(slot.Empty()) << c.what;
        EXPECT_EQ(rig->PieceCells(), before) << c.what;
        // Back at rest: the group sits in the slot, at the resting scale.
        const UI::BlockGroup& group = *slot.GroupView();
        EXPECT_FLOAT_EQ(group.Container()->Transform().LocalScale().x, UI::BlockGroup::RestScale)
            << c.what;
    }
    // Counted over all three drops: a refused drop is not a move.
    EXPECT_EQ(rig->Game().PlaceCount(), 0);
}

TEST_F(ClassicScreenTest, AClearTakesTheLineOffTheViewTogetherWithTheModelCells) {
    // Row 7 lacks only its last cell. The piece at (2, 6) belongs to no full line and has to stay
    // where it is, so the test also shows that cells above a cleared line do not fall.
    rig->SaveSnapshot(Snapshot({"........", "........", "........", "........", "........",
                                "........", "..#.....", "#######."},
                               {Group({"#"}), Group({"#"}), Group({"#"})}));
    UI::UIGameClassic& screen = rig->OpenScreen();
    ASSERT_EQ(rig->PieceCells().size(), 8u);

    rig->Drop(0, {7, 7});
    ASSERT_TRUE(Settled());
    rig->Pass(1.0);
    EXPECT_EQ(rig->PieceCells(), (Cells{{2, 6}}));
    for (int x = 0; x < 8; ++x)
        EXPECT_FALSE(rig->Game().blockDataMap()->HasSet(x, 7)) << x;
    // One cell placed, one line cleared.
    EXPECT_EQ(rig->Game().Score(), 11);
    // The model has its total of 1 + 10 = 11 first; the label agrees only once the count-up has
    // run within the second passed above.
    EXPECT_EQ(screen.Score(), 11);
    EXPECT_EQ(rig->sound.Count(Constant::SoundType::BlockBreak), 1);
    // The clear runs as a task of the screen, and none may be left once the board is at rest.
    EXPECT_EQ(screen.PendingTaskCount(), 0u);
}

TEST_F(ClassicScreenTest, AFreshScreenOverTheSameSaveResumesBoardOfferAndScore) {
    rig->generators.sets.push_back({Group({"##"}), Group({"#", "#"}), Group({"###"})});
    rig->OpenScreen();
    // The upright pair covers (5, 2) and (5, 3). Using slot 1 leaves a gap in the middle of the
    // offer, so a resume that closed up the remaining groups would be noticed.
    rig->Drop(1, {5, 2});
    ASSERT_TRUE(Settled());
    rig->Pass(0.6);
    const Cells board = rig->PieceCells();
    ASSERT_EQ(board, (Cells{{5, 2}, {5, 3}}));
    // Copied by value, like the board above, because Restart destroys the screen they come from.
    const int score = rig->Screen()->Score();

    Restart();
    // No set is queued in the new rig; the block counts 2 and 3 checked below are those of the
    // groups left over in slots 0 and 2.
    UI::UIGameClassic& resumed = rig->OpenScreen();
    EXPECT_EQ(rig->PieceCells(), board);
    EXPECT_EQ(resumed.Score(), score);
    EXPECT_EQ(rig->Game().Score(), score);
    const auto& slots = resumed.BlockGroupSlots();
    ASSERT_FALSE(slots[0]->Empty());
    EXPECT_TRUE(slots[1]->Empty()) << "the used slot stays used";
    ASSERT_FALSE(slots[2]->Empty());
    EXPECT_EQ(slots[0]->GroupView()->BlockCount(), 2);
    EXPECT_EQ(slots[2]->GroupView()->BlockCount(), 3);
    // The width shows that the shape came back as a row of three and not merely as three blocks.
    EXPECT_EQ(slots[2]->GroupView()->Data()->BlocksData()->Width(), 3);
}

TEST_F(ClassicScreenTest, ASaveThatCannotBeRestoredIsDroppedAndANewGameStarts) {
    // The snapshot is sound except for its board, which is then swapped for one of 9 by 9 where
    // the game plays on 8 by 8. The row count of 8 below shows that nothing of that board was
    // taken over.
    GameLogic::ClassicGameSnapshotData snapshot = Snapshot({"#"}, {Group({"#"}), nullptr, nullptr});
    snapshot.BoardMap = std::make_shared<GameLogic::BlockDataMapExtra>(9, 9);
    rig->SaveSnapshot(snapshot);
    UI::UIGameClassic& screen = rig->OpenScreen();
    EXPECT_TRUE(rig->PieceCells().empty());
    EXPECT_EQ(screen.Score(), 0);
    EXPECT_EQ(rig->Game().MapRowCount(), 8);
    EXPECT_EQ(GamesStarted(), 1);
}

TEST_F(ClassicScreenTest, AGameOverLeadsThroughTheLossToTheRecordPopupAndPlayStartsOneNewGame) {
    rig->SaveSnapshot(Stuck(40));
    // Open rather than OpenScreen, because this game is lost without a move and OpenScreen waits
    // for one that is in play.
    UI::UIGameClassic& screen = rig->Open();

    ASSERT_TRUE(rig->FramesUntil(
        [this] { return rig->Top<UI::UIGameOverClassicNewRecord>() != nullptr; }, 1500));
    // The loss was shown on the board first: the no-space tip and the filled board.
    EXPECT_TRUE(screen.GetGameObject().FindChild("Content/NoSpaceLeftTips")->ActiveSelf());
    // All 8 x 8 cells: the 32 pieces of the checkerboard and 32 more that fill its holes for the
    // loss.
    EXPECT_EQ(rig->PieceCells().size(), 64u);
    // A finished game must not be there to resume.
    EXPECT_FALSE(rig->account.GetGameClassicSnapshotSaved().has_value());
    // The very first game always ends on a record.
    EXPECT_EQ(rig->account.GetBestScore(), 40);
    EXPECT_EQ(rig->account.LowGradeCount(), 0);

    UI::UIGameOverClassicNewRecord& popup = *rig->Top<UI::UIGameOverClassicNewRecord>();
    ASSERT_TRUE(rig->FramesUntil([&] { return popup.ButtonsShown(); }, 300));
    rig->Pass(0.5);
    // The point is copied out while the popup is up, so the later taps do not depend on the popup
    // still being there.
    const engine::Vector2 play =
        popup.GetGameObject().FindChild("Panel/Buttons/BtnPlay")->Transform().Position().XY();
    const int gamesBefore = GamesStarted();
    // Three quick taps, the last one a frame later, stand for an impatient player. The count of
    // started games may rise by one only.
    rig->Tap(play);
    rig->Tap(play);
    rig->Frame();
    rig->Tap(play);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(GamesStarted(), gamesBefore + 1);
    EXPECT_EQ(rig->Top<UI::UIGameOverClassicNewRecord>(), nullptr);
    EXPECT_TRUE(rig->PieceCells().empty());
    EXPECT_EQ(rig->Game().Score(), 0);
    rig->Pass(0.6);
    EXPECT_EQ(screen.Score(), 0);
    EXPECT_FALSE(screen.GetGameObject().FindChild("Content/NoSpaceLeftTips")->ActiveSelf());
}

// The result is judged against the best at the start of the game: 80 is below 100, so the plain
// popup comes, the low-grade count goes from 2 to 3 and the stored best stays.
TEST_F(ClassicScreenTest, AGameBelowTheBestItStartedWithEndsOnThePlainResult) {
    rig->account.SetBestScore(100);
    rig->account.SetLowGradeCount(2);
    GameLogic::ClassicGameSnapshotData snapshot = Stuck(80);
    snapshot.BestScoreAtStart = 100;
    rig->SaveSnapshot(snapshot);
    rig->Open();
    ASSERT_TRUE(
        rig->FramesUntil([this] { return rig->Top<UI::UIGameOverClassic>() != nullptr; }, 1500));
    EXPECT_EQ(rig->account.LowGradeCount(), 3);
    EXPECT_EQ(rig->account.GetBestScore(), 100);
    ASSERT_NE(rig->Top<UI::UIGameOverClassic>()->FormData(), nullptr);
    EXPECT_EQ(rig->Top<UI::UIGameOverClassic>()->FormData()->Score, 80);
    EXPECT_EQ(rig->Top<UI::UIGameOverClassic>()->FormData()->BestScore, 100);
}

// The first drop takes the score from 95 past 100: one cell and one line give 95 + 1 + 10 = 106.
// Row 6 keeps its hole, ready for a second clear in the same game.
TEST_F(ClassicScreenTest, PassingTheBestItStartedWithShowsTheBannerOnceAndKeepsTheRecord) {
    rig->account.SetBestScore(100);
    GameLogic::ClassicGameSnapshotData snapshot =
        Snapshot({"........", "........", "........", "........", "........", "........",
                  "#######.", "#######."},
                 {Group({"#"}), Group({"#"}), Group({"#"})}, 95);
    snapshot.BestScoreAtStart = 100;
    rig->SaveSnapshot(snapshot);
    UI::UIGameClassic& screen = rig->OpenScreen();
    EXPECT_EQ(screen.BestScore(), 100);

    rig->Drop(0, {7, 7});
    ASSERT_TRUE(Settled());
    rig->Pass(1.0);
    EXPECT_EQ(screen.Score(), 106);
    EXPECT_EQ(screen.BestScore(), 106) << "the best label follows the count once passed";
    EXPECT_EQ(rig->account.GetBestScore(), 106);
    EXPECT_TRUE(rig->Game().HasRecordBreak());
    EXPECT_EQ(rig->sound.Count(Constant::SoundType::NewRecord), 1);

    // Fills the hole in row 6, so a second line clears with the score already above the old best.
    // That must raise the score without another banner.
    rig->Drop(1, {7, 6});
    ASSERT_TRUE(Settled());
    rig->Pass(1.0);
    EXPECT_GT(screen.Score(), 106);
    EXPECT_EQ(rig->sound.Count(Constant::SoundType::NewRecord), 1) << "one banner per game";
}

TEST_F(ClassicScreenTest, ATwoLinePraiseShowsOneWordAndSoundsOnce) {
    rig->SaveSnapshot(Snapshot({"........", "........", "........", "........", "........",
                                "........", "###.####", "###.####"},
                               {Group({"#", "#"}), Group({"#"}), Group({"#"})}));
    // The lettering pictures, to tell the praise words on screen by their sprites.
    engine::IRenderer& renderer = rig->display->Renderer();
    const auto atlases = std::filesystem::path(GAME_GENERATED_DATA_DIR) / "Theme_4" / "SpriteAtlas";
    UI::ThemeSprites::Install(
        engine::SpriteAtlas::Load(renderer, atlases / "SpriteAtlas_4_Main.json"),
        engine::SpriteAtlas::Load(renderer, atlases / "SpriteAtlas_4_UI.json"));
    // A failed ASSERT returns from the test at once, so the clearing hangs on a destructor. As a
    // local it also runs before the fixture destroys the rig, whose renderer the atlases were
    // loaded with.
    struct Uninstall {
        ~Uninstall() { UI::ThemeSprites::Clear(); }
    } uninstall;
    UI::UIGameClassic& screen = rig->OpenScreen();
    // The upright pair fills column 3 of rows 6 and 7, which completes both lines in one move.
    rig->Drop(0, {3, 6});
    ASSERT_TRUE(rig->FramesUntil([&] {
        return !screen.GetGameObject().GetComponentsInChildren<UI::UIPopPraiseText>().empty();
    }));
    rig->Pass(0.4);
    int praiseViews = 0;
    // Searches from the UI root and not from the screen, so a second word shown on another form
    // would count too.
    for (const engine::Image* image : rig->uiRoot.GetComponentsInChildren<engine::Image>())
        if (image->GetSprite() && image->GetSprite()->name.starts_with("praise_")) ++praiseViews;
    EXPECT_EQ(praiseViews, 1);
    // Time enough for a late second praise to make itself heard before the sounds are counted.
    rig->Pass(2.0);
    EXPECT_EQ(rig->sound.Count(Constant::SoundType::Good), 1);
}

// The way a player leaves a game while its score still counts up past the best.
struct LeaveCase {
    const char* name;
    // GoogleTest finds this by argument-dependent lookup; without it a failure would print the
    // parameter as raw bytes.
    friend void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }
    // Leaves and runs on until the screen has settled.
    void (*leave)(ClassicScreenRig&, UI::UIGameClassic&);
};

class LeavingDuringTheCountTest : public ClassicScreenTest,
                                  public ::testing::WithParamInterface<LeaveCase> {};

// The move is worth 11 points, from 95 to 106, so there is a short span in which the label has
// passed 100 but has not arrived. The player leaves within it, and the whole gain must be kept,
// not the number the label had reached.
TEST_P(LeavingDuringTheCountTest, KeepsTheBestTheGainPassed) {
    rig->account.SetBestScore(100);
    GameLogic::ClassicGameSnapshotData snapshot =
        Snapshot({"........", "........", "........", "........", "........", "........",
                  "........", "#######."},
                 {Group({"#"}), Group({"#"}), Group({"#"})}, 95);
    snapshot.BestScoreAtStart = 100;
    rig->SaveSnapshot(snapshot);
    UI::UIGameClassic& screen = rig->OpenScreen();

    rig->Drop(0, {7, 7});
    ASSERT_TRUE(rig->FramesUntil([&] { return screen.Score() > 100; }));
    ASSERT_TRUE(screen.IsCountingScore()) << "left before the count arrived";
    // Read before leaving, because a replay or a closed screen no longer has this game.
    const int gained = rig->Game().Score();
    GetParam().leave(*rig, screen);
    EXPECT_EQ(rig->account.GetBestScore(), gained);

    // A fresh start over the same save, as after the process was killed.
    Restart();
    EXPECT_EQ(rig->account.GetBestScore(), gained) << "the best is in the file, not only in memory";
}

// Kill does nothing at all, so the best has to be stored by the time the label passes the old one,
// with no help from a leaving step. The names become test name suffixes, as in
// KeepsTheBestTheGainPassed/Replay, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    ClassicScreen, LeavingDuringTheCountTest,
    ::testing::Values(LeaveCase{"Replay",
                                [](ClassicScreenRig& rig, UI::UIGameClassic& screen) {
                                    screen.ReplayGame();
                                    rig.Pass(1.0);
                                }},
                      LeaveCase{"Home",
                                [](ClassicScreenRig& rig, UI::UIGameClassic& screen) {
                                    screen.GoHome();
                                    rig.Pass(1.0);
                                }},
                      LeaveCase{"Kill", [](ClassicScreenRig&, UI::UIGameClassic&) {}}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

TEST_F(ClassicScreenTest, ClosingTheScreenMidClearCancelsTheClearWithItsGame) {
    rig->SaveSnapshot(Snapshot({"........", "........", "........", "........", "........",
                                "........", "........", "#######."},
                               {Group({"#"}), Group({"#"}), Group({"#"})}));
    UI::UIGameClassic& screen = rig->OpenScreen();
    rig->Drop(0, {7, 7});
    // Settled is not used here, since it would wait until the clear is over and leave nothing to
    // cancel.
    rig->Pass(0.1);  // the line effect is on its way
    ASSERT_NE(screen.CurrentGame(), nullptr);
    rig->ui.CloseUIForm(screen);
    // Long enough for a clear that survived the closing to go on and show itself as a game, a
    // pending task or an entity in the checks below.
    rig->Pass(2.0);
    EXPECT_EQ(screen.CurrentGame(), nullptr);
    EXPECT_EQ(screen.PendingTaskCount(), 0u);
    EXPECT_EQ(rig->entities.EntityCount(), 0u);
    EXPECT_EQ(rig->Screen(), nullptr);

    // The saved game is the one before the clear settled; opening again resumes it.
    UI::UIGameClassic& reopened = rig->OpenScreen();
    EXPECT_NE(reopened.CurrentGame(), nullptr);
}

}  // namespace
}  // namespace classic_test

namespace classic_test {
namespace {

// The revival countdown as far as the game screen sees it: it opens with the screen's answer.
class RevivalPopupDouble final : public REDivu::GFExtend::UGuiFormT<UI::UIGameRevivalFormData> {
  public:
    // Hands the answer to the callback that the game screen put into the form data. The form does
    // not close itself, so a test can answer several times and closes it separately.
    void Answer(bool watched) { FormData()->ConfirmRevivalCallback(watched); }
};

// Puts the double in place of the countdown form before the screen opens, so the game screen opens
// it by its usual form type. The registration belongs to the current rig; a test that called
// Restart would have to repeat it.
class RevivalTest : public ClassicScreenTest {
  protected:
    RevivalTest() {
        const auto type = Constant::UIFormType::UIGameRevivalCountDown;
        const std::string asset = "Assets/Velmora/UI/UIForms/UIGameRevivalCountDown.prefab";
        // The row leads from the form type to the asset path and the factory below is found by
        // that path, so both must use the same string.
        rig->formRows.Add({14, type, 4, asset});
        rig->ui.RegisterUIFormFactory(asset,
                                      [](engine::GameObject& root) -> GameFramework::UIFormLogic& {
                                          return root.AddComponent<RevivalPopupDouble>();
                                      });
        rig->SaveSnapshot(Stuck(40));
    }
    // Runs to the game over and then to the offer; the offer must not come sooner than 1 s.
    RevivalPopupDouble& WaitForOffer() {
        rig->Open();
        // These checks are not fatal ones because an ASSERT returns without a value, which a
        // function returning a reference does not allow.
        EXPECT_TRUE(rig->FramesUntil([this] { return rig->Game().IsEnd(); }));
        rig->Pass(0.9);
        EXPECT_EQ(rig->Top<RevivalPopupDouble>(), nullptr) << "offered too soon";
        // At most 40 frames of 16 ms, 0.64 s, so the offer has to come between 0.9 s and about 1.5
        // s after the end of the game.
        EXPECT_TRUE(
            rig->FramesUntil([this] { return rig->Top<RevivalPopupDouble>() != nullptr; }, 40));
        return *rig->Top<RevivalPopupDouble>();
    }
};

TEST_F(RevivalTest, AWatchedVideoCountsOnceAndPlayGoesOnWithTheRevivalOffer) {
    RevivalPopupDouble& popup = WaitForOffer();
    // Only the first answer counts: neither the repeated yes nor the late no may change the two
    // counts checked below.
    popup.Answer(true);
    popup.Answer(true);
    popup.Answer(false);
    rig->ui.CloseUIForm(popup);
    ASSERT_TRUE(Settled());
    UI::UIGameClassic& screen = *rig->Screen();
    EXPECT_EQ(screen.WatchVideoCount(), 1);
    EXPECT_EQ(rig->Game().RevivalCount(), 1);
    // The revival offer fits: single cells go into the holes of the board.
    rig->Drop(0, {1, 0});
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(rig->Game().blockDataMap()->HasSet(1, 0));
    EXPECT_EQ(rig->Top<UI::UIGameOverClassicNewRecord>(), nullptr);
}

TEST_F(RevivalTest, ARefusedOfferGoesStraightToTheResultAndLaterAnswersAreIgnored) {
    RevivalPopupDouble& popup = WaitForOffer();
    // The reverse order of the test above: after a no, a later yes must not bring the game back or
    // count a video.
    popup.Answer(false);
    popup.Answer(true);
    rig->ui.CloseUIForm(popup);
    ASSERT_TRUE(rig->FramesUntil(
        [this] { return rig->Top<UI::UIGameOverClassicNewRecord>() != nullptr; }, 300));
    EXPECT_EQ(rig->Screen()->WatchVideoCount(), 0);
    EXPECT_EQ(rig->Game().RevivalCount(), 0);
}

}  // namespace
}  // namespace classic_test

namespace classic_test {
namespace {

TEST_F(ClassicScreenTest, AnOfferWithAUsedSlotLeavesThatSlotEmptyAndEveryPieceIsAccounted) {
    // A null group in the snapshot stands for a slot whose group was already placed.
    rig->SaveSnapshot(Snapshot({"##......"}, {Group({"##"}), nullptr, Group({"#", "#", "#"})}));
    UI::UIGameClassic& screen = rig->OpenScreen();
    const auto& slots = screen.BlockGroupSlots();
    ASSERT_FALSE(slots[0]->Empty());
    EXPECT_TRUE(slots[1]->Empty());
    ASSERT_FALSE(slots[2]->Empty());
    // Two on the board, two and three in the slots: nothing else is out of the pool.
    EXPECT_EQ(rig->viewPool.PiecesInUse(), 7u);

    // With slot 1 empty from the start, these two drops use up the offer and bring the next one.
    // Neither completes a line, so the board holds 2 + 2 + 3 = 7 pieces.
    rig->Drop(0, {4, 4});
    rig->Drop(2, {0, 3});
    ASSERT_TRUE(Settled());
    // The next offer replaced the used one; the placed pieces stay on the board.
    EXPECT_EQ(rig->PieceCells().size(), 7u);
    // The next set is not scripted, so its size is added up from the slots. A piece that was never
    // returned to the pool, or returned while still shown, would break the sum.
    std::size_t offered = 0;
    for (const Slot* slot : slots)
        if (!slot->Empty()) offered += static_cast<std::size_t>(slot->GroupView()->BlockCount());
    EXPECT_EQ(rig->viewPool.PiecesInUse(), 7u + offered);
}

TEST_F(ClassicScreenTest, AShakeStartedDuringAnotherStillEndsWhereTheContentRests) {
    UI::UIGameClassic& screen = rig->OpenScreen();
    engine::RectTransform& content = screen.GetGameObject().FindChild("Content")->Transform();
    // Taken before the first shake, while the content is certainly not displaced.
    const engine::Vector2 rest = content.AnchoredPosition();
    // The second shake starts 0.1 s into the first, with the content off its place. Had it taken
    // that position for the resting one, the content would end up shifted.
    for (int strength : {2, 1}) {
        screen.Shake(strength);
        rig->Pass(0.1);
        EXPECT_NE(content.AnchoredPosition(), rest) << strength;
    }
    rig->Pass(1.0);
    EXPECT_EQ(content.AnchoredPosition(), rest);
}

}  // namespace
}  // namespace classic_test
