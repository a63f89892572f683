#pragma once

#include "block_generation/generator/BlockGenerator.h"
#include "block_generation/policy/BlockGeneratePolicyContext.h"
#include "block_generation/policy/IBlockGeneratePolicy.h"
#include "game_rules/BlockDataMapExtra.h"

#include <concepts>
#include <map>
#include <memory>
#include <string_view>

namespace Velmora::scripts::BlockGenerate {

// A type the Classic generator can choose for a game way: a policy made from the policy
// context.
template <typename T>
concept BlockGeneratePolicyType = std::derived_from<T, IBlockGeneratePolicy> &&
    std::constructible_from<T, const BlockGeneratePolicyContext&>;

// The generator of Classic games. The remote number "game_way" chooses its policy once, when
// the game is made, so a change of the way takes effect with the next game; every set comes
// from that policy, and the revival set is built here.
class ClassicBlockGenerator final : public BlockGenerator<GameLogic::BlockDataMapExtra> {
  public:
    // How a registered way makes its policy.
    struct PolicyType {
        std::string_view Name;
        std::unique_ptr<IBlockGeneratePolicy> (*Create)(const BlockGeneratePolicyContext&);

        template <BlockGeneratePolicyType T>
        static PolicyType Of(std::string_view name) {
            return {name, [](const BlockGeneratePolicyContext& context) {
                        return std::unique_ptr<IBlockGeneratePolicy>(std::make_unique<T>(context));
                    }};
        }
    };

    // Borrows the game and the services of the context (all outlive the generator); chooses
    // the policy of the current game way and starts its clocks.
    ClassicBlockGenerator(const GameLogic::IGameStateData& gameState,
                          const BlockGeneratePolicyContext& context);

    // The policy's next set, always three groups; count is not used.
    GameLogic::BlockGroupDataList Generate(int count) override;
    // {1, best, 1} from the revival pool, after which the policy's intervals are drawn again.
    GameLogic::BlockGroupDataList GenerateRevival() override;
    using BlockGenerator::Generate;

    const IBlockGeneratePolicy& BlockGeneratePolicy() const { return *_blockGeneratePolicy; }

    // The remote "game_way" as an int: 0 when absent or not a number; a value an int cannot hold
    // (NaN, infinite, out of range) is logged and reads as 0 too, so it gets the default policy.
    static int GameWay();

    // The registered ways: 4119 and 31010, registered in this order on first use.
    static const std::map<int, PolicyType>& Policys();
    // A new policy of the way's registered type; the 4119 policy for any other way.
    static std::unique_ptr<IBlockGeneratePolicy> CreatePolicy(
        int gameWay, const BlockGeneratePolicyContext& context);
    // Adds a way. A type that is not a policy does not compile; a way registered before throws
    // std::invalid_argument and leaves the registry as it was.
    template <typename T>
    static void RegisterPolicy(int gameWay, std::string_view name) {
        static_assert(BlockGeneratePolicyType<T>,
                      "ClassicBlockGenerator - RegisterPolicy - policyType must be "
                      "IBlockGeneratePolicy");
        RegisterPolicy(gameWay, PolicyType::Of<T>(name));
    }

  private:
    static void RegisterPolicy(int gameWay, PolicyType policyType);

    std::unique_ptr<IBlockGeneratePolicy> _blockGeneratePolicy;
};

}  // namespace Velmora::scripts::BlockGenerate
