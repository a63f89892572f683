#include "app_shell/adventure/AdventureComponent.h"

#include "engine/core/Log.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/resource/ResourceManager.h"
#include "game_rules/records/JsonConvertHelper.h"

#include <exception>
#include <string>

namespace Velmora::scripts::FrameworkComponents {

AdventureComponent::AdventureComponent(GameFramework::ResourceManager& resources,
                                       GameFramework::DataTableManager& tables)
    : resources_(resources), tables_(tables) {}

const DataTables::DRAdventureSummary* AdventureComponent::GetAdventureSummary(
    int adventureId) const {
    const auto table = tables_.GetDataTable<DataTables::DRAdventureSummary>();
    if (!table) return nullptr;
    // The manager keeps each loaded table alive for the run, so the row stays where it is.
    for (const DataTables::DRAdventureSummary& row : table->GetAllDataRows())
        if (row.Id() == adventureId) return &row;
    return nullptr;
}

engine::Task<std::optional<GameLogic::AdventureGameLevelConfig>>
AdventureComponent::GetGameLevelConfig(AdventureLevelState state) {
    const DataTables::DRAdventureSummary* summary = GetAdventureSummary(state.adventureId);
    if (!summary) {
        engine::Log::Error("AdventureComponent - no adventure {0}", state.adventureId);
        co_return std::nullopt;
    }
    const std::string asset = summary->GetConfigAssetPath(state.levelId);
    std::string text;
    try {
        const GameFramework::Asset loaded =
            co_await resources_.LoadAssetAsync(asset, GameFramework::AssetType::Text);
        if (const auto* file =
                std::get_if<std::shared_ptr<const GameFramework::TextAsset>>(&loaded);
            file && *file)
            text = (*file)->Text;
    } catch (const std::exception& e) {
        engine::Log::Error("AdventureComponent - level {0} of adventure {1} not loaded:{2}",
                           state.levelId, state.adventureId, e.what());
        co_return std::nullopt;
    }
    try {
        co_return GameLogic::JsonConvertHelper::ToObject<GameLogic::AdventureGameLevelConfig>(text);
    } catch (const std::exception& e) {
        engine::Log::Error("AdventureComponent - level file {0} unreadable:{1}", asset, e.what());
        co_return std::nullopt;
    }
}

}  // namespace Velmora::scripts::FrameworkComponents
