#pragma once

#include "engine/async/Task.h"
#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/Vector2Int.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace GameFramework {
class ResourceManager;
}

namespace Velmora::scripts::UI {

// The tutorial's prepared boards, sets and target cells, read from the shipped
// "guide_data.json" by member name; a member the file leaves out keeps its default.
struct GuideConfigData {
    static constexpr const char* AssetName = "Assets/Velmora/ConfigData/guide_data.json";

    std::shared_ptr<const GameLogic::BlockDataMapExtra> Step1Map;
    std::shared_ptr<const GameLogic::BlockDataMapExtra> Step2Map;
    std::shared_ptr<const GameLogic::BlockDataMapExtra> Step3Map;
    // Template ids, one per slot; an id of 0 or less leaves the slot empty. None: the
    // generator deals the set.
    std::optional<std::vector<int>> Step1Blocks;
    std::optional<std::vector<int>> Step2Blocks = std::vector<int>{0, 4, 0};
    std::optional<std::vector<int>> Step3Blocks = std::vector<int>{0, 9, 0};
    std::vector<GameLogic::Vector2Int> Step1TargetCells{{3, 4}, {4, 4}, {5, 4}};
    std::vector<GameLogic::Vector2Int> Step2TargetCells{{3, 2}, {3, 3}, {3, 4}};

    // The board a step starts on (0, 1, 2), or null.
    std::shared_ptr<const GameLogic::BlockDataMapExtra> StepMap(int step) const;
    const std::optional<std::vector<int>>& StepBlocks(int step) const;
    // The cells the step's drop must cover; none for a free step.
    std::span<const GameLogic::Vector2Int> StepTargetCells(int step) const;

    // None (logged) when the text is not a JSON object or a member does not read.
    static std::optional<GuideConfigData> Parse(std::string_view text);
    // The shipped file through the resources; fails when it cannot be loaded or read.
    static engine::Task<GuideConfigData> LoadDefaultGuideData(
        GameFramework::ResourceManager& resources);
};

}  // namespace Velmora::scripts::UI
