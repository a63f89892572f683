#pragma once

#include "game_rules/BlockColor.h"
#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/BlockGroupTemplate.h"
#include "game_rules/TamselTemplateParser.h"
#include "game_rules/Vector2Int.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::scripts::Constant {

// The game's fixed numbers and the catalogue of the 51 block shapes (template ids 1 to 51).
// Shapes are parsed from their built-in text on first lookup and shared, read-only, for the
// life of the process; a caller that wants to change a shape asks for a copy.
class GameConstant {
  public:
    GameConstant() = delete;

    static constexpr int BoardRowDefault = 8;
    static constexpr int BoardColumnDefault = 8;
    // Block groups in one offered set.
    static constexpr int GenerateCount = 3;
    static constexpr int ComboFlashCount = 2;
    // Placements in a row without a clear after which a running combo resets.
    static constexpr int ComboMissResetCount = 3;
    // Revivals allowed in one game.
    static constexpr int GameRevivalLimit = 1;
    // Stopwatch budgets (milliseconds) of the generators' best-way and death-generation searches.
    static constexpr int FindBestWayTimeout = 60;
    static constexpr int DeathGenerateTimeout = 100;

    // How an Adventure level is won; stored in level files as its number.
    enum class WinCondition : std::int32_t {
        Score = 0,       // reach the target score
        Collection = 1,  // collect the target counts of treasure items
    };

    // The pool of random sets: every id from 2 to 42.
    static constexpr std::array<int, 41> QuorrinTemplateIds = [] {
        std::array<int, 41> ids{};
        for (int i = 0; i < 41; ++i)
            ids[i] = i + 2;
        return ids;
    }();
    // The pool revival sets are chosen from.
    static constexpr std::array<int, 10> QuorrinAdventureRevivalBlocks = {1, 2, 3,  4,  5,
                                                                          6, 9, 15, 27, 28};
    // Purple twice, as designed; nothing in play reads it.
    static constexpr std::array<BlockColor, 6> RandomBlockColors = {
        BlockColor::Purple, BlockColor::Blue,   BlockColor::Blue2,
        BlockColor::Green,  BlockColor::Orange, BlockColor::Purple};
    // How long an adventure challenge runs from its start.
    static constexpr std::chrono::hours AdventureChallengeExpireTime{168};

    // 1 -> ["*"], 2 -> ["**"]; nothing in play reads it.
    static const std::map<int, std::vector<std::string>>& Blocks();
    // Template id (1 to 51, ascending) to every anchor at which the shape lies inside an empty
    // 8 x 8 board, x outer and y inner, both ascending: 2151 anchors in all.
    static const std::map<int, std::vector<GameLogic::Vector2Int>>& BlockCanPutPositionCached();
    // The 41 shapes in integer-matrix form with their difficulty; nothing in play reads it.
    static const std::vector<DataStruct::BlockGroupTemplate>& BlockTemplates();

    // The shared shape of a template (getCopy false), or a new independent copy made by the
    // game's copy (getCopy true); null for an id without a shape.
    static std::shared_ptr<const GameLogic::BlockDataMapExtra> GetTamselTemplate(int id,
                                                                                 bool getCopy);
    // A new, writable copy of a template's shape; null for an id without a shape.
    static std::shared_ptr<GameLogic::BlockDataMapExtra> GetTamselTemplateCopy(int id);
    // True and the shared shape in rst, or false and null. Never copies.
    static bool TryGetTamselTemplate(int id,
                                     std::shared_ptr<const GameLogic::BlockDataMapExtra>& rst);
    // A template id drawn uniformly among the catalogue's ids with the shared random source;
    // 0 when the catalogue is empty.
    static int GetRandomTamselTemplateId();

    // The built-in shape text: a JSON object "001".."051" of row strings.
    static const std::string& QuorrinTemplateJson();

  private:
    // Parsed on first access and kept; a failed parse is not kept, so the next access retries.
    static const TamselTemplateMap& QuorrinTemplates();
};

}  // namespace Velmora::scripts::Constant

namespace Velmora::scripts::GameLogic {
using Constant::GameConstant;
}  // namespace Velmora::scripts::GameLogic
