#pragma once

#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/BlockGroupData.h"
#include "game_rules/GameConstant.h"
#include "game_rules/records/JsonConvertHelper.h"
#include "tests/game_rules/records/RecordComparison.h"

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

// Parsed for member lookups in tests; the ordered form keeps the written order.
inline nlohmann::ordered_json Parsed(const std::string& text) {
    return nlohmann::ordered_json::parse(text);
}

}  // namespace recordstest
