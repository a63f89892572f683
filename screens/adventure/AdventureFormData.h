#pragma once

#include "app_shell/adventure/AdventureComponent.h"
#include "app_shell/framework_ext/UGuiFormData.h"
#include "app_shell/ui/UIGameFormData.h"
#include "game_rules/GameConstant.h"
#include "game_rules/records/GameSnapshotData.h"

#include <cstdint>
#include <functional>

namespace Velmora::scripts::UI {

using AdventureLevelState = FrameworkComponents::AdventureComponent::AdventureLevelState;

// Open data of the Adventure game screen: the level to play.
class UIGameAdventureFormData : public UIGameFormData {
  public:
    AdventureLevelState AdventureStage;
};

// Open data of the two win popups.
class UIGameAdventureWinFormData : public REDivu::GFExtend::UGuiFormData {
  public:
    GameLogic::GameConstant::WinCondition WinCondition =
        GameLogic::GameConstant::WinCondition::Score;
    // The level's final score (a won score level's equals its target).
    std::int32_t Score = 0;
    AdventureLevelState AdventureStage;
    std::int32_t TargetScore = 0;
    // The level's target collections.
    GameLogic::TreasureCountMap Collections;
    // Unused by the popup, which finds the next level itself.
    std::function<void()> Next;
};

// Open data of the two lose popups.
class UIAdventureGameLoseData : public REDivu::GFExtend::UGuiFormData {
  public:
    GameLogic::GameConstant::WinCondition WinCondition =
        GameLogic::GameConstant::WinCondition::Score;
    GameLogic::TreasureCountMap GotCollections;
    GameLogic::TreasureCountMap TargetCollections;
    std::int32_t GotScore = 0;
    std::int32_t TargetScore = 0;
    // The game screen's restart; may be empty.
    std::function<void()> RetryAction;
};

}  // namespace Velmora::scripts::UI
