#pragma once

#include "app_shell/datatable/DRAudio.h"
#include "app_shell/pool/IThemePrefabSource.h"
#include "app_shell/sound/AudioData.h"
#include "app_shell/ui/IUIFormTable.h"
#include "framework/datatable/DataTable.h"

#include <memory>
#include <span>
#include <vector>

namespace GameFramework {
class DataTableManager;
}

namespace Velmora::scripts::FrameworkComponents {
class ThemeComponent;
}

namespace Velmora::scripts::DataTables {

// The services read their rows through narrow interfaces; these answer them from the loaded
// tables. Each reads the table at the time of the question, so a table loaded (or reloaded)
// by start-up after the service was built is seen, and none is answered before it loads.

class FormTableSource final : public FrameworkComponents::IUIFormTable {
  public:
    explicit FormTableSource(const GameFramework::DataTableManager& tables) : tables_(tables) {}
    std::optional<std::string> FindAssetPath(int themeId,
                                             Constant::UIFormType formType) const override;

  private:
    const GameFramework::DataTableManager& tables_;
};

class AudioTableSource final : public FrameworkComponents::IAudioTable {
  public:
    explicit AudioTableSource(const GameFramework::DataTableManager& tables) : tables_(tables) {}
    // Empty until the Audio table has loaded.
    std::span<const FrameworkComponents::AudioData> Rows() const override;

  private:
    const GameFramework::DataTableManager& tables_;
    // The rows converted from the table last seen; rebuilt when another table is loaded.
    mutable std::shared_ptr<const GameFramework::DataTable<DRAudio>> seen_;
    mutable std::vector<FrameworkComponents::AudioData> rows_;
};

class ThemePrefabSource final : public FrameworkComponents::IThemePrefabSource {
  public:
    explicit ThemePrefabSource(const FrameworkComponents::ThemeComponent& theme) : theme_(theme) {}
    std::optional<FrameworkComponents::ThemePrefabs> CurrentThemePrefabs() const override;

  private:
    const FrameworkComponents::ThemeComponent& theme_;
};

}  // namespace Velmora::scripts::DataTables
