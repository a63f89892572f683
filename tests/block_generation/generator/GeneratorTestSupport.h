#pragma once

#include "block_generation/random/RandomSource.h"
#include "engine/core/Random.h"
#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/GameConstant.h"
#include "game_rules/game/IGameStateData.h"
#include "game_rules/records/GameSnapshotData.h"
#include "support/SearchBoards.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace generator_test {

using namespace Velmora::scripts::GameLogic;

// The game as a generator sees it, with every value set by the test.
class FakeGameState final : public IGameStateData {
  public:
    const BlockDataMapExtra& GetBoardData() const override { return board; }
    std::int32_t GetScore() const override { return score; }
    std::int32_t GetHighestScoreRecord() const override { return highestScore; }
    double GetTime() const override { return time; }
    float GetCompleteRatio() const override { return completeRatio; }
    std::int32_t GetPlaceCount() const override { return placeCount; }

    BlockDataMapExtra board{8, 8};
    std::int32_t score = 0;
    std::int32_t highestScore = 0;
    double time = 0.0;
    float completeRatio = 0.0F;
    std::int32_t placeCount = 0;
};

// Rows top-down, '#' an occupied cell, anything else free; the width is the first row's.
inline BlockDataMapExtra ExtraBoardFromRows(std::initializer_list<std::string_view> rows) {
    return BlockDataMapExtra(search_test::BoardFromRows(rows).Grid());
}

// The template id whose shape the group holds (occupancy only); none when no template matches.
inline std::optional<int> TemplateIdOf(const BlockDataMapExtra& shape) {
    for (int id = 1; id <= 51; ++id) {
        const auto blockTemplate = GameConstant::GetTamselTemplate(id, false);
        if (blockTemplate && blockTemplate->Grid() == shape.Grid()) return id;
    }
    return std::nullopt;
}

inline std::vector<int> TemplateIdsOf(const BlockGroupDataList& groups) {
    std::vector<int> ids;
    for (const auto& group : groups)
        ids.push_back(TemplateIdOf(*group->BlocksData()).value_or(0));
    return ids;
}

// Cells of the groups carrying a treasure: (group index, item id) per marked cell.
inline std::vector<std::pair<int, int>> TreasureMarks(const BlockGroupDataList& groups) {
    std::vector<std::pair<int, int>> marks;
    for (std::size_t index = 0; index < groups.size(); ++index) {
        const BlockDataMapExtra& shape = *groups[index]->BlocksData();
        for (int x = 0; x < shape.Width(); ++x) {
            for (int y = 0; y < shape.Height(); ++y) {
                const int itemId = shape.GetExt(x, y).ItemId;
                if (itemId != 0) marks.emplace_back(static_cast<int>(index), itemId);
            }
        }
    }
    return marks;
}

// A seeded engine source that also records the range of every draw, so a test can tell which
// road an offer took from what it drew.
class RecordingRandomSource final : public Velmora::scripts::BlockGenerate::IRandomSource {
  public:
    struct Draw {
        bool range;  // Range, else GetRandom
        int low;
        int high;
        friend bool operator==(const Draw&, const Draw&) = default;
    };

    explicit RecordingRandomSource(std::uint64_t seed) : random_(seed) {}

    const std::vector<Draw>& Draws() const { return draws_; }
    // What each draw gave, in the same order.
    const std::vector<int>& Values() const { return values_; }
    void Clear() {
        draws_.clear();
        values_.clear();
    }

  private:
    int DrawRange(int low, int high) override {
        draws_.push_back({true, low, high});
        return values_.emplace_back(random_.Range(low, high));
    }
    int DrawBelow(int n) override {
        draws_.push_back({false, 0, n});
        return values_.emplace_back(random_.GetRandom(n));
    }

    engine::Random random_;
    std::vector<Draw> draws_;
    std::vector<int> values_;
};

}  // namespace generator_test
