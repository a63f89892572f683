#pragma once

#include "app_shell/constant/UIFormType.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora::scripts::FrameworkComponents {

// What the screen manager needs of the Form table: the asset of a form kind in a theme.
class IUIFormTable {
  public:
    virtual ~IUIFormTable() = default;
    // The first row's asset for that theme and kind, or none.
    virtual std::optional<std::string> FindAssetPath(int themeId,
                                                     Constant::UIFormType formType) const = 0;
};

// Form rows held in table order.
class UIFormRowList final : public IUIFormTable {
  public:
    struct Row {
        int Id = 0;
        Constant::UIFormType FormType = Constant::UIFormType::None;
        int ThemeId = 0;
        std::string AssetPath;
    };

    UIFormRowList() = default;
    explicit UIFormRowList(std::vector<Row> rows) : rows_(std::move(rows)) {}
    void Add(Row row) { rows_.push_back(std::move(row)); }

    std::optional<std::string> FindAssetPath(int themeId,
                                             Constant::UIFormType formType) const override {
        for (const Row& row : rows_)
            if (row.ThemeId == themeId && row.FormType == formType) return row.AssetPath;
        return std::nullopt;
    }

  private:
    std::vector<Row> rows_;
};

}  // namespace Velmora::scripts::FrameworkComponents
