/*
 * Supplies the fixed shape data of the game and lookups over it. The template text is parsed once
 * into a map from id to shape, and the lookups, the random id and the table of anchors all read
 * that map. Each table is a function-local static built on first call, so a caller needs no set-up
 * step and the returned references stay valid while the program runs. The list in BlockTemplates
 * is written out separately and does not come from the template text, so a change to one does not
 * reach the other.
 */
#include "game_rules/GameConstant.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace Velmora::scripts::Constant {

using GameLogic::BlockDataMapExtra;
using GameLogic::Vector2Int;

namespace {

// A shape matrix [x][y] from rows written top-down, '#' for a filled cell.
GameLogic::Grid2D<int> MatrixFromRows(std::initializer_list<std::string_view> rows) {
    // The longest row sets the width, and cells that a shorter row leaves out stay 0. Any
    // character other than '#' also counts as empty. The rows "#." and "##" give a 2 by 2 matrix
    // with (0, 0), (0, 1) and (1, 1) filled: the position in the row is x and the row number is y.
    std::size_t width = 0;
    for (const auto row : rows)
        width = std::max(width, row.size());
    GameLogic::Grid2D<int> matrix(static_cast<int>(width), static_cast<int>(rows.size()), 0);
    int y = 0;
    for (const auto row : rows) {
        for (std::size_t x = 0; x < row.size(); ++x) {
            if (row[x] == '#') matrix.At(static_cast<int>(x), y) = 1;
        }
        ++y;
    }
    return matrix;
}

}  // namespace

// Holds the source text for QuorrinTemplates, which parses it only once. Ids 040 and 041 draw the
// same diagonal, so a shape alone does not tell which id it came from.
const std::string& GameConstant::QuorrinTemplateJson() {
    // One member per template id, one string per row, top row first; trailing empty cells may
    // be left out of a row.
    static const std::string text = R"json({
  "001": [
    "◼"
  ],
  "002": [
    "◼",
    "◼"
  ],
  "003": [
    "◼◼"
  ],
  "004": [
    "◼",
    "◼",
    "◼"
  ],
  "005": [
    "◼◼◼"
  ],
  "006": [
    "◼",
    "◼◼"
  ],
  "007": [
    "◼",
    "◼",
    "◼",
    "◼"
  ],
  "008": [
    "◼◼◼",
    "◼"
  ],
  "009": [
    "◼◼",
    "◼◼"
  ],
  "010": [
    "◼◼◼",
    "◻◼◻"
  ],
  "011": [
    "◼◼◼◼◼"
  ],
  "012": [
    "◻◻◼",
    "◻◻◼",
    "◼◼◼"
  ],
  "013": [
    "◼◼◼",
    "◼◼◼",
    "◼◼◼"
  ],
  "014": [
    "◼◼◻",
    "◻◼◼"
  ],
  "015": [
    "◻◼",
    "◼◼"
  ],
  "016": [
    "◻◼",
    "◼◼",
    "◼◻"
  ],
  "017": [
    "◼◼◼◼"
  ],
  "018": [
    "◻◼◼",
    "◼◼◻"
  ],
  "019": [
    "◼◻",
    "◼◼",
    "◻◼"
  ],
  "020": [
    "◼",
    "◼◼",
    "◼"
  ],
  "021": [
    "◼",
    "◼",
    "◼◼◼"
  ],
  "022": [
    "◼",
    "◼",
    "◼",
    "◼",
    "◼"
  ],
  "023": [
    "◼◼◼",
    "◼",
    "◼"
  ],
  "024": [
    "◼◼◼",
    "◻◻◼",
    "◻◻◼"
  ],
  "025": [
    "◻◼",
    "◼◼",
    "◻◼"
  ],
  "026": [
    "◻◼◻",
    "◼◼◼"
  ],
  "027": [
    "◼◼",
    "◼"
  ],
  "028": [
    "◼◼",
    "◻◼"
  ],
  "029": [
    "◼◼",
    "◻◼",
    "◻◼"
  ],
  "030": [
    "◻◻◼",
    "◼◼◼"
  ],
  "031": [
    "◼",
    "◼",
    "◼◼"
  ],
  "032": [
    "◻◼",
    "◻◼",
    "◼◼"
  ],
  "033": [
    "◼◼◼",
    "◻◻◼"
  ],
  "034": [
    "◼",
    "◼◼◼"
  ],
  "035": [
    "◼◼◼",
    "◼◼◼"
  ],
  "036": [
    "◼◼",
    "◼◼",
    "◼◼"
  ],
  "037": [
    "◻◼",
    "◼◻"
  ],
  "038": [
    "◼◻",
    "◻◼"
  ],
  "039": [
    "◻◻◼",
    "◻◼◻",
    "◼◻◻"
  ],
  "040": [
    "◼◻◻",
    "◻◼◻",
    "◻◻◼"
  ],
  "041": [
    "◼◻◻",
    "◻◼◻",
    "◻◻◼"
  ],
  "042": [
    "◼◼",
    "◼",
    "◼"
  ],
  "043": [
    "◼",
    "◼◼◼",
    "◼"
  ],
  "044": [
    "◼◼◼",
    "◼◻◼"
  ],
  "045": [
    "◼◼",
    "◻◼",
    "◼◼"
  ],
  "046": [
    "◼◻◼",
    "◼◼◼"
  ],
  "047": [
    "◼◼",
    "◼◻",
    "◼◼"
  ],
  "048": [
    "◼◼◼",
    "◻◼",
    "◻◼"
  ],
  "049": [
    "◻◻◼",
    "◼◼◼",
    "◻◻◼"
  ],
  "050": [
    "◻◼",
    "◻◼",
    "◼◼◼"
  ],
  "051": [
    "◻◼",
    "◼◼◼",
    "◻◼"
  ]
}
)json";
    return text;
}

