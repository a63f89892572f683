/*
 * Turns template ids into shapes and draws the ids themselves from a score band or a plain id
 * list. WeightRandomId is the core draw: WeightRandom passes its result on to
 * GetBlocksTemplateData, and FillRandomWeightIds uses it to top up a list. FillRandomIds instead
 * shuffles distinct candidates without weights. Each draw advances the caller's random source, so
 * the number and order of calls decide the outcome.
 */
#include "block_generation/search/TemplateIds.h"

#include "block_generation/random/RandomUtils.h"
#include "block_generation/random/WeightRandom.h"
#include "game_rules/GameConstant.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper {

namespace {

bool Contains(std::span<const int> ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

std::optional<std::vector<std::shared_ptr<GameLogic::BlockDataMapExtra>>> GetBlocksTemplateData(
    std::span<const int> ids) {
    if (ids.empty()) return std::nullopt;
    std::vector<std::shared_ptr<GameLogic::BlockDataMapExtra>> shapes;
    shapes.reserve(ids.size());
    for (const int id : ids)
        shapes.push_back(Constant::GameConstant::GetTamselTemplateCopy(id));
    return shapes;
}

std::optional<std::vector<std::shared_ptr<const GameLogic::BlockDataMapExtra>>>
GetBlocksTemplateData(std::span<const int> ids, bool getCopy) {
    if (ids.empty()) return std::nullopt;
    std::vector<std::shared_ptr<const GameLogic::BlockDataMapExtra>> shapes;
    shapes.reserve(ids.size());
    for (const int id : ids)
        shapes.push_back(Constant::GameConstant::GetTamselTemplate(id, getCopy));
    return shapes;
}

std::optional<std::vector<int>> WeightRandomId(ScoreBand band, int cnt, IRandomSource& random) {
    if (cnt < 0) {
        throw std::invalid_argument(
            fmt::format("BlockGenerateHelper - WeightRandomId failed. cnt:{0}", cnt));
    }
    if (band.empty()) return std::nullopt;
    const BlockGenerate::WeightRandom<DRBlockGenerateConfig> picker(band);
    std::vector<std::size_t> rows;
    std::vector<int> ids;
    // Three picks are made even for a smaller cnt, since the test below reads rows[0] to rows[2].
    const int picks = std::max(cnt, 3);
    for (int i = 0; i < picks; ++i) {
        rows.push_back(*picker.PickIndex(random));  // never empty: the band has rows
        ids.push_back(band[rows.back()].BlockTemplateId());
    }
    // Compares row indices, not template ids: two different rows carrying the same template do not
    // trigger the redraw.
    if (rows[0] == rows[1] && rows[1] == rows[2]) {
        const int j = random.Range(0, cnt);
        ids[static_cast<std::size_t>(j)] = RandomUtils::Random(band, random)->BlockTemplateId();
    }
    // Drops the surplus picks: for cnt 2 and rows 4, 4, 4, slot j is redrawn first and the third
    // id is then cut off.
    ids.resize(static_cast<std::size_t>(cnt));
    return ids;
}

std::optional<std::vector<std::shared_ptr<GameLogic::BlockDataMapExtra>>> WeightRandom(
    ScoreBand band, int cnt, IRandomSource& random) {
    const auto ids = WeightRandomId(band, cnt, random);
    if (!ids) return std::nullopt;
    return GetBlocksTemplateData(*ids);
}

void FillRandomWeightIds(std::vector<int>& ids, ScoreBand band, int cnt, IRandomSource& random) {
    // Leaves before any draw, so a full list does not advance the random source.
    if (static_cast<int>(ids.size()) >= cnt) return;
    const int missing = cnt - static_cast<int>(ids.size());
    std::vector<DRBlockGenerateConfig> unused;
    for (const auto& row : band) {
        if (!Contains(ids, row.BlockTemplateId())) unused.push_back(row);
    }
    // With cnt 3, one id held and one unused row, two are missing, so the whole band is used and
    // the held id may come up again. Otherwise candidates views the local unused, which must
    // outlive the draw. Picks can repeat among themselves either way.
    const ScoreBand candidates = static_cast<int>(unused.size()) < missing ? band : unused;
    if (const auto more = WeightRandomId(candidates, missing, random)) {
        ids.insert(ids.end(), more->begin(), more->end());
    }
}

int FillRandomIds(std::vector<int>& ids, std::span<const int> blockTemplateIds, int cnt,
                  IRandomSource& random) {
    if (static_cast<int>(ids.size()) >= cnt) return 0;
    const int missing = cnt - static_cast<int>(ids.size());
    std::vector<int> fresh;
    for (const int id : blockTemplateIds) {
        // Checking fresh as well keeps a repeated candidate from being appended twice.
        if (!Contains(ids, id) && !Contains(fresh, id)) fresh.push_back(id);
    }
    const auto shuffled = RandomUtils::GetShuffle(fresh, random);
    const auto take = std::min(shuffled.size(), static_cast<std::size_t>(missing));
    ids.insert(ids.end(), shuffled.begin(), shuffled.begin() + static_cast<std::ptrdiff_t>(take));
    // For ids {7}, candidates {7, 9, 9} and cnt 3, only 9 is appended, yet 2 is returned.
    return missing;
}

}  // namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper
