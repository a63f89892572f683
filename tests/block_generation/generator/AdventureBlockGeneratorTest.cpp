/*
 * Checks which offer the adventure generator makes and where it hides treasures. The fixture holds
 * a fake game, a counter of collected treasures and services with a recording random source, from
 * which Make builds a generator for one level. Completion ratio, level number and play time choose
 * the road, which the tests recognise by the bounds of the first draw. Tests that need exact
 * outcomes bring their own scripted source and services. In collection levels a normal offer then
 * passes through ProduceTreasure, which marks cells while targets are short.
 */
#include "block_generation/generator/AdventureBlockGenerator.h"
#include "block_generation/policy/PolicySupport.h"
#include "block_generation/score_bands/BlockTemplateConfigCollection.h"
#include "support/FakeStopwatch.h"
#include "support/ScriptedRandomSource.h"
#include "tests/block_generation/generator/GeneratorTestSupport.h"
#include "tests/support/bot/GeneratorServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace generator_test;
using testing_support::ScriptedRandomSource;
using Velmora::scripts::BlockGenerate::AdventureBlockGenerator;
using Velmora::scripts::BlockGenerate::BlockTemplateConfigCollection;
using Velmora::scripts::BlockGenerate::IRandomSource;
using Velmora::scripts::BlockGenerate::PolicySupport::ToBlockGroups;
using Kind = ScriptedRandomSource::Kind;
using WinCondition = GameConstant::WinCondition;

constexpr int TreasureA = 201;
constexpr int TreasureB = 202;
constexpr int TreasureC = 203;

std::shared_ptr<const AdventureGameLevelConfig> MakeLevel(int number, WinCondition winCondition,
                                                          TreasureCountMap targets = {}) {
    auto level = std::make_shared<AdventureGameLevelConfig>();
    level->Level = number;
    level->WinCondition = winCondition;
    // Only score levels get a target score; the others carry -1, and their goal is in
    // TargetCollections.
    level->TargetScore = winCondition == WinCondition::Score ? 500 : -1;
    level->TargetCollections = std::move(targets);
    level->Map = std::make_shared<BlockDataMapExtra>(8, 8);
    return level;
}

// Which offer a request took, told by the first draw it made: the greedy clear search ends by
// shuffling its three slots, the level rule of the middle levels draws Range(0, 10), the random
// placeable offer shuffles the 41 pool ids, and the hard search shuffles the band.
enum class Road { ClearHelp, LevelRule, RandomPlaceable, Hard, Unknown };

class AdventureBlockGeneratorTest : public ::testing::Test {
  protected:
    // Uses the fixture's recording source. Tests with scripted draws call MakeWith and declare
    // their own services before the generator, so that these outlive it.
    std::unique_ptr<AdventureBlockGenerator> Make(int level, WinCondition winCondition,
                                                  TreasureCountMap targets = {}) {
        return MakeWith(services, level, winCondition, std::move(targets));
    }
    std::unique_ptr<AdventureBlockGenerator> MakeWith(generator_bot::GeneratorServices& own,
                                                      int level, WinCondition winCondition,
                                                      TreasureCountMap targets = {}) {
        return std::make_unique<AdventureBlockGenerator>(
            game, MakeLevel(level, winCondition, std::move(targets)), counter, own.Context());
    }

    // Follows the game's current score, and needs a band for it, since the result is dereferenced
    // unchecked.
    std::vector<int> BandIds() const {
        const BlockTemplateConfigCollection bands(services.rows);
        return *bands.GetBlockIdsByScore(game.score, 31);
    }

    // Each road must start with a Range draw from 0 whose upper bound is unlike the others. The
    // band size is compared last, so a band of 3, 10 or 41 rows would be taken for another road.
    Road RoadOfFirstDraw() const {
        if (random.Draws().empty()) return Road::Unknown;
        const auto first = random.Draws().front();
        if (!first.range || first.low != 0) return Road::Unknown;
        if (first.high == 3) return Road::ClearHelp;
        if (first.high == 10) return Road::LevelRule;
        if (first.high == 41) return Road::RandomPlaceable;
        if (first.high == static_cast<int>(BandIds().size())) return Road::Hard;
        return Road::Unknown;
    }

    // The road of one request of the ratio at the game time.
    Road RoadOf(AdventureBlockGenerator& generator, float ratio, double time) {
        game.time = time;
        // Without this, the first draw on record would still be that of an earlier request.
        random.Clear();
        generator.GenerateByExperiment7(ratio);
        return RoadOfFirstDraw();
    }

