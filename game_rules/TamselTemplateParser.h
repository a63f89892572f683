#pragma once

#include "game_rules/BlockDataMapExtra.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::scripts::Constant {

// Template id to shape; a null entry is an id whose rows hold no cells (treated as no shape).
using TamselTemplateMap = std::map<int, std::shared_ptr<const GameLogic::BlockDataMapExtra>>;

// The parse behind the shape store, kept apart so other shape texts can be checked with it.
namespace TamselTemplateParser {

// The mark of a filled cell, U+25FC; every other character is an empty cell.
inline constexpr char32_t ParseBlockChar = U'\u25FC';

// A JSON object of template id (decimal text, "001" is 1) to an array of row strings. A text
// that is not such an object, a name that is not an integer or a value that is not an array of
// strings (null entries allowed) fails the whole parse with an exception. A member whose shape
// cannot be built, or whose id is already taken, is skipped with a warning.
TamselTemplateMap ParseQuorrinJsonTemplate(std::string_view json);

// One shape from its rows, top row first: an absent or empty row is skipped; any other row is
// trimmed of white space at both ends and split into code points (U+25FC filled), so a row of
// white space only is a row of empty cells. Width is the longest row, shorter rows end in empty
// cells. Null when no row holds a character. Text that is not valid UTF-8 throws
// std::invalid_argument.
std::shared_ptr<GameLogic::BlockDataMapExtra> ParseTamselTemplate(
    const std::vector<std::optional<std::string>>& blockContent);

}  // namespace TamselTemplateParser

}  // namespace Velmora::scripts::Constant
