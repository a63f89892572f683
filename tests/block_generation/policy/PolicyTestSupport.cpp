/*
 * Turns offered groups back into template ids by comparing their grids with the templates' grids,
 * so tests can compare offers as plain numbers.
 */
#include "tests/block_generation/policy/PolicyTestSupport.h"

#include "game_rules/GameConstant.h"

#include <stdexcept>

namespace policy_test {

std::vector<int> OfferedTemplateIds(const Velmora::scripts::GameLogic::BlockGroupDataList& groups) {
    using Velmora::scripts::Constant::GameConstant;
    std::vector<int> ids;
    for (const auto& group : groups) {
        int found = 0;
        for (int id = 1; id <= 51 && found == 0; ++id) {
            const auto shape = GameConstant::GetTamselTemplate(id, false);
            // A null group or one without block data matches no id, so it reaches the throw below
            // instead of being skipped.
            if (shape && group && group->BlocksData() &&
                shape->Grid() == group->BlocksData()->Grid()) {
                found = id;
            }
        }
        if (found == 0) throw std::logic_error("offered group matches no template");
        ids.push_back(found);
    }
    return ids;
}

}  // namespace policy_test