    // Members are built in the order declared, and the services take the random source and the
    // stopwatch, so those two have to stay above them.
    RecordingRandomSource random{11};
    testing_support::FakeStopwatch stopwatch;
    generator_bot::GeneratorServices services{random, stopwatch};
    FakeGameState game;
    TreasureCollectionCounter counter;
};

struct RatioCase {
    float ratio;
    int level;
    double time;
    Road road;
};

TEST_F(AdventureBlockGeneratorTest, CompletionRatioAndLevelNumberChooseTheOffer) {
    const std::vector<int> band = BandIds();
    // These three sizes belong to the other roads, and a band of such a size would make a hard
    // offer unrecognisable.
    ASSERT_NE(band.size(), 3u);
    ASSERT_NE(band.size(), 10u);
    ASSERT_NE(band.size(), 41u);
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    // Ratios up to 0.4 and above 0.8 give clear help, as does NaN, whatever the level and time.
    // Between them the level decides: 5, 14 and 21 use the level rule, 12 and 13 get clear help,
    // and 10, 11, 22 and 35 get a random placeable offer or, once more than 10 seconds have
    // passed, a hard one. The limits 0.4 and 0.8 belong to the lower side.
    const RatioCase cases[] = {
        {0.0F, 5, 0.0, Road::ClearHelp},        {0.4F, 5, 0.0, Road::ClearHelp},
        {0.41F, 5, 0.0, Road::LevelRule},       {0.8F, 5, 0.0, Road::LevelRule},
        {0.81F, 5, 0.0, Road::ClearHelp},       {1.0F, 5, 0.0, Road::ClearHelp},
        {NaN, 5, 0.0, Road::ClearHelp},         {-NaN, 22, 30.0, Road::ClearHelp},
        {0.5F, 12, 0.0, Road::ClearHelp},       {0.5F, 13, 0.0, Road::ClearHelp},
        {0.5F, 14, 0.0, Road::LevelRule},       {0.5F, 21, 0.0, Road::LevelRule},
        {0.5F, 22, 9.0, Road::RandomPlaceable}, {0.5F, 22, 11.0, Road::Hard},
        {0.5F, 10, 10.5, Road::Hard},           {0.5F, 11, 10.0, Road::RandomPlaceable},
        {0.5F, 35, 60.0, Road::Hard},
    };
    for (const RatioCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "ratio " << c.ratio << " level " << c.level << " time " << c.time);
        // A new generator per case starts with no hard offer made, so the waiting time counts from
        // 0.
        const auto generator = Make(c.level, WinCondition::Score);
        EXPECT_EQ(RoadOf(*generator, c.ratio, c.time), c.road);
    }
}

TEST_F(AdventureBlockGeneratorTest, TheLevelRuleAddsNoClearAboveFourAndIsRandomPlaceableOtherwise) {
    const auto band = BlockTemplateConfigCollection(services.rows).GetByScore(0, 31);
    ASSERT_TRUE(band);
    // A weighted pick draws over the sum of the band's weights plus one, and that bound is how the
    // test recognises the offer drawn from the band.
    int total = 0;
    for (const auto& row : *band)
        total += row.Weight();
    // 4 and 5 lie on either side of the limit, 0 and 9 are the ends of the draw.
    for (const int draw : {0, 4, 5, 9}) {
        SCOPED_TRACE(draw);
        ScriptedRandomSource scripted{draw};
        generator_bot::GeneratorServices own(scripted, stopwatch);
        const auto generator = MakeWith(own, 7, WinCondition::Score);
        // The script holds only the level rule's draw; the offer's own first draw ends it.
        EXPECT_THROW(generator->GenerateByExperiment7(0.6F), std::logic_error);
        // The source records a draw before it throws for lack of script, so the second entry shows
        // the bounds of the offer's own first draw.
        ASSERT_EQ(scripted.Draws().size(), 2u);
        const ScriptedRandomSource::Draw expected =
            draw > 4 ? ScriptedRandomSource::Draw{Kind::Range, 0, total + 1}
                     : ScriptedRandomSource::Draw{Kind::Range, 0, 41};
        EXPECT_EQ(scripted.Draws()[1], expected);
    }
}

