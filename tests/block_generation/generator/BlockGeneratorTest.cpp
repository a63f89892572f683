/*
 * Pins how the base generator draws: a scripted random source feeds it fixed numbers and records
 * each request, so the tests can check both the result and the draws behind it. A group costs two
 * draws, first the template, then the colour.
 */
#include "block_generation/generator/BlockGenerator.h"
#include "support/ScriptedRandomSource.h"
#include "tests/block_generation/generator/GeneratorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace generator_test;
using testing_support::ScriptedRandomSource;
using Velmora::scripts::BlockGenerate::BlockGenerator;
using Kind = ScriptedRandomSource::Kind;

// A generator that keeps every behaviour of the base.
class BaseOnlyGenerator final : public BlockGenerator<BlockDataMapExtra> {
  public:
    BaseOnlyGenerator(const IGameStateData& game, ScriptedRandomSource& random)
        : BlockGenerator(game, random) {}
};

int LegacyWeightTotal() {
    int total = 0;
    for (const auto& blockTemplate : GameConstant::BlockTemplates())
        total += static_cast<int>(std::ceil(blockTemplate.Difficulty() * 10.0F));
    return total;
}

struct OneGroupCase {
    const char* name;
    BlockDataMapExtra board;
    std::vector<int> script;
    ScriptedRandomSource::Draw templateDraw;
    std::size_t templateIndex;
    BlockColor color;
};

TEST(BlockGenerator, OneGroupIsWeightedBelowHalfFullAndUniformFromHalfFull) {
    // The second board has 32 of 64 cells set, exactly half, so it fixes the boundary on the
    // uniform side. Its script {7, 4} picks template index 7 and then Orange.
    const OneGroupCase cases[] = {
        {"empty: weighted, draw 0 is the first template's",
         BlockDataMapExtra(8, 8),
         {0, 1},
         {Kind::Range, 0, LegacyWeightTotal() + 1},
         0,
         BlockColor::Blue},
        {"half full: uniform",
         ExtraBoardFromRows({"########", "########", "########", "########", "........", "........",
                             "........", "........"}),
         {7, 4},
         {Kind::GetRandom, 0, 41},
         7,
         BlockColor::Orange},
    };
    for (const OneGroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeGameState game;
        game.board = BlockDataMapExtra(c.board);
        ScriptedRandomSource random(c.script);
        BaseOnlyGenerator generator(game, random);

        const auto group = generator.Generate();

        // Comparing the whole list also checks the order and that nothing beyond these two draws
        // was taken.
        EXPECT_EQ(random.Draws(), (std::vector<ScriptedRandomSource::Draw>{
                                      c.templateDraw, {Kind::GetRandom, 0, 6}}));
        EXPECT_EQ(group->Color(), c.color);
        const auto& matrix = GameConstant::BlockTemplates()[c.templateIndex].Matrix();
        EXPECT_EQ(group->BlocksData()->Grid(), BlockDataMapExtra::IntMatrixToBool(matrix));
    }
}

TEST(BlockGenerator, SetsAreOneGroupPerCountAndTheRevivalSetIsThree) {
    FakeGameState game;
    // Ten values are exactly enough: none for Generate(0), four for two groups and six for the
    // revival's three.
    ScriptedRandomSource random{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    BaseOnlyGenerator generator(game, random);
    EXPECT_TRUE(generator.Generate(0).empty());
    EXPECT_EQ(generator.Generate(2).size(), 2u);
    EXPECT_EQ(generator.GenerateRevival().size(), 3u);
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_TRUE(generator.GenerateByScore(5000).empty());
}

}  // namespace
