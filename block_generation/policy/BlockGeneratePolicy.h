#pragma once

#include "block_generation/hard/BlockDifficultyGenerator.h"
#include "block_generation/policy/BlockGeneratePolicyConfig.h"
#include "block_generation/policy/BlockGeneratePolicyContext.h"
#include "block_generation/policy/IBlockGeneratePolicy.h"
#include "block_generation/policy/PolicySupport.h"
#include "block_generation/random/RandomUtils.h"
#include "block_generation/score_bands/BlockTemplateConfigCollection.h"
#include "block_generation/search/DeathSearch.h"
#include "block_generation/search/ScoreBand.h"
#include "block_generation/search/TemplateIds.h"

#include <array>
#include <chrono>
#include <concepts>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Velmora::scripts::BlockGenerate {

// What the Classic policies built on it share: the score bands, the remote configuration laid
// over T's defaults, two wall-clock timers (death and hard offers), the weighted random triple
// as fallback and the one failure it reports. The base itself always offers the weighted
// triple; a derived policy chooses its offers in GenerateBlocks.
template <typename T>
requires std::derived_from<T, BlockGeneratePolicyConfig> && std::default_initializable<T>
class BlockGeneratePolicy : public IBlockGeneratePolicy {
  public:
    using Ids = std::optional<std::vector<int>>;
    using Clock = std::chrono::system_clock;

    // Thrown when not even the weighted random triple can be formed (no usable score band).
    static constexpr std::string_view GenerateRandomFailedMessage =
        "BlockGeneratePolicy - GenerateRandom 生成方块失败";

    // Template ids 2 to 40 and 42: the single cell and template 41 never make a death set.
    static constexpr std::array<int, 40> DeathBlockIdsCommon = [] {
        std::array<int, 40> ids{};
        for (int i = 0; i < 39; ++i)
            ids[static_cast<std::size_t>(i)] = i + 2;
        ids[39] = 42;
        return ids;
    }();

    // The configuration of game way 0, the generic key only.
    explicit BlockGeneratePolicy(const BlockGeneratePolicyContext& context)
        : BlockGeneratePolicy(context, 0) {}

    // 1. GenerateBlocks; 2. anything but three ids: GenerateRandom; 3. still not three ids:
    // throws std::runtime_error(GenerateRandomFailedMessage); 4. the ids as groups.
    GameLogic::BlockGroupDataList GetNextBlocks(const GameLogic::IGameStateData& state) override {
        Ids ids = GenerateBlocks(state);
        if (!PolicySupport::IsOfferOfThree(ids)) ids = GenerateRandom(state);
        if (!PolicySupport::IsOfferOfThree(ids)) {
            throw std::runtime_error(std::string(GenerateRandomFailedMessage));
        }
        return PolicySupport::ToBlockGroups(*ids);
    }

    // Death interval drawn first, then the hard one; both clocks restart now.
    void SetTimeState() override {
        deathTimeSpan_ = PolicySupport::DrawTimeSpan(config_.DeathTimeRange, context_.Random);
        hardTimeSpan_ = PolicySupport::DrawTimeSpan(config_.HardTimeRange, context_.Random);
        generateDeathTime_ = generateHardTime_ = Now();
    }

    // The game way whose remote key configures the policy; the base has none.
    virtual int PolicyId() const { return 0; }

    // The policy's own choice of ids; the base has none, so it offers the weighted triple.
    virtual Ids GenerateBlocks(const GameLogic::IGameStateData& /*state*/) { return std::nullopt; }

    virtual std::span<const int> DeathBlockIds() const { return DeathBlockIdsCommon; }

    // A death set over a shuffle of DeathBlockIds: the third block fits nowhere now and cannot
    // be placed after the other two in either order. Nothing when none is found in time.
    virtual Ids GenerateDeath(const GameLogic::IGameStateData& state) {
        const auto candidates = RandomUtils::GetShuffle(DeathBlockIds(), context_.Random);
        return BlockGenerateHelper::GenerateDeath(state.GetBoardData(), candidates,
                                                  context_.Stopwatch);
    }

    // A hard set of the score band (see BlockDifficultyGenerator); may be nothing.
    virtual Ids GenerateHard(const GameLogic::IGameStateData& state) {
        const auto band = ScoreBandOf(state.GetScore());
        return BlockGenerateHelper::GenerateAlgorithmHard(state.GetBoardData(),
                                                          BandTemplateIds(BandOf(band)),
                                                          context_.Stopwatch, context_.Random);
    }

    // The weighted random triple of the score band; nothing when there is no band.
    virtual Ids GenerateRandom(const GameLogic::IGameStateData& state) {
        const auto band = ScoreBandOf(state.GetScore());
        return BlockGenerateHelper::WeightRandomId(BandOf(band), PolicySupport::GenerateCount,
                                                   context_.Random);
    }

    bool IsReachDeathTime() const { return Now() - generateDeathTime_ >= deathTimeSpan_; }
    bool IsReachHardTime() const { return Now() - generateHardTime_ >= hardTimeSpan_; }
    void UpdateDeathTime() { generateDeathTime_ = Now(); }
    void UpdateHardTime() { generateHardTime_ = Now(); }

    const T& Config() const { return config_; }
    const BlockTemplateConfigCollection& BlockTemplateCollection() const {
        return blockTemplateCollection_;
    }
    std::chrono::seconds DeathTimeSpan() const { return deathTimeSpan_; }
    std::chrono::seconds HardTimeSpan() const { return hardTimeSpan_; }
    Clock::time_point GenerateDeathTime() const { return generateDeathTime_; }
    Clock::time_point GenerateHardTime() const { return generateHardTime_; }

  protected:
    // configWay: the game way whose remote key is read (the derived policy's PolicyId, which a
    // constructor cannot ask for yet).
    BlockGeneratePolicy(const BlockGeneratePolicyContext& context, int configWay)
        : context_(context),
          blockTemplateCollection_(context.BlockGenerateConfigRows),
          config_(BlockGeneratePolicyConfig::LoadConfig<T>(configWay).value_or(T{})) {}

    // The rows of the score's band, at most the first ScoreBandLimit.
    std::optional<std::vector<DRBlockGenerateConfig>> ScoreBandOf(int score) const {
        return blockTemplateCollection_.GetByScore(score, PolicySupport::ScoreBandLimit);
    }

    const BlockGeneratePolicyContext& Context() const { return context_; }

  private:
    Clock::time_point Now() const { return context_.Clock.UtcNow(); }

    BlockGeneratePolicyContext context_;
    BlockTemplateConfigCollection blockTemplateCollection_;
    T config_;
    // Zero and the epoch until the first SetTimeState, which the generator calls at once.
    std::chrono::seconds deathTimeSpan_{};
    std::chrono::seconds hardTimeSpan_{};
    Clock::time_point generateDeathTime_{};
    Clock::time_point generateHardTime_{};
};

}  // namespace Velmora::scripts::BlockGenerate