const TamselTemplateMap& GameConstant::QuorrinTemplates() {
    // A throwing initialiser leaves the static uninitialised, so a failed parse is retried.
    static const TamselTemplateMap templates =
        TamselTemplateParser::ParseQuorrinJsonTemplate(QuorrinTemplateJson());
    return templates;
}

// With getCopy the caller gets a new object; without it, the instance held in the template map,
// shared with every other caller and therefore const. An unknown id gives null either way:
// TryGetTamselTemplate sets shape to null on a miss, which is why its result can be ignored here.
std::shared_ptr<const BlockDataMapExtra> GameConstant::GetTamselTemplate(int id, bool getCopy) {
    if (getCopy) return GetTamselTemplateCopy(id);
    std::shared_ptr<const BlockDataMapExtra> shape;
    TryGetTamselTemplate(id, shape);
    return shape;
}

// Returns a non-const object copy-constructed from the shared template, for callers that want to
// change the shape. The null check must come first, because the copy dereferences the template.
std::shared_ptr<BlockDataMapExtra> GameConstant::GetTamselTemplateCopy(int id) {
    std::shared_ptr<const BlockDataMapExtra> shape;
    if (!TryGetTamselTemplate(id, shape)) return nullptr;
    return std::make_shared<BlockDataMapExtra>(*shape);
}

// Overwrites rst in every case, so a value left from an earlier lookup does not survive a miss. An
// id that is present but holds a null shape is reported as not found, so true means that rst can
// be dereferenced.
bool GameConstant::TryGetTamselTemplate(int id, std::shared_ptr<const BlockDataMapExtra>& rst) {
    const auto& templates = QuorrinTemplates();
    const auto found = templates.find(id);
    rst = found == templates.end() ? nullptr : found->second;
    return rst != nullptr;
}

int GameConstant::GetRandomTamselTemplateId() {
    // The ids are gathered into a vector because a map cannot be indexed by position. The list is
    // taken once, from a map that does not change after it is built.
    static const std::vector<int> ids = [] {
        std::vector<int> keys;
        for (const auto& [id, shape] : QuorrinTemplates())
            keys.push_back(id);
        return keys;
    }();
    // An empty list has no valid index, so 0 is returned without a draw; no template in the text
    // is numbered 0. Otherwise the draw is used directly as an index and has to lie between 0 and
    // size - 1.
    if (ids.empty()) return 0;
    return ids[static_cast<std::size_t>(
        engine::Random::Shared().GetRandom(static_cast<int>(ids.size())))];
}

// Filled cells are written '*' here, so MatrixFromRows, which looks for '#', would read these rows
// as empty.
const std::map<int, std::vector<std::string>>& GameConstant::Blocks() {
    static const std::map<int, std::vector<std::string>> blocks = {{1, {"*"}}, {2, {"**"}}};
    return blocks;
}

const std::map<int, std::vector<Vector2Int>>& GameConstant::BlockCanPutPositionCached() {
    // Computed once by its rule: every anchor whose bounding box lies on an empty 8 x 8 board.
    // Every template has a filled cell in its last column and last row, so these are exactly
    // the anchors where the fit test succeeds on an empty board.
    static const std::map<int, std::vector<Vector2Int>> table = [] {
        std::map<int, std::vector<Vector2Int>> positions;
        for (const auto& [id, shape] : QuorrinTemplates()) {
            if (!shape) continue;
            // The entry is created before the loops, so a shape too large for the board would have
            // an empty list, while a null shape has no entry at all.
            auto& list = positions[id];
            // The bounds are inclusive because the last anchor puts the box flush with the edge.
            // On 8 by 8, a shape 3 wide and 2 high has x from 0 to 5 and y from 0 to 6, which
            // makes 42 anchors, listed x outer, y inner.
            for (int x = 0; x <= BoardColumnDefault - shape->Width(); ++x) {
                for (int y = 0; y <= BoardRowDefault - shape->Height(); ++y)
                    list.emplace_back(x, y);
            }
        }
        return positions;
    }();
    return table;
}

