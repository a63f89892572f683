#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include <optional>
#include <utility>
#include <vector>

// The level editor's own records. They mirror the game's level file (AdventureGameLevelConfig
// and its board map), so what the editor writes is what the Adventure content service reads.
namespace Velmora::GameEditor::scripts {

enum class WinCondition : std::int32_t { Score = 0, Collection = 1 };

struct EditorDataExtra {
    EditorDataExtra() = default;
    explicit EditorDataExtra(std::int32_t itemId) : ItemId(itemId) {}
    std::int32_t ItemId = 0;
    friend bool operator==(const EditorDataExtra&, const EditorDataExtra&) = default;
};

// The board: arrays by column then row ([x][y], x below Width, y below Height), as the game's
// level files store them.
struct EditorDataMapExtra {
    std::vector<std::vector<EditorDataExtra>> extData;
    std::vector<std::vector<bool>> Grid;
    std::vector<std::vector<std::int32_t>> colorMap;
    std::int32_t TotalCount = 0;
    std::int32_t SetCount = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

struct EditorDataAdventrueLevelConfig {
    std::int32_t Level = 0;
    scripts::WinCondition WinCondition = scripts::WinCondition::Score;
    std::int32_t TargetScore = -1;
    // Treasure item id to the count to collect, in the file's order.
    std::vector<std::pair<std::int32_t, std::int32_t>> TargetCollections;
    EditorDataMapExtra Map;
};

// The level file's JSON; Read throws std::exception (nlohmann's or std::invalid_argument) for
// a document that is not such a level.
nlohmann::ordered_json WriteLevelJson(const EditorDataAdventrueLevelConfig& level);
EditorDataAdventrueLevelConfig ReadLevelJson(const nlohmann::json& document);

}  // namespace Velmora::GameEditor::scripts