TEST_F(AdventureBlockGeneratorTest, HardSetsComeAtMostOncePerTenSecondsOfPlay) {
    const auto generator = Make(22, WinCondition::Score);
    // At 9 the limit is not reached and the stored time stays 0. A hard offer at 11 stores 11, so
    // 21 is exactly 10 seconds later and still too early, while 21.5 is past it. Only a hard
    // request moves the stored time.
    EXPECT_EQ(RoadOf(*generator, 0.5F, 9.0), Road::RandomPlaceable);
    EXPECT_EQ(generator->HardModeGenerateTime(), 0.0);
    EXPECT_EQ(RoadOf(*generator, 0.5F, 11.0), Road::Hard);
    EXPECT_EQ(generator->HardModeGenerateTime(), 11.0);
    EXPECT_EQ(RoadOf(*generator, 0.5F, 15.0), Road::RandomPlaceable);
    EXPECT_EQ(RoadOf(*generator, 0.5F, 21.0), Road::RandomPlaceable) << "exactly 10 s is not past";
    EXPECT_EQ(RoadOf(*generator, 0.5F, 21.5), Road::Hard);
    EXPECT_EQ(generator->HardModeGenerateTime(), 21.5);
}

TEST_F(AdventureBlockGeneratorTest, AHardSearchWithoutASetGivesTheBandsWeightedTriple) {
    // An empty board: nothing fits nowhere, so no hard set exists.
    const auto generator = Make(22, WinCondition::Score);
    game.time = 11.0;
    game.completeRatio = 0.5F;
    const std::vector<int> band = BandIds();
    for (int round = 0; round < 5; ++round) {
        // Steps of 11 seconds put every round past the 10 second wait, so each one tries the hard
        // search, the first at 22.
        game.time += 11.0;
        const BlockGroupDataList groups = generator->Generate(3);
        ASSERT_EQ(groups.size(), 3u);
        for (const int id : TemplateIdsOf(groups))
            EXPECT_NE(std::find(band.begin(), band.end(), id), band.end()) << id;
    }
}

TEST_F(AdventureBlockGeneratorTest, ClearHelpOnAnEmptyBoardOffersThreeRandomTemplates) {
    const auto generator = Make(5, WinCondition::Score);
    game.completeRatio = 0.1F;
    const BlockGroupDataList groups = generator->Generate(3);
    ASSERT_EQ(groups.size(), 3u);
    for (const auto& group : groups) {
        EXPECT_EQ(group->Color(), BlockColor::None);
        // The shape must be one of the known templates, although which one is left to the draw.
        EXPECT_TRUE(TemplateIdOf(*group->BlocksData()).has_value());
    }
    using Draw = RecordingRandomSource::Draw;
    const Draw slots{true, 0, 3};
    const Draw templates{false, 0, 51};
    // Three draws below 3 are what shuffling three slots takes. The search finds no clear on an
    // empty board, so three templates are drawn from the 51, and the three slots are shuffled once
    // more.
    EXPECT_EQ(random.Draws(), (std::vector<Draw>{slots, slots, slots, templates, templates,
                                                 templates, slots, slots, slots}));
}

TEST_F(AdventureBlockGeneratorTest, AShortOfferWithoutAScoreBandIsAClearError) {
    // At level 7 and ratio 0.6 the level rule draws, and 5 is above 4, so the offer has to come
    // from the band. The cleared rows leave no band, which must end in an error rather than in a
    // short offer.
    ScriptedRandomSource scripted{5};
    generator_bot::GeneratorServices own(scripted, stopwatch);
    own.rows.clear();
    const auto generator = MakeWith(own, 7, WinCondition::Score);
    game.completeRatio = 0.6F;
    try {
        generator->Generate(3);
        FAIL() << "an offer that cannot be filled must be reported";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "AdventureBlockGenerator - Generate - no score band to fill the offer. "
                     "score:0 ids:0");
    }
}

TEST_F(AdventureBlockGeneratorTest, RevivalOffersTheBestFitAndNoTreasure) {
    // The only free cells are the first three of row 0, so few shapes fit.
    game.board = ExtraBoardFromRows({"...#####", "########", "########", "########", "########",
                                     "########", "########", "########"});
    // The target of 10 is untouched, so a normal offer could carry treasure, and its absence is
    // due to the revival.
    const auto generator = Make(3, WinCondition::Collection, {{TreasureA, 10}});
    const BlockGroupDataList groups = generator->GenerateRevival();
    EXPECT_EQ(TemplateIdsOf(groups), (std::vector<int>{1, 5, 1}));
    EXPECT_TRUE(TreasureMarks(groups).empty());
    // The revival offer follows from the board alone, without chance, which is why the exact ids
    // can be expected.
    EXPECT_TRUE(random.Draws().empty());
}

