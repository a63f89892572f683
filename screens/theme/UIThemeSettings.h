#pragma once

#include "app_shell/datatable/DRTheme.h"
#include "app_shell/framework_ext/UGuiForm.h"
#include "screens/popup/UIPop.h"
#include "screens/theme/UIThemeItem.h"

#include <functional>
#include <vector>

namespace engine {
class Button;
class GameObject;
class PagedScrollRect;
}  // namespace engine

namespace GameFramework {
class UIManager;
}

namespace Velmora::scripts::UI {

class UIThemeScrollView;

// The theme picker, opened over the home screen: one card per row of the Theme table on a
// strip that pages by swipes or the arrow buttons, 604 units a page, with a row of page dots.
// A tap on a card picks its theme: the choice is stored and the game starts again in it; a
// tap on the current theme's card does nothing. It always opens on the first page.
class UIThemeSettings final
    : public UIPopButtons<REDivu::GFExtend::UGuiFormT<REDivu::GFExtend::UGuiFormData>>,
      public UIThemeItem::IUIThemeItemClickListener {
  public:
    static constexpr const char* AssetName = "Assets/Velmora/UI/UIForms/UIThemeSettings.prefab";
    static void RegisterForm(GameFramework::UIManager& ui);

    struct Parts {
        UIThemeScrollView* uiThemeScrollView = nullptr;
        engine::PagedScrollRect* pager = nullptr;
        // The strip that holds the cards and moves.
        engine::GameObject* tranItemContainer = nullptr;
        engine::GameObject* tranPagesContainer = nullptr;
        // Make a card (or a page dot, with its child "Img_off") under the given parent.
        std::function<UIThemeItem&(engine::GameObject& parent)> itemTemplate;
        std::function<engine::GameObject&(engine::GameObject& parent)> pageTemplate;
        engine::Button* btnPrevious = nullptr;
        engine::Button* btnNext = nullptr;
        engine::Button* btnClose = nullptr;
    };
    // Set by the view factory before the first open.
    void Bind(Parts parts);

    const std::vector<UIThemeItem*>& ThemeItems() const { return themeItems_; }
    const std::vector<engine::GameObject*>& Pages() const { return pages_; }
    int CurrentPage() const;

    void PlusPage();
    void MinusPage();
    // Each page dot's "Img_off" shows on every page but the current one.
    void SetPageButtonActive();
    // Moves the strip to the current page in 0.3 s; the dots follow when it is there.
    void DoScrollMoveAni();
    void OnThemeItemClick(UIThemeItem& item) override;
    // The strip has come to rest on `page` (a swipe or a page button).
    void OnPageSettled(int page);

    bool CanCloseByBackKey() const override { return true; }

  protected:
    void OnInit(const GameFramework::UserData& userData) override;
    void OnOpen(const GameFramework::UserData& userData) override;
    void OnUpdate(double elapseSeconds, double realElapseSeconds) override;

  private:
    void InitThemeItems();
    UIThemeItem& CreateThemeItem(int themeId, DataTables::DRTheme row);

    Parts parts_;
    std::vector<UIThemeItem*> themeItems_;
    std::vector<engine::GameObject*> pages_;
    int currentPage_ = 0;
};

}  // namespace Velmora::scripts::UI
