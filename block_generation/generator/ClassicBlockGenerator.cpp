/*
 * Hands every regular set of a Classic game to one policy, picked from a process-wide registry
 * when the generator is constructed. The registry maps a game way to a function that makes the
 * policy. The revival set bypasses the policy's choice of blocks but still resets its time state.
 */
#include "block_generation/generator/ClassicBlockGenerator.h"

#include "ad_sdk/config/AdConfig.h"
#include "block_generation/policy/BlockGeneratePolicy31010.h"
#include "block_generation/policy/BlockGeneratePolicy4119.h"
#include "block_generation/policy/PolicySupport.h"
#include "block_generation/search/EasySetSearches.h"
#include "game_rules/GameConstant.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

namespace Velmora::scripts::BlockGenerate {

using Constant::GameConstant;
using GameLogic::BlockGroupDataList;

namespace {

using PolicyRegistry = std::map<int, ClassicBlockGenerator::PolicyType>;

// emplace leaves an existing entry alone, so a duplicate changes nothing, and the message can name
// the policy already holding the way.
void Insert(PolicyRegistry& policys, int gameWay, ClassicBlockGenerator::PolicyType policyType) {
    const auto [at, added] = policys.emplace(gameWay, policyType);
    if (!added) {
        throw std::invalid_argument(
            fmt::format("ClassicBlockGenerator - RegisterPolicy - gameWay:{0} is already "
                        "registered as {1}",
                        gameWay, at->second.Name));
    }
}

// The built-in ways are inserted during the first access, before any other registration can get
// in. Registering one of them again therefore always fails.
PolicyRegistry& Registry() {
    using PolicyType = ClassicBlockGenerator::PolicyType;
    static PolicyRegistry policys = [] {
        PolicyRegistry registry;
        Insert(registry, BlockGeneratePolicy4119::Id,
               PolicyType::Of<BlockGeneratePolicy4119>("BlockGeneratePolicy4119"));
        Insert(registry, BlockGeneratePolicy31010::Id,
               PolicyType::Of<BlockGeneratePolicy31010>("BlockGeneratePolicy31010"));
        return registry;
    }();
    return policys;
}

}  // namespace

ClassicBlockGenerator::ClassicBlockGenerator(const GameLogic::IGameStateData& gameState,
                                             const BlockGeneratePolicyContext& context)
    : BlockGenerator(gameState, context.Random),
      _blockGeneratePolicy(CreatePolicy(GameWay(), context)) {
    // Must precede the first set, so that the policy's intervals are drawn before it is asked for
    // blocks.
    _blockGeneratePolicy->SetTimeState();
}

BlockGroupDataList ClassicBlockGenerator::Generate(int /*count*/) {
    return _blockGeneratePolicy->GetNextBlocks(gameStateData);
}

BlockGroupDataList ClassicBlockGenerator::GenerateRevival() {
    const std::vector<int> ids = BlockGenerateHelper::GenerateRevivalBlocks(
        gameStateData.GetBoardData(), GameConstant::QuorrinAdventureRevivalBlocks);
    // The ids are settled before the reset, which affects only the sets that follow the revival.
    _blockGeneratePolicy->SetTimeState();
    return PolicySupport::ToBlockGroups(ids);
}

int ClassicBlockGenerator::GameWay() {
    return ZQ::AdConfig::IntVal("game_way", 0);
}

const std::map<int, ClassicBlockGenerator::PolicyType>& ClassicBlockGenerator::Policys() {
    return Registry();
}

// An unknown way is not an error. The value 0, read when nothing is configured, also ends at the
// 4119 policy unless a type was registered for 0.
std::unique_ptr<IBlockGeneratePolicy> ClassicBlockGenerator::CreatePolicy(
    int gameWay, const BlockGeneratePolicyContext& context) {
    const PolicyRegistry& policys = Registry();
    const auto registered = policys.find(gameWay);
    if (registered != policys.end()) return registered->second.Create(context);
    return std::make_unique<BlockGeneratePolicy4119>(context);
}

// Takes effect for generators made afterwards; an existing one keeps the policy it was constructed
// with.
void ClassicBlockGenerator::RegisterPolicy(int gameWay, PolicyType policyType) {
    Insert(Registry(), gameWay, policyType);
}

}  // namespace Velmora::scripts::BlockGenerate
