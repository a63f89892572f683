#pragma once

#include "app_shell/datatable/DRAdventureSummary.h"
#include "engine/async/Task.h"
#include "game_rules/records/AdventureGameLevelConfig.h"

#include <memory>
#include <optional>

namespace GameFramework {
class DataTableManager;
class ResourceManager;
}  // namespace GameFramework

namespace Velmora::scripts::FrameworkComponents {

// The adventures of the shipped AdventureSummary table and their level files, read through the
// resource service (a downloaded file first, else the shipped one).
class AdventureComponent {
  public:
    // Which level of which adventure.
    struct AdventureLevelState {
        int adventureId = 1;
        int levelId = 1;
    };

    AdventureComponent(GameFramework::ResourceManager& resources,
                       GameFramework::DataTableManager& tables);

    // The level's definition; none when the adventure has no row, the file is missing or
    // unreadable (the reason is logged).
    engine::Task<std::optional<GameLogic::AdventureGameLevelConfig>> GetGameLevelConfig(
        AdventureLevelState state);
    // The adventure's row; null when there is none.
    const DataTables::DRAdventureSummary* GetAdventureSummary(int adventureId) const;
    AdventureLevelState GetAdventureLevelState() const { return {}; }
    AdventureLevelState GetNextLevelState(AdventureLevelState state) const {
        return {state.adventureId, state.levelId + 1};
    }

  private:
    GameFramework::ResourceManager& resources_;
    GameFramework::DataTableManager& tables_;
};

}  // namespace Velmora::scripts::FrameworkComponents
