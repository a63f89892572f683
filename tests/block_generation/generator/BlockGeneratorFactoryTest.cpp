/*
 * Checks that the factory, called through its interface, returns the right concrete generator and
 * wires it to the caller's own game, level and counter. Each test confirms the type with a
 * dynamic_cast, then compares the offers with state the test controls.
 */
#include "block_generation/generator/AdventureBlockGenerator.h"
#include "block_generation/generator/BlockGeneratorFactory.h"
#include "block_generation/generator/ClassicBlockGenerator.h"
#include "support/FakeStopwatch.h"
#include "tests/block_generation/generator/GeneratorTestSupport.h"
#include "tests/support/bot/GeneratorServices.h"
#include "tests/support/bot/ScopedRemoteValues.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using namespace generator_test;
using Velmora::scripts::BlockGenerate::AdventureBlockGenerator;
using Velmora::scripts::BlockGenerate::BlockGeneratorFactory;
using Velmora::scripts::BlockGenerate::ClassicBlockGenerator;

class BlockGeneratorFactoryTest : public ::testing::Test {
  protected:
    // Members are built top to bottom, so random can take engineRandom, services can take random
    // and stopwatch, and factory can take the context. Reordering them would pass on references to
    // members not yet constructed.
    generator_bot::ScopedRemoteValues remote;
    engine::Random engineRandom{3};
    Velmora::scripts::BlockGenerate::EngineRandomSource random{engineRandom};
    testing_support::FakeStopwatch stopwatch;
    generator_bot::GeneratorServices services{random, stopwatch};
    BlockGeneratorFactory factory{services.Context()};
    FakeGameState game;
    TreasureCollectionCounter counter;
};

TEST_F(BlockGeneratorFactoryTest, ClassicGamesGetTheClassicGeneratorOverTheGame) {
    game.board = ExtraBoardFromRows({"...#####", "########", "########", "########", "########",
                                     "########", "########", "########"});
    IBlockGeneratorFactory& asGameSees = factory;
    const auto generator = asGameSees.CreateClassicBlockGenerator(game);
    ASSERT_NE(dynamic_cast<ClassicBlockGenerator*>(generator.get()), nullptr);
    EXPECT_EQ(TemplateIdsOf(generator->GenerateRevival()), (std::vector<int>{1, 5, 1}))
        << "the revival set is read off this game's board";
}

TEST_F(BlockGeneratorFactoryTest, AdventureGamesGetTheirLevelAndTheirCounter) {
    auto level = std::make_shared<AdventureGameLevelConfig>();
    level->Level = 9;
    level->WinCondition = GameConstant::WinCondition::Collection;
    level->TargetCollections = {{301, 2}};
    level->Map = std::make_shared<BlockDataMapExtra>(8, 8);
    IBlockGeneratorFactory& asGameSees = factory;
    const auto generator = asGameSees.CreateAdventureBlockGenerator(game, level, counter);
    const auto* adventure = dynamic_cast<AdventureBlockGenerator*>(generator.get());
    ASSERT_NE(adventure, nullptr);
    // Comparing addresses shows that the generator holds the very level passed in, not an equal
    // copy.
    EXPECT_EQ(&adventure->LevelConfig(), level.get());

    EXPECT_FALSE(TreasureMarks(generator->Generate(3)).empty());
    // The target is two of item 301. Three additions take the count past it, and the same
    // generator then stops marking cells, so it must look at the counter when generating and not
    // only when built.
    counter.Add(301);
    counter.Add(301);
    counter.Add(301);
    EXPECT_TRUE(TreasureMarks(generator->Generate(3)).empty())
        << "the generator reads the counter the game keeps";

    EXPECT_THROW(asGameSees.CreateAdventureBlockGenerator(game, nullptr, counter),
                 std::invalid_argument);
}

}  // namespace
