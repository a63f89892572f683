// The Classic rules' side of the first-run tutorial: its sets, its drop rule, its step after a
// clear, its start board, and its end.

#include "game_rules/GameConstant.h"
#include "game_rules/modes/fakes/FakeGuide.h"
#include "game_rules/modes/fakes/ModeRig.h"

#include <gtest/gtest.h>

namespace game_test {
namespace {

using GameState = BlockGameBase::GameState;

// The raw pointer is only compared, never read. The tests rely on the game and this helper getting
// the same template object, so equal addresses prove that a shape is shared and not copied.
const BlockDataMapExtra* Template(int id) {
    return GameConstant::GetTamselTemplate(id, false).get();
}

// The shape each slot shows, by template (null for an empty slot).
std::vector<const BlockDataMapExtra*> SlotShapes(const BlockGameClassic& game) {
    // Needs a started game, since the slot array is dereferenced without a check.
    std::vector<const BlockDataMapExtra*> shapes;
    for (const auto& group : *game.BlockGroupDataArray())
        shapes.push_back(group ? group->BlocksData().get() : nullptr);
    return shapes;
}

class ClassicTutorial : public ::testing::Test {
  protected:
    // The guide is attached before any Init, because Init already asks it for the start board and
    // the first set.
    ClassicTutorial() { rig.game->SetupGuide(guide); }

    // A resumed game on this board with three single cells.
    static GameStateClassicSerializableData Resume(const BlockDataMapExtra& board, int score = 0) {
        GameStateClassicSerializableData data =
            GameRig::Resume(board, BlockGroupDataList{Group({"#"}), Group({"#"}), Group({"#"})});
        data.Snapshot->CurrentScore = score;
        return data;
    }

