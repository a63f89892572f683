/*
 * Plays Adventure levels through the real screen: a test writes a level, may add a saved game,
 * opens the screen on a ClassicScreenRig, drops blocks and steps frames until the expected state
 * or popup appears. The rig owns the account, the queue of block sets and the UI, so levels, saves
 * and sets have to be in place before the step that uses them. Smaller tests build the goal row,
 * score goal and treasure marker alone. CollectionLevelTest adds one shared treasure level for the
 * tests of the banner, the flights and the restart.
 */
#include "screens/classic/ClassicScreenRig.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game_rules/records/JsonConvertHelper.h"
#include "screens/adventure/AdventureGoalViews.h"
#include "screens/adventure/TreasureCollectEffect.h"
#include "screens/adventure/UIGameScoreTarget.h"
#include "screens/adventure/UIGameTargetShow.h"
#include "screens/adventure/UIGameTreasureCollect.h"
#include "screens/adventure/UIGouItem.h"
#include "screens/game/BlockGroup.h"
#include "screens/game/BlockTreasure.h"
#include "screens/game/UIBlockGroupSlot.h"
#include "screens/game/ViewTemplates.h"
#include "screens/popup/UIAdventureGameLose.h"
#include "screens/popup/UIAdventureGameWin.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace classic_test {
namespace {

using screens_test::Group;
using Cells = std::vector<Vector2Int>;
using WinCondition = Constant::GameConstant::WinCondition;

// In the rows, the string index is y and the character index is x, with '#' for a filled cell, so
// "####.###" as the eighth string leaves only (4, 7) open in row 7. The items are laid over the
// finished map and name their cells themselves.
GameLogic::AdventureGameLevelConfig Level(int number, WinCondition win, int targetScore,
                                          GameLogic::TreasureCountMap targets,
                                          std::initializer_list<std::string_view> rows,
                                          std::vector<std::pair<Vector2Int, int>> items = {}) {
    GameLogic::AdventureGameLevelConfig level;
    level.Level = number;
    level.WinCondition = win;
    level.TargetScore = targetScore;
    level.TargetCollections = std::move(targets);
    auto map =
        std::make_shared<GameLogic::BlockDataMapExtra>(screens_test::MapFromRows(rows, 8, 8));
    for (const auto& [cell, item] : items)
        map->SetExt(cell, GameLogic::BlockGameDataExtra{item});
    level.Map = map;
    return level;
}

class AdventureScreenTest : public ::testing::Test {
  protected:
    AdventureScreenTest() { Restart(); }

    // A new rig over the same player folder, as when the player comes back.
    void Restart() {
        // The old rig must be gone before the new one is built; assigning alone would have both
        // alive over the same settings file for a moment.
        rig.reset();
        rig = std::make_unique<ClassicScreenRig>(temp.Path() / "settings.json");
    }
    void WriteLevel(const GameLogic::AdventureGameLevelConfig& level) { rig->WriteLevel(level); }
    // Saves under the first number 1, so the game is found again by opening {1, level}.
    void SaveLevelGame(int level, GameLogic::AdventureGameSnapshotData snapshot) {
        rig->account.SaveAdventureGameData(1, level, snapshot);
        rig->account.Flush();
    }
    static GameLogic::AdventureGameSnapshotData Saved(std::initializer_list<std::string_view> rows,
                                                      GameLogic::BlockGroupDataList groups,
                                                      int score = 0) {
        GameLogic::AdventureGameSnapshotData snapshot;
        snapshot.BoardMap =
            std::make_shared<GameLogic::BlockDataMapExtra>(screens_test::MapFromRows(rows, 8, 8));
        snapshot.BlockGroupDatas = std::move(groups);
        snapshot.CurrentScore = score;
        // One set counts as generated, in place of the default 0, to go with slots that are
        // already filled.
        snapshot.GenerateBlockCount = 1;
        return snapshot;
    }
    // Steps frames and returns false if the game does not come to wait for the player in time, so
    // callers should check the result.
    bool Settled() {
        return rig->FramesUntil([this] { return rig->IsAdventureWaitingForPlayer(); });
    }
    // Looks at the forms as they are now, without stepping a frame, and returns null when none
    // matches. Closed forms can still be in the loaded list and are skipped, so an earlier popup
    // of the same type is not taken for a new one.
    template <class Popup>
    Popup* Popped() {
        for (GameFramework::UIFormLogic* form : rig->ui.GetAllLoadedUIForms())
            if (auto* popup = dynamic_cast<Popup*>(form); popup && !popup->Closed()) return popup;
        return nullptr;
    }
    // Taps the first object of that name met in the tree walk. A failed ASSERT leaves only this
    // helper and not the calling test.
    void TapNamed(GameFramework::UIFormLogic& form, std::string_view name) {
        engine::GameObject* found = nullptr;
        form.GetGameObject().ForEachInTree([&](engine::GameObject& object) {
            if (!found && object.Name() == name) found = &object;
        });
        ASSERT_NE(found, nullptr) << name;
        rig->Tap(found->Transform().Position().XY());
        rig->Frame();
    }

