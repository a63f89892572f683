#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game_rules/records/GameSnapshotData.h"
#include "game_rules/records/TreasureTargetList.h"
#include "screens/adventure/GameTreasureCollectTarget.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
}

namespace Velmora::scripts::UI {

class TreasureCollectEffect;

// A row of treasure goals, one per target item, in the targets' order: on the game screen
// (where flights land), on the level's banner and on the result popups.
class UIGameTreasureCollect final : public engine::Component {
  public:
    static constexpr double EndEffectFadeSeconds = 0.8;
    static constexpr double EndEffectStep = 0.35;

    void Bind(engine::GameObject& targetContainer, GameTreasureCollectTarget::Builder builder) {
        targetContainer_ = &targetContainer;
        builder_ = std::move(builder);
    }
    const GameTreasureCollectTarget::Builder& TreasureTemplate() const { return builder_; }

    // The row shows these targets with their collected counts (none: 0 each). Whatever the row
    // showed before goes first, so a reused row never shows a goal twice. An item the current
    // theme has no Treasure row for gets a placeholder goal and a warning.
    void Init(const GameLogic::TreasureTargetList& targets,
              const std::optional<GameLogic::TreasureCountMap>& collections, bool refreshUI);
    GameTreasureCollectTarget& Create(std::int32_t itemId);
    void Reset();
    GameTreasureCollectTarget* GetTreasureCollectTarget(std::int32_t itemId) const;
    const std::vector<GameTreasureCollectTarget*>& TreasureList() const { return treasureList_; }

    // Flies the icon to the goal of that item, which counts one more when it lands; the icon
    // then goes back to its pool. None when the row has no goal of that item.
    std::optional<engine::tween::SequenceHandle> ShowTreasureCollect(
        std::int32_t itemId, TreasureCollectEffect& collectEffect);
    void SetAllItemTranParent(float alpha);
    // Reveals the goals one after another (0.35 s apart, each fading in over 0.8 s).
    engine::Task<void> ShowGameEndEffect(engine::CancellationToken token = {});

  private:
    engine::GameObject* targetContainer_ = nullptr;
    GameTreasureCollectTarget::Builder builder_;
    std::map<std::int32_t, GameTreasureCollectTarget*> treasures_;
    std::vector<GameTreasureCollectTarget*> treasureList_;
};

}  // namespace Velmora::scripts::UI