    // Declared before the guide, which is built with the rig's log; members are initialised in
    // this order, so swapping them would hand over a log that does not exist yet.
    ClassicRig rig;
    // The fixture owns the guide. The game does not keep it alive, which the test that resets this
    // pointer depends on.
    std::shared_ptr<FakeGuide> guide = std::make_shared<FakeGuide>(rig.base.log);
    BlockGameClassic& game() { return *rig.game; }
};

// --- the sets

TEST(ClassicTemplateIds, BecomeColourlessGroupsSharingTheTemplateShapes) {
    // Zero and negative ids stand for empty slots. The list may be longer than the three slots of
    // a game, and each id keeps its position in the result.
    const std::vector<int> ids = {0, 4, -3, 51};
    const auto groups = BlockGameClassic::BlockTemplateIdsToBlockGroupData(ids);

    ASSERT_TRUE(groups);
    ASSERT_EQ(groups->size(), 4U);
    EXPECT_EQ((*groups)[0], nullptr);
    ASSERT_NE((*groups)[1], nullptr);
    EXPECT_EQ((*groups)[1]->Color(), BlockColor::None);
    EXPECT_EQ((*groups)[1]->BlocksData().get(), Template(4));
    EXPECT_EQ((*groups)[2], nullptr);
    EXPECT_EQ((*groups)[3]->BlocksData().get(), Template(51));
}

TEST(ClassicTemplateIds, AnIdWithoutATemplateIsAnEmptySlotAndNoIdsAreNone) {
    // 51 is the last id with a template, so 52 is the first one past the end. It empties its own
    // slot and leaves its neighbour alone.
    const std::vector<int> unknown = {52, 1};
    const auto groups = BlockGameClassic::BlockTemplateIdsToBlockGroupData(unknown);
    ASSERT_TRUE(groups);
    EXPECT_EQ((*groups)[0], nullptr);
    EXPECT_EQ((*groups)[1]->BlocksData().get(), Template(1));

    // No ids give a null list, while ids that are all unusable give a list of empty slots; callers
    // have to handle both.
    EXPECT_FALSE(BlockGameClassic::BlockTemplateIdsToBlockGroupData({}));
}

TEST_F(ClassicTutorial, TheListZeroFourZeroOffersOnlyTheMiddleSlot) {
    // The key is the number of sets dealt so far, so 0 is the first set of the game.
    guide->blockIds = {{0, {0, 4, 0}}};
    rig.Start();

    EXPECT_EQ(SlotShapes(game()),
              (std::vector<const BlockDataMapExtra*>{nullptr, Template(4), nullptr}));
    EXPECT_EQ((*game().BlockGroupDataArray())[1]->Color(), BlockColor::None);
    EXPECT_EQ(rig.base.script.generateCalls, 0);
    EXPECT_EQ(guide->requestedCounts, std::vector<int>{0});
}

TEST_F(ClassicTutorial, SetsFromTheFourthOnComeFromTheGenerator) {
    // Key 3 is left out, so the guide has no list for the fourth set.
    guide->blockIds = {{0, {1, 1, 1}}, {1, {1, 1, 1}}, {2, {1, 1, 1}}};
    rig.Start();

    for (int set = 0; set < 3; ++set) {
        EXPECT_EQ(SlotShapes(game()), std::vector<const BlockDataMapExtra*>(3, Template(1)));
        for (int slot = 0; slot < 3; ++slot)
            rig.Place(slot, Vector2Int(slot, set));
    }

    // The guide is still asked for the fourth set, and only then does the generator step in. The
    // game's own count includes the guide's sets: 3 + 1 = 4.
    EXPECT_EQ(guide->requestedCounts, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(rig.base.script.generateCalls, 1);
    EXPECT_EQ(game().GenerateBlockCount(), 4);
}

struct FallbackCase {
    const char* name;
    std::vector<int> ids;
};

class ClassicTutorialFallback : public ClassicTutorial,
                                public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(ClassicTutorialFallback, ASetWithoutAnyGroupIsDealtByTheGenerator) {
    guide->blockIds = {{0, GetParam().ids}};
    // The pair in slot 0 marks the generator's set, so the cell count of 2 below shows where the
    // groups came from.
    rig.base.script.sets.push_back({Group({"##"}), Group({"#"}), {}});
    rig.Start();
    // A set without groups must not reach this frame; the state below shows that the game plays on
    // with the generator's set.
    rig.Frame();

    EXPECT_EQ(rig.base.script.generateCalls, 1);
    EXPECT_EQ((*game().BlockGroupDataArray())[0]->BlocksData()->SetCount(), 2);
    EXPECT_EQ(game().State(), GameState::Playing);
}

INSTANTIATE_TEST_SUITE_P(Lists, ClassicTutorialFallback,
                         ::testing::Values(FallbackCase{"Empty", {}},
                                           FallbackCase{"OnlyUnknownIds", {60, 99, 52}},
                                           FallbackCase{"OnlyEmptySlots", {0, 0, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the drop rule and the hooks

TEST_F(ClassicTutorial, ADropOffTheTargetCellsGoesBackAndShowsNoGhost) {
    guide->targetCells = {Vector2Int(2, 3)};
    rig.Start(Resume(Board8({})));
    rig.Frame();

    // Drives the drag by hand instead of using Place, so that the ghosts can be checked between
    // the move and the release.
    game().OnBlockSelect(&rig.base.Slot(0), Vector2(-100.0F, -100.0F));
    game().OnDragMove(PointerEventData{CellCentre(Vector2Int(1, 1)), &rig.base.camera});
    EXPECT_TRUE(rig.base.board.ghosts.empty());
    game().OnDragEnd(PointerEventData{CellCentre(Vector2Int(1, 1)), &rig.base.camera});

    EXPECT_EQ(game().PlaceCount(), 0);
    EXPECT_EQ(rig.base.sound.played.back(), SoundType::PlaceCancel);

    // The same slot is used again, so the refused drop must have returned its group, and the
    // target cell now accepts it.
    rig.Place(0, Vector2Int(2, 3));
    EXPECT_EQ(game().PlaceCount(), 1);
    EXPECT_TRUE(game().blockDataMap()->HasSet(2, 3));
}

TEST_F(ClassicTutorial, ReceivesSelectionsAndDropEndsAlsoWhenTheGameIgnoresThem) {
    rig.Start(Resume(Board8({})));
    rig.Frame();
    rig.base.log.Clear();

    // No slot under the pointer, then a release without a selection.
    game().OnBlockSelect(nullptr, Vector2(0.0F, 0.0F));
    game().OnDragEnd(PointerEventData{Vector2(0.0F, 0.0F), &rig.base.camera});
    EXPECT_EQ(rig.base.log.Count("Guide.OnBlockSelect"), 1U);
    EXPECT_EQ(rig.base.log.Count("Guide.OnDragEnd"), 1U);

    // A placement: the release arrives twice, the placement hook once and before the end.
    rig.Place(0, Vector2Int(0, 0));
    EXPECT_EQ(rig.base.log.Count("Guide.OnBlockPlaced"), 1U);
    EXPECT_EQ(rig.base.log.Count("Guide.OnDragEnd"), 3U);
    // The search starts at the slot's own entry because the log already holds a drop end from the
    // release without a selection.
    EXPECT_LT(rig.base.log.IndexOf("Guide.OnBlockPlaced"),
              rig.base.log.IndexOf("Guide.OnDragEnd", rig.base.log.IndexOf("Slot0.OnPlace")));
}

// --- after a clear

TEST_F(ClassicTutorial, AfterAClearTheTutorialStepsAfterHalfASecondAndTheGameIsSaved) {
    guide->nextBoard = std::make_shared<BlockDataMapExtra>(Board8({"", "", "", "", "", "", "##"}));
    // A cleared board at this score would be celebrated without the tutorial.
    rig.Start(Resume(Board8({".#######"}), 500));
    rig.Frame();

    rig.Place(0, Vector2Int(0, 0));

    EXPECT_EQ(guide->afterLineClears, 1);
    // The clear leaves an empty board at 500 + 11 = 511 points, well over the limit of 200, so
    // only the tutorial step holds the celebration back.
    EXPECT_TRUE(rig.screen.praises.empty());
    // The tutorial's board is on the game, and the step's save and the clear's save hold it.
    EXPECT_TRUE(game().blockDataMap()->HasSet(0, 6));
    const std::size_t step = rig.base.log.IndexOf("Guide.AfterLineClear");
    // The save has to be the very next entry after the step, so the new board is stored at once
    // and does not depend on the clear's later save.
    EXPECT_EQ(rig.base.log.IndexOf("SaveGame", step), step + 1);
    ASSERT_GE(rig.base.ui.saves.size(), 2U);
    EXPECT_TRUE(rig.base.ui.saves.back().board.At(1, 6));
}

TEST_F(ClassicTutorial, TheStepWaitsHalfASecondAfterTheClearPresentation) {
    rig.Start(Resume(Board8({".#######"})));
    rig.Drop(0, Vector2Int(0, 0));

    // Presentation (300 ms and its frames), then the 500 ms wait.
    rig.Run(std::chrono::milliseconds(700));
    EXPECT_EQ(guide->afterLineClears, 0);
    rig.Run(std::chrono::milliseconds(200));
    EXPECT_EQ(guide->afterLineClears, 1);
}

TEST_F(ClassicTutorial, AShutDownDuringTheWaitEndsTheStepWithoutTouchingTheGame) {
    rig.Start(Resume(Board8({".#######"})));
    rig.Drop(0, Vector2Int(0, 0));
    // Past the presentation's 300 ms but short of 800, so the shutdown falls inside the wait.
    rig.Run(std::chrono::milliseconds(500));
    ASSERT_TRUE(rig.base.log.Has("Presentation.Done"));
    const std::size_t saves = rig.screen.savedTexts.size();

    game().ShutDown();
    rig.Run(std::chrono::milliseconds(1000));

    EXPECT_EQ(guide->afterLineClears, 0);
    EXPECT_EQ(guide->destroys, 1);
    EXPECT_EQ(rig.screen.savedTexts.size(), saves);
}

TEST_F(ClassicTutorial, OnceEndedTheGamePlaysWithoutIt) {
    // The guide ends itself with its first step. Row 2 keeps the board from being empty after the
    // first clear, so the second clear can show the normal rules.
    guide->stepsBeforeEnd = 1;
    rig.Start(Resume(Board8({".#######", "", ".#######"}), 500));
    rig.Frame();

    rig.Place(0, Vector2Int(0, 0));
    ASSERT_TRUE(guide->destroyed);
    rig.Place(1, Vector2Int(0, 2));

    // The second clear empties the board: celebrated, no tutorial step.
    EXPECT_EQ(guide->afterLineClears, 1);
    EXPECT_EQ(rig.screen.praises.size(), 1U);
    game().ShutDown();
    // A guide that has ended is no longer the game's, so the shutdown does not destroy it a second
    // time.
    EXPECT_EQ(guide->destroys, 0);
}

TEST_F(ClassicTutorial, AShutDownDestroysAPresentTutorialOnce) {
    rig.Start(Resume(Board8({})));

    game().ShutDown();

    EXPECT_EQ(guide->destroys, 1);
    EXPECT_TRUE(rig.base.log.Has("Guide.Destroy"));
}

TEST_F(ClassicTutorial, ATutorialTheScreenDroppedCountsAsAbsent) {
    // This target would refuse the drop on (0, 0) below, so the placement counts only if the game
    // notices that the guide is gone.
    guide->targetCells = {Vector2Int(7, 7)};
    rig.Start(Resume(Board8({})));
    rig.Frame();
    guide.reset();

    rig.Place(0, Vector2Int(0, 0));

    EXPECT_EQ(game().PlaceCount(), 1);
}

// --- the start board

TEST_F(ClassicTutorial, APlayerWithoutASavedGameStartsOnTheTutorialBoard) {
    guide->startBoard = std::make_shared<BlockDataMapExtra>(Board8({"###"}));
    // The best score 70 and the counter 3 are set so that the zeros below show their origin: the
    // tutorial's start board is handled like a resumed save with its own values, not like a new
    // game.
    game().SetBestScoreAtStart(70);
    rig.base.account.playClassicGameCount = 3;
    rig.Start();
    rig.Frame();

    EXPECT_EQ(game().blockDataMap()->SetCount(), 3);
    EXPECT_FALSE(game().IsNewGame());
    EXPECT_EQ(game().Score(), 0);
    EXPECT_EQ(game().PlayTimes(), 0);
    EXPECT_EQ(game().BestScoreAtStart(), 0);
    EXPECT_FALSE(game().HasRecordBreak());
    // Position zero means that the guide handles the init data before anything else is logged;
    // later, the game would already have started on its own board.
    EXPECT_EQ(rig.base.log.IndexOf("Guide.ProcessInitData"), 0U);
    const std::vector<EventRecord> starts = rig.Events("start");
    ASSERT_EQ(starts.size(), 1U);
    EXPECT_FALSE(starts[0].isNew);
}

}  // namespace
}  // namespace game_test