    // Declared before the rig so that the folder outlives it; members are destroyed in reverse
    // order.
    testsupport::ScopedTempDir temp{"adventure-screen"};
    std::unique_ptr<ClassicScreenRig> rig;
};

// --- the score goal

TEST_F(AdventureScreenTest, TheScoreStopsAtTheTargetAndTheWinWaitsForTheCountUp) {
    WriteLevel(Level(1, WinCondition::Score, 300, {}, {"........"}));
    // The game resumes at 295 with a block of nine cells in slot 0, so one drop is enough to reach
    // the target of 300.
    SaveLevelGame(
        1, Saved({"........"}, {Group({"###", "###", "###"}), Group({"#"}), Group({"#"})}, 295));
    UI::UIGameAdventure& screen = rig->OpenAdventureScreen({1, 1});
    ASSERT_EQ(screen.ScoreTarget()->CurrentScore(), 295);

    rig->Drop(0, {0, 0});
    // The game has its final score at once, while the goal view still has to count up to it.
    EXPECT_EQ(rig->AdventureGame().CurrentScore(), 300);
    rig->Frame();
    // The count from 295 to 300 is under way, and the win waits for it.
    EXPECT_TRUE(screen.ScoreTarget()->IsCounting());
    EXPECT_EQ(Popped<UI::UIAdventureGameWin>(), nullptr);
    ASSERT_TRUE(rig->FramesUntil([this] { return Popped<UI::UIAdventureGameWin>() != nullptr; }));
    UI::UIAdventureGameWin& win = *Popped<UI::UIAdventureGameWin>();
    EXPECT_EQ(win.FormData()->Score, 300);
    EXPECT_EQ(win.View().txtScore1->GetText(), "300");
    EXPECT_EQ(rig->account.GetAdventureHighestCompletedLevel(1), 1);
    // A won level leaves no saved game behind, so opening it again cannot resume the finished one.
    EXPECT_FALSE(rig->account.ReadAdventureGameSavedData(1, 1).has_value());
    // The score win's buttons come from code.
    EXPECT_TRUE(rig->FramesUntil([&win] { return win.ButtonsShown(); }, 60));
}

TEST(ScoreGoalProgress, IsTheShareOfTheTargetKeptBetweenNoneAndAll) {
    ClassicScreenRig rig(testsupport::ScopedTempDir("score-goal").Path() / "s.json");
    engine::GameObject& root = rig.uiRoot.CreateChild("Goal");
    UI::UIGameScoreTarget& goal = UI::BuildUIGameScoreTarget(root);
    struct Case {
        int target;
        float value;
        float progress;
    };
    // Progress is value over target, held between 0 and 1: 120 / 300 = 0.4, while 400 gives 1 and
    // -5 gives 0. A target of 0 gives 0 and does not divide.
    for (const Case& c : {Case{0, 50, 0}, Case{300, 120, 0.4F}, Case{300, 150, 0.5F},
                          Case{300, 400, 1}, Case{300, -5, 0}}) {
        goal.InitScore(c.target, 0);
        EXPECT_FLOAT_EQ(goal.GetScoreProgress(c.value), c.progress) << c.target << " " << c.value;
    }
    goal.InitScore(300, 120);
    EXPECT_FLOAT_EQ(goal.SliderValue(), 0.4F);
    // Passes the gain and the new total: 30 on top of 120 makes 150.
    engine::Task<void> count = goal.AddScore(30, 150);
    // 0.6 seconds must be enough for the count to finish and for the slider to reach 150 / 300.
    rig.Pass(0.6);
    EXPECT_TRUE(count.IsCompleted());
    EXPECT_EQ(goal.CurrentScore(), 150);
    EXPECT_FLOAT_EQ(goal.SliderValue(), 0.5F);
}

// --- the treasure goals

TEST_F(AdventureScreenTest, AGoalReachesNoneOnceAndTicksOnce) {
    engine::GameObject& root = rig->uiRoot.CreateChild("Row");
    UI::UIGameTreasureCollect& row = UI::BuildUIGameTreasureCollect(root);
    // Five are wanted and four are already collected, so the next one completes the goal.
    row.Init({{1, 5}}, GameLogic::TreasureCountMap{{1, 4}}, false);
    UI::GameTreasureCollectTarget& goal = *row.GetTreasureCollectTarget(1);
    // Taken beforehand so that only the sound of this goal is measured.
    const int before = rig->sound.Count(GameLogic::SoundType::GotTreasure);

    goal.AddCollectNum(1);
    EXPECT_EQ(goal.NeedNum(), 0);
    EXPECT_TRUE(goal.GetParts().gouItem->Shown());
    EXPECT_EQ(goal.GetParts().gouItem->ShowCount(), 1);
    EXPECT_EQ(rig->sound.Count(GameLogic::SoundType::GotTreasure), before + 1);
    // One more than needed: the number must not go below 0 and the tick must not be shown again.
    goal.AddCollectNum(1);
    EXPECT_EQ(goal.NeedNum(), 0);
    EXPECT_EQ(goal.GetParts().txtNumber->GetText(), "0");
    EXPECT_EQ(goal.GetParts().gouItem->ShowCount(), 1);
}

TEST_F(AdventureScreenTest, AReusedRowShowsEachGoalOnceAndAnUnknownItemGetsAPlaceholder) {
    engine::GameObject& root = rig->uiRoot.CreateChild("Row");
    UI::UIGameTreasureCollect& row = UI::BuildUIGameTreasureCollect(root);
    row.Init({{1, 2}, {2, 1}}, std::nullopt, true);
    // The same goals a second time. The container is counted as well as the list, because old goal
    // objects left in it would still be on screen.
    row.Init({{1, 2}, {2, 1}}, std::nullopt, true);
    EXPECT_EQ(row.TreasureList().size(), 2U);
    engine::GameObject& container = *root.FindChild("TargetContainer");
    EXPECT_EQ(container.ChildCount(), 2U);

    // No data exists for item 99, yet the goal is still made with its id and count, so the level's
    // target does not vanish from the row.
    EXPECT_NO_THROW(row.Init({{99, 3}}, std::nullopt, true));
    ASSERT_EQ(row.TreasureList().size(), 1U);
    EXPECT_EQ(row.TreasureList()[0]->ItemId(), 99);
    EXPECT_FALSE(row.TreasureList()[0]->DataRecord().has_value());
    EXPECT_EQ(row.TreasureList()[0]->NeedNum(), 3);
    // A known item carries its theme's row.
    row.Init({{2, 1}}, std::nullopt, true);
    ASSERT_TRUE(row.TreasureList()[0]->DataRecord().has_value());
    EXPECT_EQ(row.TreasureList()[0]->DataRecord()->Id(), 402);
}

TEST_F(AdventureScreenTest, AMarkerCarriesItsThemesTreasureRowUntilItGoesBack) {
    engine::GameObject& root = rig->uiRoot.CreateChild("Marker");
    UI::BlockTreasure& marker = UI::BuildBlockTreasure(root);
    marker.SetTreasure(3);
    ASSERT_TRUE(marker.DataRecord().has_value());
    EXPECT_EQ(marker.DataRecord()->Id(), 403);  // the launch theme's chest
    // An unknown item must clear the earlier record; otherwise the marker would keep the data of
    // item 3.
    marker.SetTreasure(42);
    EXPECT_FALSE(marker.DataRecord().has_value());
    marker.SetTreasure(1);
    // Releasing resets both record and id, so the next user of the marker does not start with an
    // old treasure.
    marker.OnRelease();
    EXPECT_FALSE(marker.DataRecord().has_value());
    EXPECT_EQ(marker.ItemId(), 0);
}

TEST(TreasureFlights, StartInBoardOrderAndLastByTheirDistance) {
    GameLogic::TreasureCollectMap none;
    struct Marker final : GameLogic::IBlockTreasure {
        std::int32_t ItemId() const override { return 1; }
        void SetTreasure(std::int32_t) override {}
    } marker;
    // Listed out of order on purpose: flights go by x and then by y, so (0, 7) comes first and (2,
    // 1) before (2, 5).
    GameLogic::TreasureCollectMap treasures{{{2, 5}, marker}, {{2, 1}, marker}, {{0, 7}, marker}};
    EXPECT_EQ(UI::TreasureCollectEffectManager::FlightOrder(treasures),
              (Cells{{0, 7}, {2, 1}, {2, 5}}));
    struct Case {
        float distance;
        double seconds;
    };
    // The time grows with the distance between a floor of 1.1 and a ceiling of 2.1 seconds: 100
    // and 550 both take 1.1, 1100 takes 1.6, and 2200 and 5000 both take 2.1.
    for (const Case& c :
         {Case{100, 1.1}, Case{550, 1.1}, Case{1100, 1.6}, Case{2200, 2.1}, Case{5000, 2.1}}) {
        EXPECT_NEAR(UI::TreasureCollectEffect::FlightSeconds(c.distance), c.seconds, 1e-9)
            << c.distance;
    }
}

// A collection level: row 7 full but for (4, 7), treasures 1 at (0, 7) and (2, 7), 2 at (6, 7).
class CollectionLevelTest : public AdventureScreenTest {
  protected:
    CollectionLevelTest() {
        // Three of item 1 are wanted but the map holds two, so clearing row 7 leaves the level
        // unfinished and the tests can go on after it.
        WriteLevel(Level(1, WinCondition::Collection, -1, {{1, 3}, {2, 1}},
                         {"........", "........", "........", "........", "........", "........",
                          "........", "####.###"},
                         {{{0, 7}, 1}, {{2, 7}, 1}, {{6, 7}, 2}}));
        // The single cell in slot 0 fits the gap at (4, 7) and completes the row.
        rig->generators.sets.push_back({Group({"#"}), Group({"##"}), Group({"#"})});
    }
    // Counts the flight icons that are handed out; zero means that each one has been given back.
    int IconsInUse() const {
        int count = 0;
        for (UI::TreasureCollectEffect* icon : rig->flightIcons)
            count += icon->IsUsed() ? 1 : 0;
        return count;
    }
};

TEST_F(CollectionLevelTest, TheBannerShowsEachTargetThenTheGoalsFlyInAndTheFirstSetFollows) {
    // OpenAdventure leaves the opening sequence still to be played, which this test needs. Tests
    // that drop a block straight away use OpenAdventureScreen.
    UI::UIGameAdventure& screen = rig->OpenAdventure({1, 1});
    UI::UIGameTargetShow& banner = *screen.TargetShow();
    rig->Pass(0.1);
    ASSERT_TRUE(banner.GetGameObject().ActiveSelf());
    const auto& bannerGoals = banner.GetParts().collect->TreasureList();
    ASSERT_EQ(bannerGoals.size(), 2U);
    EXPECT_EQ(bannerGoals[0]->GetParts().txtNumber->GetText(), "3");
    EXPECT_TRUE(bannerGoals[0]->ShowNumber());
    EXPECT_FALSE(banner.GetParts().objScoreTarget->ActiveSelf());
    // The game's goals wait with their numbers hidden until their copies land.
    EXPECT_FALSE(screen.TreasureCollect()->TreasureList()[0]->ShowNumber());

    // At 0.6 seconds both copies have left the banner, but the first blocks are still held back.
    rig->Pass(0.5);
    EXPECT_EQ(banner.StartedFlights(), 2);
    EXPECT_FALSE(screen.BlockGroupSlots()[0]->BlockVisible());
    // By 1.4 seconds the copies have landed: the goals show their numbers and the banner is gone.
    rig->Pass(0.8);
    EXPECT_TRUE(screen.TreasureCollect()->TreasureList()[0]->ShowNumber());
    EXPECT_TRUE(screen.TreasureCollect()->TreasureList()[1]->ShowNumber());
    EXPECT_FALSE(banner.GetGameObject().ActiveSelf());
    EXPECT_TRUE(Settled());
    EXPECT_TRUE(screen.TargetShown());
}

TEST_F(CollectionLevelTest, GoalsStandInTheOrderTheLevelListsThem) {
    GameLogic::AdventureGameLevelConfig level =
        Level(1, WinCondition::Collection, -1, {},
              {"........", "........", "........", "........", "........", "........",
               "........", "####.###"},
              {{{0, 7}, 1}, {{2, 7}, 1}, {{6, 7}, 2}});
    // Listed out of id order: the coin before the ruby.
    level.TargetCollections = GameLogic::TreasureTargetList{{2, 1}, {1, 3}};
    WriteLevel(level);
    UI::UIGameAdventure& screen = rig->OpenAdventure({1, 1});
    rig->Pass(0.1);
    const auto& bannerGoals = screen.TargetShow()->GetParts().collect->TreasureList();
    const auto& goals = screen.TreasureCollect()->TreasureList();
    ASSERT_EQ(bannerGoals.size(), 2U);
    ASSERT_EQ(goals.size(), 2U);
    EXPECT_EQ(bannerGoals[0]->GetParts().txtNumber->GetText(), "1");
    EXPECT_EQ(bannerGoals[1]->GetParts().txtNumber->GetText(), "3");
    // Looks the goals up by item id and compares pointers, which ties each position in the row to
    // its item.
    EXPECT_EQ(goals[0], screen.TreasureCollect()->GetTreasureCollectTarget(2));
    EXPECT_EQ(goals[1], screen.TreasureCollect()->GetTreasureCollectTarget(1));
}

TEST_F(CollectionLevelTest, ClearedTreasuresFlyToTheirGoalsAndCountThere) {
    UI::UIGameAdventure& screen = rig->OpenAdventureScreen({1, 1});
    // Fills the gap, so row 7 clears with all three treasures in it.
    rig->Drop(0, {4, 7});
    ASSERT_TRUE(rig->FramesUntil(
        [&screen] { return screen.TreasureCollectEffects().FlyingCount() == 3; }, 30));
    // The game counts the treasures while they are still in flight; the goals on screen count them
    // only on landing.
    EXPECT_EQ(rig->AdventureGame().TreasureCollections().ExportData(),
              (GameLogic::TreasureCountMap{{1, 2}, {2, 1}}));
    ASSERT_TRUE(rig->FramesUntil(
        [&screen] { return screen.TreasureCollectEffects().FlyingCount() == 0; }, 200));
    UI::GameTreasureCollectTarget& rubies = *screen.TreasureCollect()->GetTreasureCollectTarget(1);
    UI::GameTreasureCollectTarget& coins = *screen.TreasureCollect()->GetTreasureCollectTarget(2);
    // Three wanted less two landed leaves one; the single item 2 completes its goal.
    EXPECT_EQ(rubies.NeedNum(), 1);
    EXPECT_EQ(coins.NeedNum(), 0);
    EXPECT_EQ(coins.GetParts().gouItem->ShowCount(), 1);
    EXPECT_EQ(IconsInUse(), 0);
}

TEST_F(CollectionLevelTest, FlightsLeaveEightyMillisecondsApartAndTheWinWaitsForTheLastLanding) {
    // One clear collects every target: the level is won while the flights are in the air.
    WriteLevel(Level(1, WinCondition::Collection, -1, {{1, 2}, {2, 1}},
                     {"........", "........", "........", "........", "........", "........",
                      "........", "####.###"},
                     {{{0, 7}, 1}, {{2, 7}, 1}, {{6, 7}, 2}}));
    UI::UIGameAdventure& screen = rig->OpenAdventureScreen({1, 1});
    // With frames of 10 ms, a gap of 80 ms between flights is eight frames.
    rig->frameStep = std::chrono::milliseconds(10);
    rig->Drop(0, {4, 7});
    ASSERT_TRUE(rig->FramesUntil(
        [&screen] { return screen.TreasureCollectEffects().FlyingCount() > 0; }, 30));
    std::vector<int> starts{0};  // in 10 ms frames from the first flight
    int frame = 0;
    std::size_t flying = screen.TreasureCollectEffects().FlyingCount();
    ASSERT_EQ(flying, 1U);
    // A start shows as a rise in the number of flights. No landing can hide one, because the
    // shortest flight takes 1.1 seconds and all three have left after about 0.16. The frame limit
    // ends the loop if a flight never starts.
    while (starts.size() < 3 && frame < 100) {
        rig->Frame();
        ++frame;
        if (screen.TreasureCollectEffects().FlyingCount() > flying) starts.push_back(frame);
        flying = screen.TreasureCollectEffects().FlyingCount();
    }
    ASSERT_EQ(starts.size(), 3U);
    // One frame of tolerance, as a start is noticed only at a frame boundary.
    EXPECT_NEAR(starts[1], 8, 1);
    EXPECT_NEAR(starts[2], 16, 1);

    ASSERT_TRUE(rig->FramesUntil(
        [&screen] { return screen.TreasureCollectEffects().FlyingCount() == 0; }, 400));
    int afterLanding = 0;
    while (Popped<UI::UIAdventureGameWin>() == nullptr && afterLanding < 300) {
        rig->Frame();
        ++afterLanding;
    }
    // Between 90 and 100 frames, so the win appears 0.9 to 1 second after the last landing.
    EXPECT_GE(afterLanding, 90);
    EXPECT_LE(afterLanding, 100);
}

TEST_F(CollectionLevelTest, FlightsStopAndTheirIconsGoBackWhenTheScreenCloses) {
    UI::UIGameAdventure& screen = rig->OpenAdventureScreen({1, 1});
    rig->Drop(0, {4, 7});
    ASSERT_TRUE(rig->FramesUntil(
        [&screen] { return screen.TreasureCollectEffects().FlyingCount() > 0; }, 30));
    screen.Close(true);
    rig->Pass(0.2);
    // After only 0.2 seconds no flight could have landed, so zero here means they were stopped by
    // the close.
    EXPECT_EQ(screen.TreasureCollectEffects().FlyingCount(), 0U);
    EXPECT_EQ(IconsInUse(), 0);
    // Longer than the longest flight of 2.1 seconds, so a landing that was still pending would
    // happen within this time.
    rig->Pass(2.5);  // nothing lands on the closed screen
}

TEST_F(CollectionLevelTest, ATreasureWithoutAGoalGivesItsIconBack) {
    UI::UIGameAdventure& screen = rig->OpenAdventureScreen({1, 1});
    struct Marker final : GameLogic::IBlockTreasure {
        // Item 5 is not among this level's targets, so its flight has no goal to go to.
        std::int32_t ItemId() const override { return 5; }
        void SetTreasure(std::int32_t) override {}
    } marker;
    screen.ShowTreasureCollect({{{3, 3}, marker}});
    rig->Frame();
    EXPECT_EQ(screen.TreasureCollectEffects().FlyingCount(), 0U);
    EXPECT_EQ(IconsInUse(), 0);
}

TEST_F(CollectionLevelTest, ALevelResumesFromItsSaveAndRetryStartsOverFromItsMap) {
    rig->generators.sets.push_back({Group({"#"}), Group({"#"}), Group({"#"})});
    rig->OpenAdventureScreen({1, 1});
    // Places the pair away from row 7, so the board differs from the level's map without clearing
    // anything.
    rig->Drop(1, {0, 0});
    ASSERT_TRUE(Settled());
    const Cells played = rig->PieceCells();
    ASSERT_TRUE(rig->account.ReadAdventureGameSavedData(1, 1).has_value());

    // The pieces can now come only from the player's folder, since the first rig and its game are
    // gone.
    Restart();
    UI::UIGameAdventure& again = rig->OpenAdventureScreen({1, 1});
    EXPECT_EQ(rig->PieceCells(), played);

    again.RestartGame();
    ASSERT_TRUE(Settled());
    // Exactly the filled cells of the level's map: the pair dropped at (0, 0) is gone, so the
    // restart did not use the save.
    EXPECT_EQ(rig->PieceCells(), (Cells{{0, 7}, {1, 7}, {2, 7}, {3, 7}, {5, 7}, {6, 7}, {7, 7}}));
    EXPECT_EQ(again.TreasureCollect()->TreasureList().size(), 2U);
}

// --- the end of a level

TEST_F(AdventureScreenTest, ALossCountsTheScoreUpBeforeItsButtonsAndRetryStartsTheLevelAgain) {
    WriteLevel(Level(1, WinCondition::Score, 500, {}, {"........"}));
    // No two empty cells side by side and no full line: no group of two fits.
    SaveLevelGame(1, Saved({"#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#",
                            "#.#.#.#.", ".#.#.#.#"},
                           {Group({"##"}), Group({"##"}), Group({"#", "#"})}, 120));
    // The game is lost without a move and does not come to wait for the player, so the test waits
    // for the popup instead.
    rig->OpenAdventure({1, 1});
    ASSERT_TRUE(
        rig->FramesUntil([this] { return Popped<UI::UIAdventureGameLose>() != nullptr; }, 1500));
    UI::UIAdventureGameLose& lose = *Popped<UI::UIAdventureGameLose>();
    EXPECT_EQ(lose.FormData()->GotScore, 120);
    EXPECT_FALSE(lose.ButtonsShown());
    rig->Pass(0.35);
    // Part way through the count; the buttons have to stay hidden until it reaches 120.
    EXPECT_LT(lose.View().scoreTarget->CurrentScore(), 120);
    EXPECT_FALSE(lose.ButtonsShown());
    ASSERT_TRUE(rig->FramesUntil([&lose] { return lose.ButtonsShown(); }, 60));
    EXPECT_EQ(lose.View().scoreTarget->CurrentScore(), 120);

    rig->Pass(0.5);  // the row grows in
    TapNamed(lose, "BtnRetry");
    ASSERT_TRUE(Settled());
    // Retry starts from the level's empty map, not from the saved board that was lost.
    EXPECT_TRUE(rig->PieceCells().empty());
    EXPECT_EQ(rig->AdventureGame().CurrentScore(), 0);
}

TEST_F(AdventureScreenTest, NextOpensTheFollowingLevelOnceAndTheLastLevelLeadsHome) {
    // A target of 1 lets a single dropped cell win each level.
    for (int level : {11, 12})
        WriteLevel(Level(level, WinCondition::Score, 1, {}, {"........"}));
    rig->generators.sets.push_back({Group({"#"}), Group({"#"}), Group({"#"})});
    rig->OpenAdventureScreen({1, 11});
    rig->Drop(0, {0, 0});
    ASSERT_TRUE(rig->FramesUntil([this] { return Popped<UI::UIAdventureGameWin>() != nullptr; }));
    UI::UIAdventureGameWin* win = Popped<UI::UIAdventureGameWin>();
    ASSERT_TRUE(rig->FramesUntil([win] { return win->ButtonsShown(); }, 60));
    EXPECT_FALSE(win->AdventureCompleted());
    win->OnClickNext();
    // The second click must have no effect; the check below expects level 12, opened from 11.
    win->OnClickNext();
    rig->Frame();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(rig->AdventureScreen()->CurrentLevel(), 12);

    rig->generators.sets.push_back({Group({"#"}), Group({"#"}), Group({"#"})});
    rig->Drop(0, {0, 0});
    ASSERT_TRUE(rig->FramesUntil([this] { return Popped<UI::UIAdventureGameWin>() != nullptr; }));
    // Fetched again, because the earlier pointer belongs to the popup of level 11.
    win = Popped<UI::UIAdventureGameWin>();
    EXPECT_TRUE(win->AdventureCompleted());  // 12 is the adventure's last level
    ASSERT_TRUE(rig->FramesUntil([win] { return win->ButtonsShown(); }, 60));
    win->OnClickNext();
    // No map in this build: home, which is the Classic game.
    EXPECT_TRUE(rig->FramesUntil(
        [this] { return rig->Screen() != nullptr && rig->Screen()->CurrentGame(); }));
    EXPECT_EQ(rig->AdventureScreen(), nullptr);
}

TEST_F(AdventureScreenTest, AMissingLevelSaysSoAndGoesBackInsteadOfLeavingADeadScreen) {
    auto data = std::make_shared<UI::UIGameAdventureFormData>();
    // No level has been written in this test, so the data for level 7 cannot be found.
    data->AdventureStage = {1, 7};
    // Opening the form itself succeeds with a positive id; the missing level is dealt with
    // afterwards, when the screen closes itself and the other one returns.
    ASSERT_GT(rig->uiManager.OpenUIForm(Constant::UIFormType::UIGameAdventure, data), 0);
    rig->Frame();
    EXPECT_TRUE(rig->FramesUntil([this] { return rig->AdventureScreen() == nullptr; }, 60));
    EXPECT_TRUE(rig->FramesUntil([this] { return rig->Screen() != nullptr; }, 60));
}

}  // namespace
}  // namespace classic_test
