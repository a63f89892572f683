#pragma once

#include "block_generation/random/RandomSource.h"
#include "block_generation/search/ScoreBand.h"
#include "game_rules/BlockDataMapExtra.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

// The generators' id utilities: template ids turned into block shapes, the weighted triple of a
// score band, and the fillers that top an id list up. Part of BlockGenerateHelper, the static
// home of the generation algorithms and their board queries.
namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper {

// A fresh, writable copy of each id's template, in order (null for an id without one); nothing
// for no ids.
std::optional<std::vector<std::shared_ptr<GameLogic::BlockDataMapExtra>>> GetBlocksTemplateData(
    std::span<const int> ids);
// The same with copies only when getCopy is set; otherwise the shared, read-only templates.
std::optional<std::vector<std::shared_ptr<const GameLogic::BlockDataMapExtra>>>
GetBlocksTemplateData(std::span<const int> ids, bool getCopy);

// cnt template ids of weighted picks of the band's rows:
//   1. three independent weighted picks of rows (repeats possible);
//   2. when all three are the same row, pick Range(0, cnt) is redrawn as a uniformly random
//      row of the band (which may again be that row);
//   3. the template ids of the first cnt picks.
// Nothing for an empty band, so that callers fall back or report. A band of fewer than three
// rows still makes three picks with repetition from the rows it has; a cnt above 3 makes cnt
// picks (the redraw rule looks at the first three). A negative cnt throws
// std::invalid_argument.
std::optional<std::vector<int>> WeightRandomId(ScoreBand band, int cnt,
                                               IRandomSource& random = IRandomSource::Shared());

// GetBlocksTemplateData(WeightRandomId(band, cnt)); nothing for an empty band.
std::optional<std::vector<std::shared_ptr<GameLogic::BlockDataMapExtra>>> WeightRandom(
    ScoreBand band, int cnt, IRandomSource& random = IRandomSource::Shared());

// Tops ids up to cnt with WeightRandomId over the band's rows whose template is not yet in ids,
// or over the whole band when fewer than the missing count of such rows remain. Nothing when
// ids already holds cnt, or the band is empty (ids then stays short).
void FillRandomWeightIds(std::vector<int>& ids, ScoreBand band, int cnt,
                         IRandomSource& random = IRandomSource::Shared());

// Appends the first k = cnt - ids.size() of a shuffle of the distinct blockTemplateIds not yet
// in ids (fewer when fewer remain) and returns k, whatever was appended; 0 when ids already
// holds cnt.
int FillRandomIds(std::vector<int>& ids, std::span<const int> blockTemplateIds, int cnt,
                  IRandomSource& random = IRandomSource::Shared());

}  // namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper
