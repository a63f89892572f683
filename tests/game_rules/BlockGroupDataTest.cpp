/*
 * Checks how a group holds its shape: absent until assigned, read from an integer matrix by
 * columns, and copied before a write when it is a shared template. The last two tests form a pair:
 * a group given a template must leave it untouched, while a group given its own copy writes into
 * that very object.
 */
#include "game_rules/BlockGroupData.h"
#include "game_rules/GameConstant.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Velmora::scripts::GameLogic;

namespace {

TEST(BlockGroupData, WithoutMatrixHasNoShapeUntilAssigned) {
    BlockGroupData<> group(BlockColor::None, std::nullopt);
    EXPECT_EQ(group.Color(), BlockColor::None);
    EXPECT_FALSE(group.HasBlocksData());
    EXPECT_EQ(group.BlocksData(), nullptr);
    EXPECT_THROW(group.MutableBlocksData(), std::logic_error);
    group.SetBlocksData(std::make_shared<BlockDataMapExtra>(2, 2));
    EXPECT_TRUE(group.HasBlocksData());
    group.SetBlocksData(nullptr);
    EXPECT_FALSE(group.HasBlocksData());
}

TEST(BlockGroupData, IntMatrixIsReadColumnFirst) {
    // The one inner list is column 0 with y from 0 to 2, so the shape is 1 wide and 3 high; read
    // by rows it would be 3 wide.
    const BlockGroupData<> group(BlockColor::Red, IntGrid::FromColumns({{1, 1, 0}}));
    EXPECT_EQ(group.Color(), BlockColor::Red);
    const auto& shape = *group.BlocksData();
    EXPECT_EQ(shape.Width(), 1);
    EXPECT_EQ(shape.Height(), 3);
    EXPECT_TRUE(shape.HasSet(0, 0));
    EXPECT_TRUE(shape.HasSet(0, 1));
    EXPECT_FALSE(shape.HasSet(0, 2));
}

TEST(BlockGroupData, WritingASharedTemplateShapeWritesTheGroupsOwnCopy) {
    const auto shared = GameConstant::GetTamselTemplate(9, false);
    BlockGroupData<> group;
    group.SetBlocksData(shared);
    EXPECT_EQ(group.BlocksData(), shared);
    // Later lookups return the same template instance, so a write that reached it would put item
    // 12 into them too.
    group.MutableBlocksData().SetExt(1, 1, BlockGameDataExtra{12});
    EXPECT_NE(group.BlocksData(), shared);
    EXPECT_EQ(group.BlocksData()->GetExt(1, 1).ItemId, 12);
    EXPECT_EQ(shared->GetExt(1, 1).ItemId, 0);
    EXPECT_EQ(GameConstant::GetTamselTemplate(9, false)->GetExt(1, 1).ItemId, 0);
    EXPECT_EQ(group.BlocksData()->Grid(), shared->Grid());
}

TEST(BlockGroupData, AnOwnShapeIsWrittenInPlace) {
    auto own = GameConstant::GetTamselTemplateCopy(5);
    BlockGroupData<> group;
    group.SetBlocksData(own);
    group.MutableBlocksData().SetExt(0, 0, BlockGameDataExtra{3});
    EXPECT_EQ(group.BlocksData().get(), own.get());
    EXPECT_EQ(own->GetExt(0, 0).ItemId, 3);
}

}  // namespace
