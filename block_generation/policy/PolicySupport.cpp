/*
 * Checks that a search result has the size of an offer, turns chosen ids into block groups, and
 * draws a duration in seconds.
 */
#include "block_generation/policy/PolicySupport.h"

#include "game_rules/GameConstant.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace Velmora::scripts::BlockGenerate::PolicySupport {

bool IsOfferOfThree(const std::optional<std::vector<int>>& ids) {
    // A missing result counts as no offer, just like a list that is too short or too long.
    return ids && static_cast<int>(ids->size()) == GenerateCount;
}

GameLogic::BlockGroupDataList ToBlockGroups(std::span<const int> ids) {
    GameLogic::BlockGroupDataList groups;
    groups.reserve(ids.size());
    for (const int id : ids) {
        auto shape = Constant::GameConstant::GetTamselTemplateCopy(id);
        // The list is local, so a throw here hands the caller no partial offer.
        if (!shape) {
            throw std::logic_error(
                fmt::format("BlockGeneratePolicy - no block template for id:{0}", id));
        }
        auto group = std::make_shared<GameLogic::BlockGroupData<>>(GameLogic::BlockColor::None);
        group->SetBlocksData(std::move(shape));
        groups.push_back(std::move(group));
    }
    return groups;
}

std::chrono::seconds DrawTimeSpan(const BlockGeneratePolicyConfig::TimeRange& range,
                                  IRandomSource& random) {
    // Range puts reversed bounds in order, so {1280, 180} yields 180 to 1279 seconds.
    return std::chrono::seconds(random.Range(range[0], range[1]));
}

}  // namespace Velmora::scripts::BlockGenerate::PolicySupport
