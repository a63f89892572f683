/*
 * Answers the services' questions about forms, sounds and theme prefabs from table rows. The form
 * and prefab lookups go to their source on each call, while the audio lookup keeps converted rows
 * and rebuilds them when the table object changes.
 */
#include "app_shell/datatable/TableSources.h"

#include "app_shell/datatable/DRAudio.h"
#include "app_shell/datatable/DRForm.h"
#include "app_shell/datatable/DRTheme.h"
#include "app_shell/theme/ThemeComponent.h"
#include "framework/datatable/DataTableManager.h"

namespace Velmora::scripts::DataTables {

std::optional<std::string> FormTableSource::FindAssetPath(int themeId,
                                                          Constant::UIFormType formType) const {
    const auto row = tables_.GetDataRow<DRForm>([themeId, formType](const DRForm& form) {
        return form.ThemeId() == themeId && form.FormType() == formType;
    });
    if (!row) return std::nullopt;
    return row->AssetPath();
}

std::span<const FrameworkComponents::AudioData> AudioTableSource::Rows() const {
    auto table = tables_.GetDataTable<DRAudio>();
    // Tables are compared by pointer. Holding seen_ keeps the old table alive, so a new one cannot
    // turn up at the same address and be missed.
    if (table != seen_) {
        rows_.clear();
        if (table) {
            for (const DRAudio& row : table->GetAllDataRows()) {
                rows_.push_back({row.Id(), row.ThemeId(), row.SoundType(), row.AssetPath(),
                                 row.SoundGroup(), row.Volume(), row.Priority(), row.SpatialBlend(),
                                 row.Duration()});
            }
        }
        // Set only after the rows are built, so a conversion that throws is tried again on the
        // next call.
        seen_ = std::move(table);
    }
    // The span views rows_ and is invalid once a later call rebuilds it.
    return rows_;
}

std::optional<FrameworkComponents::ThemePrefabs> ThemePrefabSource::CurrentThemePrefabs() const {
    const auto row = theme_.GetCurrentConfig();
    if (!row) return std::nullopt;
    return FrameworkComponents::ThemePrefabs{row->GameCellUnderPrefab(), row->BlockPrefab(),
                                             row->PopScorePrefab()};
}

}  // namespace Velmora::scripts::DataTables
