/*
 * Converts level records to the level file's JSON and back. Both directions keep grids as arrays
 * of columns and share one helper each for all three grids, with a small function for the single
 * cell. Writing derives the empty-cell members from the counts; reading checks the board's size
 * before it allocates anything, then requires every grid present to match that size. A bad
 * document leaves ReadLevelJson as an exception, which the caller has to catch.
 */
#include "screens/editor/EditorLevelRecords.h"

#include <stdexcept>
#include <string>

namespace Velmora::GameEditor::scripts {

namespace {

template <class T, class F>
nlohmann::ordered_json Columns(const std::vector<std::vector<T>>& grid, F cell) {
    // Created as an array so that a grid without columns is written as [] and not as null.
    nlohmann::ordered_json columns = nlohmann::ordered_json::array();
    for (const auto& column : grid) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const auto& value : column)
            out.push_back(cell(value));
        columns.push_back(std::move(out));
    }
    return columns;
}

// A grid of the board's size, or a readable complaint.
template <class T, class F>
std::vector<std::vector<T>> ReadColumns(const nlohmann::json& value, int width, int height,
                                        const char* name, F cell) {
    // Sized and filled with defaults up front, so a null value, which is also what an absent
    // member turns into, yields a blank grid of the right shape.
    std::vector<std::vector<T>> grid(static_cast<std::size_t>(width),
                                     std::vector<T>(static_cast<std::size_t>(height)));
    if (value.is_null()) return grid;
    // Wrong sizes are refused, not padded or cut: for a 9 by 8 board the outer array needs 9
    // entries and each column 8.
    if (!value.is_array() || static_cast<int>(value.size()) != width)
        throw std::invalid_argument(std::string(name) + " does not have Width columns");
    for (int x = 0; x < width; ++x) {
        const auto& column = value[static_cast<std::size_t>(x)];
        if (!column.is_array() || static_cast<int>(column.size()) != height)
            throw std::invalid_argument(std::string(name) + " column is not Height long");
        for (int y = 0; y < height; ++y)
            grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
                cell(column[static_cast<std::size_t>(y)]);
    }
    return grid;
}

}  // namespace

// ordered_json keeps keys in the order they are inserted, so the order of these statements is the
// order in the file.
nlohmann::ordered_json WriteLevelJson(const EditorDataAdventrueLevelConfig& level) {
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    document["Level"] = level.Level;
    document["WinCondition"] = static_cast<std::int32_t>(level.WinCondition);
    document["TargetScore"] = level.TargetScore;
    nlohmann::ordered_json targets = nlohmann::ordered_json::object();
    // JSON keys are strings, so the id is converted here and parsed back with stoi. If an id
    // occurs twice, the later count replaces the earlier one.
    for (const auto& [id, count] : level.TargetCollections)
        targets[std::to_string(id)] = count;
    document["TargetCollections"] = std::move(targets);
    const EditorDataMapExtra& map = level.Map;
    nlohmann::ordered_json board = nlohmann::ordered_json::object();
    board["extData"] = Columns(map.extData, [](const EditorDataExtra& extra) {
        return nlohmann::ordered_json{{"ItemId", extra.ItemId}};
    });
    board["Grid"] = Columns(map.Grid, [](bool set) { return nlohmann::ordered_json(set); });
    board["colorMap"] =
        Columns(map.colorMap, [](std::int32_t color) { return nlohmann::ordered_json(color); });
    board["TotalCount"] = map.TotalCount;
    board["SetCount"] = map.SetCount;
    // Derived on every write and not stored in the record: 64 cells with 10 set give EmptyCount 54
    // and Empty false.
    board["EmptyCount"] = map.TotalCount - map.SetCount;
    board["Empty"] = map.SetCount == 0;
    board["Width"] = map.Width;
    board["Height"] = map.Height;
    document["Map"] = std::move(board);
    return document;
}

EditorDataAdventrueLevelConfig ReadLevelJson(const nlohmann::json& document) {
    EditorDataAdventrueLevelConfig level;
    // Level, Map, Width and Height are required, and at() throws without them. The other members
    // fall back to a default when absent, such as -1 for TargetScore.
    level.Level = document.at("Level").get<std::int32_t>();
    level.WinCondition = static_cast<WinCondition>(document.value("WinCondition", 0));
    level.TargetScore = document.value("TargetScore", -1);
    if (const auto found = document.find("TargetCollections");
        found != document.end() && found->is_object()) {
        // A key that is not a number makes stoi throw, which rejects the whole document.
        for (const auto& [id, count] : found->items())
            level.TargetCollections.emplace_back(std::stoi(id), count.get<std::int32_t>());
    }
    const nlohmann::json& board = document.at("Map");
    EditorDataMapExtra& map = level.Map;
    map.Width = board.at("Width").get<std::int32_t>();
    map.Height = board.at("Height").get<std::int32_t>();
    // Has to precede ReadColumns, which allocates Width times Height cells; the largest board
    // accepted is 64 by 64, or 4096 cells.
    if (map.Width <= 0 || map.Height <= 0 || map.Width > 64 || map.Height > 64)
        throw std::invalid_argument("the board's size is not usable");
    const auto member = [&board](const char* name) {
        const auto found = board.find(name);
        return found == board.end() ? nlohmann::json(nullptr) : *found;
    };
    map.Grid = ReadColumns<bool>(member("Grid"), map.Width, map.Height, "Grid",
                                 [](const nlohmann::json& cell) { return cell.get<bool>(); });
    map.extData = ReadColumns<EditorDataExtra>(
        member("extData"), map.Width, map.Height, "extData",
        [](const nlohmann::json& cell) { return EditorDataExtra(cell.value("ItemId", 0)); });
    map.colorMap =
        ReadColumns<std::int32_t>(member("colorMap"), map.Width, map.Height, "colorMap",
                                  [](const nlohmann::json& cell) { return cell.get<int>(); });
    // Computed from the size, whatever the file says, while SetCount is taken from the file
    // without counting Grid.
    map.TotalCount = map.Width * map.Height;
    map.SetCount = board.value("SetCount", 0);
    return level;
}

}  // namespace Velmora::GameEditor::scripts
