/*
 * Draws single block groups from the template table, choosing the template by how full the board
 * is. The set methods are built on the virtual one-group draw, so a subclass that overrides it
 * changes what they return as well. Two lists, made once on first use, hold the table's indexes
 * and their weights and must stay in step.
 */
#include "block_generation/generator/BlockGenerator.h"

#include "block_generation/random/RandomUtils.h"
#include "game_rules/GameConstant.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace Velmora::scripts::BlockGenerate {

using Constant::GameConstant;
using GameLogic::BlockDataMapExtra;
using GameLogic::BlockGroupDataList;

namespace {

// Rounding up gives every difficulty above 0 a weight of at least 1: 0.25 becomes 2.5 and then 3.
// A higher difficulty therefore means a more frequent template. Entries follow the table's order.
const std::vector<int>& LegacyTemplateWeights() {
    static const std::vector<int> weights = [] {
        std::vector<int> list;
        for (const auto& blockTemplate : GameConstant::BlockTemplates())
            list.push_back(static_cast<int>(std::ceil(blockTemplate.Difficulty() * 10.0F)));
        return list;
    }();
    return weights;
}

// Position i holds index i, matching entry i of the weights, as the weighted draw pairs the two
// lists by position.
const std::vector<std::size_t>& LegacyTemplateIndexes() {
    static const std::vector<std::size_t> indexes = [] {
        std::vector<std::size_t> list;
        for (std::size_t i = 0; i < GameConstant::BlockTemplates().size(); ++i)
            list.push_back(i);
        return list;
    }();
    return indexes;
}

}  // namespace

template <typename T>
requires std::same_as<T, BlockDataMapExtra> BlockGroupDataList
BlockGenerator<T>::Generate(int count) {
    BlockGroupDataList groups;
    for (int i = 0; i < count; ++i)
        groups.push_back(Generate());
    return groups;
}

template <typename T>
requires std::same_as<T, BlockDataMapExtra> BlockGroupDataList
BlockGenerator<T>::GenerateRevival() {
    // A virtual call, so a subclass with its own set method is asked for the set.
    return Generate(3);
}

template <typename T>
requires std::same_as<T, BlockDataMapExtra> std::shared_ptr<GameLogic::BlockGroupData<T>>
BlockGenerator<T>::Generate() {
    const BlockDataMapExtra& board = gameStateData.GetBoardData();
    // A board without cells reads as full, never as a division by zero.
    const float fill = board.TotalCount() > 0 ? static_cast<float>(board.SetCount()) /
                                                    static_cast<float>(board.TotalCount())
                                              : 1.0F;
    const DataStruct::BlockGroupTemplate& blockTemplate =
        fill < 0.5F ? GenerateOneByWeight() : GenerateOneRandom();
    const auto color = RandomUtils::RandomElement(GameConstant::RandomBlockColors, random);
    // Dereferenced without a test, so the colour list must not be empty.
    return std::make_shared<GameLogic::BlockGroupData<T>>(*color, blockTemplate.Matrix());
}

template <typename T>
requires std::same_as<T, BlockDataMapExtra> BlockGroupDataList
BlockGenerator<T>::GenerateByScore(int /*score*/)
const {
    return {};
}

template <typename T>
requires std::same_as<T, BlockDataMapExtra>
const DataStruct::BlockGroupTemplate& BlockGenerator<T>::GenerateOneRandom() {
    const auto index = RandomUtils::RandomElement(LegacyTemplateIndexes(), random);
    // Returns a reference into the shared table, which must hold at least one template for the
    // index to exist.
    return GameConstant::BlockTemplates()[*index];
}

template <typename T>
requires std::same_as<T, BlockDataMapExtra>
const DataStruct::BlockGroupTemplate& BlockGenerator<T>::GenerateOneByWeight() {
    const std::size_t index =
        RandomUtils::GetRandomWeighted(LegacyTemplateIndexes(), LegacyTemplateWeights(), random);
    return GameConstant::BlockTemplates()[index];
}

// The member definitions live in this source file, and the header declares the instantiation
// extern; this line provides the code other sources link against.
template class BlockGenerator<BlockDataMapExtra>;

}  // namespace Velmora::scripts::BlockGenerate