const std::vector<DataStruct::BlockGroupTemplate>& GameConstant::BlockTemplates() {
    using DataStruct::BlockGroupTemplate;
    // The number beside each matrix does not follow from its cell count: four cells carry 16 as a
    // square, 20 as a line and 29 as an L, so a new entry needs its own value. Entries have no id
    // here; only their position tells the two equal bottom left corners apart.
    static const std::vector<BlockGroupTemplate> templates = {
        BlockGroupTemplate(MatrixFromRows({"#"}), 2.0f),
        BlockGroupTemplate(MatrixFromRows({"#", "#"}), 6.0f),
        BlockGroupTemplate(MatrixFromRows({"##"}), 6.0f),
        BlockGroupTemplate(MatrixFromRows({"#.", ".#"}), 7.5f),
        BlockGroupTemplate(MatrixFromRows({".#", "#."}), 7.5f),
        BlockGroupTemplate(MatrixFromRows({"#", "#", "#"}), 12.0f),
        BlockGroupTemplate(MatrixFromRows({"###"}), 12.0f),
        BlockGroupTemplate(MatrixFromRows({"#..", ".#.", "..#"}), 24.0f),
        BlockGroupTemplate(MatrixFromRows({"..#", ".#.", "#.."}), 24.0f),
        BlockGroupTemplate(MatrixFromRows({"#.", "##"}), 15.0f),
        BlockGroupTemplate(MatrixFromRows({"##", "#."}), 15.0f),
        BlockGroupTemplate(MatrixFromRows({"##", ".#"}), 15.0f),
        BlockGroupTemplate(MatrixFromRows({".#", "##"}), 15.0f),
        BlockGroupTemplate(MatrixFromRows({"##", "##"}), 16.0f),
        BlockGroupTemplate(MatrixFromRows({"#", "#", "#", "#"}), 20.0f),
        BlockGroupTemplate(MatrixFromRows({"####"}), 20.0f),
        BlockGroupTemplate(MatrixFromRows({"###", ".#."}), 30.0f),
        BlockGroupTemplate(MatrixFromRows({".#.", "###"}), 30.0f),
        BlockGroupTemplate(MatrixFromRows({"#.", "##", "#."}), 30.0f),
        BlockGroupTemplate(MatrixFromRows({".#", "##", ".#"}), 30.0f),
        BlockGroupTemplate(MatrixFromRows({".##", "##."}), 31.0f),
        BlockGroupTemplate(MatrixFromRows({"##.", ".##"}), 31.0f),
        BlockGroupTemplate(MatrixFromRows({"#.", "##", ".#"}), 31.0f),
        BlockGroupTemplate(MatrixFromRows({".#", "##", "#."}), 31.0f),
        BlockGroupTemplate(MatrixFromRows({"#.", "#.", "##"}), 29.0f),
        BlockGroupTemplate(MatrixFromRows({".#", ".#", "##"}), 29.0f),
        BlockGroupTemplate(MatrixFromRows({"##", "#.", "#."}), 29.0f),
        BlockGroupTemplate(MatrixFromRows({"##", ".#", ".#"}), 29.0f),
        BlockGroupTemplate(MatrixFromRows({"###", "#.."}), 29.0f),
        BlockGroupTemplate(MatrixFromRows({"###", "..#"}), 29.0f),
        BlockGroupTemplate(MatrixFromRows({"#..", "###"}), 29.0f),
        BlockGroupTemplate(MatrixFromRows({"..#", "###"}), 29.0f),
        BlockGroupTemplate(MatrixFromRows({"#", "#", "#", "#", "#"}), 30.0f),
        BlockGroupTemplate(MatrixFromRows({"#####"}), 30.0f),
        // The five-cell corners: bottom left, top left, top right, and bottom left once more.
        BlockGroupTemplate(MatrixFromRows({"#..", "#..", "###"}), 37.5f),
        BlockGroupTemplate(MatrixFromRows({"###", "#..", "#.."}), 37.5f),
        BlockGroupTemplate(MatrixFromRows({"###", "..#", "..#"}), 37.5f),
        BlockGroupTemplate(MatrixFromRows({"#..", "#..", "###"}), 37.5f),
        BlockGroupTemplate(MatrixFromRows({"###", "###"}), 30.0f),
        BlockGroupTemplate(MatrixFromRows({"##", "##", "##"}), 30.0f),
        BlockGroupTemplate(MatrixFromRows({"###", "###", "###"}), 45.0f),
    };
    return templates;
}

}  // namespace Velmora::scripts::Constant
