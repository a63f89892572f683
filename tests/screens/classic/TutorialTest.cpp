/*
 * Plays the Classic tutorial from its shipped data and checks board, offer, finger, analytics
 * events and stored step after every drop. The account's guide step picks where a game starts: 0
 * and 1 open on the first and second board, 3 opens without a guide. It therefore has to be set
 * before the screen is opened. Two plain tests check the data's parsing on its own, and a
 * parameterised fixture swaps in a damaged data folder to show that the game starts without the
 * tutorial.
 */
#include "screens/classic/ClassicScreenRig.h"

#include "framework/resource/ResourceManager.h"
#include "framework/settings/SettingsStore.h"
#include "screens/classic/ClassicGuide.h"
#include "screens/classic/GuideConfigData.h"
#include "screens/common/GameAnalytics.h"
#include "screens/game/BlockGroup.h"
#include "screens/game/Shapes.h"
#include "screens/game/UIBlockGroupSlot.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace classic_test {
namespace {

using Cells = std::vector<Vector2Int>;
namespace GameAnalytics = Velmora::scripts::UI::GameAnalytics;

// Keeps only the event names, in arrival order, and drops the parameters. Each name is copied into
// a string because a string_view does not own its text.
class RecordingEvents final : public Analytics::IAnalyticsEventSink {
  public:
    void OnEvent(std::string_view name, const Analytics::AnalyticsParams&) override {
        names.emplace_back(name);
    }
    int Count(std::string_view name) const {
        return static_cast<int>(std::count(names.begin(), names.end(), std::string(name)));
    }
    std::vector<std::string> names;
};

// The occupied cells of a board map, in the order PieceCells lists them.
Cells MapCells(const GameLogic::BlockDataMapExtra& map) {
    // Goes column by column: (0, 5) comes before (1, 0).
    Cells cells;
    for (int x = 0; x < map.Width(); ++x)
        for (int y = 0; y < map.Height(); ++y)
            if (map.HasSet({x, y})) cells.push_back({x, y});
    return cells;
}

// A file that cannot be opened reads as an empty string, which Parse turns down, so the caller's
// ASSERT_TRUE on the parsed data catches it.
std::string ShippedGuideText() {
    std::ifstream file(std::string(GAME_SHIPPED_DATA_DIR) + "/ConfigData/guide_data.json");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The Classic screen of a player who has not finished the tutorial, over the shipped
// guide_data.json.
class TutorialTest : public ::testing::Test {
  protected:
    TutorialTest() { GameAnalytics::Install(&events); }
    // This body runs before the members are destroyed, so the sink is taken out while events still
    // exists, and the rig's teardown no longer reports to it.
    ~TutorialTest() override { GameAnalytics::Install(nullptr); }

    // Builds a new rig on the same settings file and returns the opened screen. The step is set
    // first because opening the screen decides on the guide and its board.
    UI::UIGameClassic& Start(int guideStep) {
        rig = std::make_unique<ClassicScreenRig>(temp.Path() / "settings.json");
        rig->account.SetGuideStep(guideStep);
        return rig->OpenScreen();
    }
    // Orders by x, then y, so two boards compare equal whatever order their cells were listed in:
    // (4, 1), (3, 7) becomes (3, 7), (4, 1).
    Cells Sorted(Cells cells) const {
        std::sort(cells.begin(), cells.end(),
                  [](Vector2Int a, Vector2Int b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        return cells;
    }
    Cells Board() const { return Sorted(rig->PieceCells()); }
    Cells Expected(const std::shared_ptr<const GameLogic::BlockDataMapExtra>& map) const {
        // A null map stands for an empty board.
        return map ? Sorted(MapCells(*map)) : Cells{};
    }
    // The groups the slots offer, as cell counts (0 for an empty slot).
    std::vector<int> Offer() const {
        std::vector<int> counts;
        for (const UI::UIBlockGroupSlot* slot : rig->Screen()->BlockGroupSlots())
            counts.push_back(slot->GroupView() ? slot->GroupView()->BlockCount() : 0);
        return counts;
    }
    bool Settled() {
        return rig->FramesUntil([this] { return rig->IsWaitingForPlayer(); });
    }
    int StoredGuideStep() const {
        // Opens a second store on the file, so it sees what was written to disk and not what the
        // account holds in memory.
        return GameFramework::SettingsStore(temp.Path() / "settings.json").GetInt("GuideStep");
    }

    testsupport::ScopedTempDir temp{"tutorial"};
    RecordingEvents events;
    std::unique_ptr<ClassicScreenRig> rig;
};

TEST(GuideConfigData, ShippedFileLetsEveryGuidedDropCompleteALine) {
    const std::optional<UI::GuideConfigData> data = UI::GuideConfigData::Parse(ShippedGuideText());
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->Step1Map && data->Step2Map && data->Step3Map);
    // Step 1: the targets are exactly the empty cells of a row; step 2: of a column.
    for (const auto& [map, cells] : {std::pair{data->Step1Map, data->Step1TargetCells},
                                     std::pair{data->Step2Map, data->Step2TargetCells}}) {
        // A target that is already occupied could not take the drop.
        for (const Vector2Int cell : cells)
            ASSERT_FALSE(map->HasSet(cell));
        // Equal y at both ends means a row, otherwise a column. The targets (3, 2), (3, 3), (3, 4)
        // have y 2 and 4, so line is x = 3 and the loop walks (3, 0) to (3, 7).
        const bool row = cells.front().y == cells.back().y;
        const int line = row ? cells.front().y : cells.front().x;
        bool full = true;
        for (int i = 0; i < 8; ++i) {
            const Vector2Int cell = row ? Vector2Int{i, line} : Vector2Int{line, i};
            // Each of the eight cells must be set on the map or be a target; one that is neither
            // turns full false for good.
            full = full && (map->HasSet(cell) ||
                            std::find(cells.begin(), cells.end(), cell) != cells.end());
        }
        EXPECT_TRUE(full);
    }
    // These are shape numbers, not cell counts: the tutorial test sees 5 and 4 offered as three
    // cells and 9 as four. A 0 leaves its slot empty.
    EXPECT_EQ(data->Step1Blocks, (std::vector<int>{0, 5, 0})) << "the 3-bar in the middle slot";
    EXPECT_EQ(data->Step2Blocks, (std::vector<int>{0, 4, 0}));
    EXPECT_EQ(data->Step3Blocks, (std::vector<int>{0, 9, 0}));
}

TEST(GuideConfigData, MissingMembersKeepTheirDefaultsAndBadTextReadsAsNone) {
    const std::optional<UI::GuideConfigData> empty = UI::GuideConfigData::Parse("{}");
    ASSERT_TRUE(empty);
    // Step 1 has no built-in map or blocks, while step 2 falls back to its own blocks and targets.
    EXPECT_EQ(empty->Step1Map, nullptr);
    EXPECT_FALSE(empty->Step1Blocks);
    EXPECT_EQ(empty->Step2Blocks, (std::vector<int>{0, 4, 0}));
    EXPECT_EQ(empty->Step2TargetCells, (Cells{{3, 2}, {3, 3}, {3, 4}}));
    // One member of the wrong type, or a cell without its y, rejects the whole text; it does not
    // fall back to that member's default.
    for (const char* bad :
         {"", "not json", "[1]", R"({"Step1Map": 3})", R"({"Step1TargetCells": [{"x": 1}]})"})
        EXPECT_FALSE(UI::GuideConfigData::Parse(bad)) << bad;
}

TEST_F(TutorialTest, ThreeGuidedDropsClearLinesAndTheTutorialEnds) {
    UI::UIGameClassic& screen = Start(0);
    UI::ClassicGuide* guide = screen.Guide();
    ASSERT_NE(guide, nullptr);
    const UI::GuideConfigData& data = guide->Data();
    EXPECT_EQ(Board(), Expected(data.Step1Map)) << "the first game opens on the first board";
    EXPECT_EQ(Offer(), (std::vector<int>{0, 3, 0}));
    ASSERT_NE(guide->Finger(), nullptr);
    EXPECT_TRUE(guide->Finger()->IsShown());
    // Just past the one second the finger waits before it plays.
    rig->Pass(1.1);
    EXPECT_TRUE(guide->Finger()->IsPlaying()) << "the finger loops from a second after showing";
    EXPECT_EQ(events.Count("guide_show"), 1);

    // A drop the rules would take, but off the targets: back to the slot.
    rig->Drop(1, {3, 3});
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Board(), Expected(data.Step1Map));
    EXPECT_EQ(rig->account.GuideStep(), 0);
    EXPECT_EQ(Offer(), (std::vector<int>{0, 3, 0}));
    rig->Pass(1.1);
    EXPECT_TRUE(guide->Finger()->IsPlaying()) << "the finger comes back a second later";
    // A second refused drop, so that the drag event has had two chances to be counted.
    rig->Drop(1, {3, 3});
    ASSERT_TRUE(Settled());
    EXPECT_EQ(events.Count("guide_0_drag"), 1) << "once however often it is picked up";

    rig->Drop(1, {3, 4});
    // Waits for the board itself, as the next one appears only after the clear has played out.
    ASSERT_TRUE(rig->FramesUntil([&] { return Board() == Expected(data.Step2Map); }))
        << "after its clear the second board";
    EXPECT_EQ(rig->account.GuideStep(), 1);
    ASSERT_TRUE(Settled());
    // Slots grow in 0.05 s apart over 0.2 s each, so the third is done after 0.1 + 0.2 = 0.3 s.
    rig->Pass(0.4);
    EXPECT_EQ(Offer(), (std::vector<int>{0, 3, 0}));
    EXPECT_TRUE(guide->Finger()->IsShown());

    rig->Drop(1, {3, 2});
    ASSERT_TRUE(rig->FramesUntil([&] { return Board() == Expected(data.Step3Map); }));
    EXPECT_EQ(rig->account.GuideStep(), 2);
    ASSERT_TRUE(Settled());
    rig->Pass(0.4);
    EXPECT_EQ(Offer(), (std::vector<int>{0, 4, 0}));
    EXPECT_FALSE(guide->Finger()->IsShown()) << "the third drop is free";

    rig->Drop(1, {3, 6});
    // Asks the screen for its guide on every frame; the pointer taken at the start is not used
    // past this point.
    ASSERT_TRUE(rig->FramesUntil([&] { return screen.Guide() == nullptr; }))
        << "the tutorial ends with the clear after step 3";
    EXPECT_TRUE(Board().empty());
    EXPECT_EQ(StoredGuideStep(), 3) << "in the settings file";
    EXPECT_EQ(events.Count("guide_2_place"), 1);
}

// Starts from a stored step of 1 instead of playing up to it, and the drop must still move the
// step on to 2.
TEST_F(TutorialTest, ANewGameAfterTheFirstStepStartsOnTheSecondBoardWithItsSet) {
    UI::UIGameClassic& screen = Start(1);
    ASSERT_NE(screen.Guide(), nullptr);
    EXPECT_EQ(Board(), Expected(screen.Guide()->Data().Step2Map));
    EXPECT_EQ(Offer(), (std::vector<int>{0, 3, 0})) << "the vertical bar of the second step";
    rig->Drop(1, {3, 2});
    ASSERT_TRUE(rig->FramesUntil([&] { return rig->account.GuideStep() == 2; }));
}

TEST_F(TutorialTest, APlayerPastTheTutorialGetsNone) {
    UI::UIGameClassic& screen = Start(3);
    EXPECT_EQ(screen.Guide(), nullptr);
    EXPECT_EQ(events.Count("guide_show"), 0);
}

TEST_F(TutorialTest, SettingsStayShutDuringTheFirstTwoSteps) {
    rig = std::make_unique<ClassicScreenRig>(temp.Path() / "settings.json");
    // With the settings form in the table, a form that stays shut at steps 0 and 1 is held back by
    // the tutorial and not by a missing row.
    rig->formRows.Add(
        {5, Constant::UIFormType::UISettings, 4, "Assets/Velmora/UI/UIForms/UISettings.prefab"});
    for (const int step : {0, 1, 2}) {
        rig->account.SetGuideStep(step);
        UI::UIGameClassic& screen = rig->OpenScreen();
        screen.OpenSettings();
        rig->Pass(0.5);
        EXPECT_EQ(rig->ui.HasUIForm("Assets/Velmora/UI/UIForms/UISettings.prefab"), step >= 2)
            << step;
        // One rig serves all three steps, so the forms are closed and given time to go before the
        // next step looks for the settings form.
        rig->ui.CloseAllLoadedUIForms();
        rig->Pass(0.5);
    }
}

struct BrokenGuideCase {
    const char* name;
    const char* text;  // null: no file at all
};

class BrokenGuideFile : public TutorialTest,
                        public ::testing::WithParamInterface<BrokenGuideCase> {};

TEST_P(BrokenGuideFile, TheFirstGameStartsWithoutTheTutorial) {
    // The tutorial's data from a folder of its own, as a damaged install would have it.
    const std::filesystem::path data = temp.Path() / "data";
    std::filesystem::create_directories(data / "ConfigData");
    // The folder exists in every case; only the file may be absent. The temporary stream closes at
    // the end of the statement, so the text is on disk before anything reads it.
    if (GetParam().text) std::ofstream(data / "ConfigData/guide_data.json") << GetParam().text;
    rig = std::make_unique<ClassicScreenRig>(temp.Path() / "settings.json");
    GameFramework::ResourceManager guideResources(*rig->loop.Queue(), {data, {}, {}}, nullptr,
                                                  nullptr);
    // Has to be in place before the screen opens and looks for the guide data.
    GameEntry::Resource = &guideResources;
    rig->account.SetGuideStep(0);
    // Without a guide the offer comes from the generators, and one single cell is enough for the
    // game to wait for a move.
    rig->generators.sets.push_back({screens_test::Group({"#"}), nullptr, nullptr});
    UI::UIGameClassic& screen = rig->OpenScreen();
    EXPECT_EQ(screen.Guide(), nullptr);
    EXPECT_TRUE(rig->IsWaitingForPlayer()) << "the game plays on";
    EXPECT_TRUE(Board().empty()) << "a new game's board, not the tutorial's";
    // The screen is closed and a frame run while guideResources is still the current manager.
    rig->ui.CloseAllLoadedUIForms();
    rig->Frame();
    // guideResources is a local, so the global pointer must leave it before the test returns; the
    // rig is torn down only after that.
    GameEntry::Resource = &rig->resources;
}

INSTANTIATE_TEST_SUITE_P(Damaged, BrokenGuideFile,
                         ::testing::Values(BrokenGuideCase{"Missing", nullptr},
                                           BrokenGuideCase{"NotJson", "{ not json"},
                                           BrokenGuideCase{"BadBoard", R"({"Step1Map": 7})"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace classic_test