TEST_F(AdventureBlockGeneratorTest, OnlyCollectionLevelsGetTreasuresAndOnlyWhileTargetsAreShort) {
    for (const WinCondition winCondition : {WinCondition::Score, WinCondition::Collection}) {
        SCOPED_TRACE(static_cast<int>(winCondition));
        // Both levels get the same open target, so the win condition alone accounts for the
        // difference.
        const auto generator = Make(5, winCondition, {{TreasureA, 6}});
        const BlockGroupDataList groups = generator->Generate(3);
        EXPECT_EQ(TreasureMarks(groups).empty(), winCondition == WinCondition::Score);
    }
    // The generator sees the game's counter, also counts made after it was created.
    const auto generator = Make(5, WinCondition::Collection, {{TreasureA, 4}});
    // The goal for 4 is a quarter more, 5, and it is reached only after the generator was made. A
    // copy of the counter taken at creation would still call for treasure.
    for (int i = 0; i < 5; ++i)
        counter.Add(TreasureA);
    EXPECT_TRUE(TreasureMarks(generator->Generate(3)).empty());
}

// One run of ProduceTreasure. The script holds the answers to the draws, draws the bounds they
// must be asked with, and marks the cells expected afterwards, each as the index of its group and
// the item.
struct TreasureCase {
    const char* name;
    TreasureCountMap targets;
    std::vector<std::pair<int, int>> collected;  // id, count
    int onBoard;                                 // cells of TreasureA on the board
    std::vector<int> offer;                      // template ids
    std::vector<int> script;
    std::vector<ScriptedRandomSource::Draw> draws;
    std::vector<std::pair<int, int>> marks;  // group index, item id
};

TEST_F(AdventureBlockGeneratorTest, TreasuresGoWhereTargetsAreShortOfAQuarterMore) {
    const auto range = [](int low, int high) {
        return ScriptedRandomSource::Draw{Kind::Range, low, high};
    };
    // The goal is the target plus a quarter, and both collected and lying treasures count towards
    // it. For 10 it is 12.5, so 8 + 4 = 12 still earns one cell. When more than one is missing, a
    // first draw sets the number: Range(1, 3) gives one or two, Range(1, 2) can only give one.
    // With a single one missing no such draw is made. The next draws choose among the cells still
    // unmarked.
    const TreasureCase cases[] = {
        {"10 wanted, 8 collected, 4 lying: one cell",
         {{TreasureA, 10}},
         {{TreasureA, 8}},
         4,
         {5, 5, 5},
         {3},
         {range(0, 9)},
         {{1, TreasureA}}},
        {"10 wanted, none yet: two cells when the draw says so",
         {{TreasureA, 10}},
         {},
         0,
         {5, 5, 5},
         {2, 4, 0},
         {range(1, 3), range(0, 9), range(0, 8)},
         {{0, TreasureA}, {1, TreasureA}}},
        {"10 wanted, none yet: one cell",
         {{TreasureA, 10}},
         {},
         0,
         {5, 5, 5},
         {1, 8},
         {range(1, 3), range(0, 9)},
         {{2, TreasureA}}},
        {"8 wanted, 8 collected: two missing, so one cell",
         {{TreasureA, 8}},
         {{TreasureA, 8}},
         0,
         {5, 5, 5},
         {1, 0},
         {range(1, 2), range(0, 9)},
         {{0, TreasureA}}},
        {"4 wanted, 5 collected: a quarter more is reached",
         {{TreasureA, 4}},
         {{TreasureA, 5}},
         0,
         {5, 5, 5},
         {},
         {},
         {}},
        {"targets of 0 and less are skipped",
         {{TreasureA, 0}, {TreasureB, -3}, {TreasureC, 10}},
         {},
         2,
         {5, 5, 5},
         {1, 0},
         {range(1, 3), range(0, 9)},
         {{0, TreasureC}}},
        {"three single cells run out after three treasures",
         {{TreasureA, 10}, {TreasureB, 10}},
         {},
         0,
         {1, 1, 1},
         {2, 0, 0, 2, 0},
         {range(1, 3), range(0, 3), range(0, 2), range(1, 3), range(0, 1)},
         {{0, TreasureA}, {1, TreasureA}, {2, TreasureB}}},
    };
    // Three groups of template 5 have nine cells, three in each. Draw 3 therefore marks group 1
    // and draw 8 group 2, and a second mark draws from the eight cells left. With three single
    // cells, two go to TreasureA and the last to TreasureB, whose second treasure is dropped
    // without a draw.
    for (const TreasureCase& c : cases) {
        SCOPED_TRACE(c.name);
        TreasureCollectionCounter own;
        for (const auto& [id, count] : c.collected) {
            for (int i = 0; i < count; ++i)
                own.Add(id);
        }
        // The game is shared by all cases, so the board must be emptied or treasures from the case
        // before would be counted.
        game.board = BlockDataMapExtra(8, 8);
        for (int i = 0; i < c.onBoard; ++i) {
            game.board.SetPos(i, 7, BlockColor::Red);
            // These cells hold TreasureA in each case, so they do not reduce what is missing of
            // TreasureC.
            game.board.SetExt(i, 7, BlockGameDataExtra{TreasureA});
        }
        ScriptedRandomSource scripted(c.script);
        generator_bot::GeneratorServices services2(scripted, stopwatch);
        AdventureBlockGenerator generator(game, MakeLevel(3, WinCondition::Collection, c.targets),
                                          own, services2.Context());
        // The groups are marked in place, and the same list is inspected after the call.
        const BlockGroupDataList groups = ToBlockGroups(c.offer);

        generator.ProduceTreasure(groups);

        EXPECT_EQ(scripted.Draws(), c.draws);
        // Leftover script would mean that fewer draws were made than the case describes.
        EXPECT_EQ(scripted.Remaining(), 0u);
        EXPECT_EQ(TreasureMarks(groups), c.marks);
    }
    // The marks belong to the offered blocks. If they reached the stored template 5, later blocks
    // made from it could start with a treasure.
    EXPECT_EQ(GameConstant::GetTamselTemplate(5, false)->GetExt(0, 0).ItemId, 0);
}

