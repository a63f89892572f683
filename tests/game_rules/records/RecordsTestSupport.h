#pragma once

#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/BlockGroupData.h"
#include "game_rules/GameConstant.h"
#include "game_rules/records/JsonConvertHelper.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace recordstest {

using namespace Velmora::scripts::GameLogic;

// A group with its own copy of a template's shape, as the generators make them.
inline std::shared_ptr<BlockGroupData<>> TemplateGroup(int templateId,
                                                       BlockColor color = BlockColor::None) {
    auto group = std::make_shared<BlockGroupData<>>(color);
    group->SetBlocksData(GameConstant::GetTamselTemplateCopy(templateId));
    return group;
}

// The board maps hold the same occupancy, colours (when either has them) and treasures.
inline void ExpectSameMap(const BlockDataMapExtra& expected, const BlockDataMapExtra& actual) {
    ASSERT_EQ(expected.Width(), actual.Width());
    ASSERT_EQ(expected.Height(), actual.Height());
    EXPECT_TRUE(expected.Grid() == actual.Grid());
    EXPECT_TRUE(expected.ColorMap() == actual.ColorMap());
    EXPECT_TRUE(expected.ExtData() == actual.ExtData());
}

// Parsed for member lookups in tests; the ordered form keeps the written order.
inline nlohmann::ordered_json Parsed(const std::string& text) {
    return nlohmann::ordered_json::parse(text);
}

}  // namespace recordstest
