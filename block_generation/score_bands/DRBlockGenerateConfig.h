#pragma once

#include "block_generation/random/WeightRandomElement.h"
#include "framework/datatable/DataRowReader.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Velmora::scripts::BlockGenerate {

// One row of the "BlockGenerateConfig" table: a block template offered, with a weight, to
// scores up to the row's threshold. Columns: Id, BlockTemplateId, Score, Weight.
class DRBlockGenerateConfig final : public IWeightRandomElement {
  public:
    static constexpr std::string_view TableName = "BlockGenerateConfig";
    static constexpr int MinBlockTemplateId = 1;
    static constexpr int MaxBlockTemplateId = 51;

    DRBlockGenerateConfig() = default;
    DRBlockGenerateConfig(int id, int blockTemplateId, int score, int weight)
        : id_(id), blockTemplateId_(blockTemplateId), score_(score), weight_(weight) {}

    int Id() const { return id_; }
    int BlockTemplateId() const { return blockTemplateId_; }
    int Score() const { return score_; }
    // Rows of weight 0 or less are kept in the table but take part in no band.
    int Weight() const override { return weight_; }

    // Cells that are not integers read as 0. A row that takes part in the bands (weight above
    // 0) must name a template that exists, or its offer would be a group without a shape.
    bool ParseDataRow(GameFramework::DataRowReader& row);

    // The table as a whole must give every score a band the generators can pick three blocks
    // from; a message says which band falls short.
    static std::optional<std::string> ValidateDataTable(
        std::span<const DRBlockGenerateConfig> rows);

    friend bool operator==(const DRBlockGenerateConfig& a, const DRBlockGenerateConfig& b) {
        return a.id_ == b.id_ && a.blockTemplateId_ == b.blockTemplateId_ && a.score_ == b.score_ &&
               a.weight_ == b.weight_;
    }

  private:
    int id_ = 0;
    int blockTemplateId_ = 0;
    int score_ = 0;
    int weight_ = 0;
};

}  // namespace Velmora::scripts::BlockGenerate