struct OneGroupCase {
    int treasureDraw;
    bool marked;
};

TEST_F(AdventureBlockGeneratorTest, TheOneGroupDrawMarksOneCellAboveThirtyTwo) {
    // Half full: the draw is uniform over the legacy templates; index 1 is the bar of two.
    game.board = ExtraBoardFromRows({"########", "########", "########", "########", "........",
                                     "........", "........", "........"});
    // 32 and 33 lie on either side of the limit, which itself gives no treasure.
    for (const OneGroupCase c : {OneGroupCase{32, false}, OneGroupCase{33, true}}) {
        SCOPED_TRACE(c.treasureDraw);
        // The first two numbers settle the shape and colour of the block, the third decides on the
        // treasure. The last two are drawn only when it passes 32 and otherwise stay in the
        // script.
        ScriptedRandomSource scripted{1, 0, c.treasureDraw, 0, 1};
        generator_bot::GeneratorServices own(scripted, stopwatch);
        const auto generator = MakeWith(own, 3, WinCondition::Collection, {{TreasureA, 3}});
        const auto group = generator->Generate();
        EXPECT_EQ(group->Color(), BlockColor::Purple);
        ASSERT_EQ(group->BlocksData()->SetCount(), 2);
        const BlockGroupDataList groups{group};
        if (c.marked) {
            EXPECT_EQ(TreasureMarks(groups), (std::vector<std::pair<int, int>>{{0, TreasureA}}));
            // The mark sits on the second cell of the vertical pair.
            EXPECT_EQ(group->BlocksData()->GetExt(0, 1).ItemId, TreasureA);
            EXPECT_EQ(scripted.Remaining(), 0u);
        } else {
            EXPECT_TRUE(TreasureMarks(groups).empty());
            EXPECT_EQ(scripted.Remaining(), 2u);
        }
    }
}

}  // namespace

namespace {

TEST_F(AdventureBlockGeneratorTest, AnIdWithoutATemplateIsRefusedRatherThanOfferedWithoutAShape) {
    // Rows made in code skip the table's checks; 99 names no template. The hard search finds
    // nothing among them, so the offer is topped up from the band.
    generator_bot::GeneratorServices own(random, stopwatch);
    // All three rows share threshold 1000, so score 0 falls into this band and has enough rows for
    // an offer. Only the template lookup can fail.
    own.rows = {{1, 99, 1000, 5}, {2, 99, 1000, 5}, {3, 99, 1000, 5}};
    const auto generator = MakeWith(own, 22, WinCondition::Score);
    // At level 22 this ratio and a time past 10 seconds lead to the hard search.
    game.completeRatio = 0.6F;
    game.time = 11.0;
    try {
        generator->Generate(3);
        FAIL() << "a group without a shape must never be offered";
    } catch (const std::logic_error& e) {
        // The message names the id, so a bad row can be found from the error alone.
        EXPECT_STREQ(e.what(), "BlockGeneratePolicy - no block template for id:99");
    }
}

}  // namespace
