/*
 * Fills the picker with a card and a page dot per Theme row and keeps the dots and card scales in
 * step with the strip. An arrow press stores its target in currentPage_ and asks the pager to
 * move; the dots follow once the pager reports the page settled, and swipes come back by that same
 * report. Bind has to run before OnInit, which reads the parts, and OnInit before OnOpen, which
 * marks the dots made there.
 */
#include "screens/theme/UIThemeSettings.h"

#include "app_shell/entry/GameEntry.h"
#include "app_shell/theme/ThemeComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PagedScrollRect.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/ui/UIManager.h"
#include "screens/theme/UIThemeScrollView.h"
#include "screens/theme/UIThemeSettingsView.h"

#include <utility>

namespace Velmora::scripts::UI {

void UIThemeSettings::RegisterForm(GameFramework::UIManager& ui) {
    ui.RegisterUIFormFactory(AssetName,
                             [](engine::GameObject& root) -> GameFramework::UIFormLogic& {
                                 return BuildUIThemeSettings(root);
                             });
}

void UIThemeSettings::Bind(Parts parts) {
    parts_ = std::move(parts);
    if (parts_.btnPrevious) BindButton(*parts_.btnPrevious, [this] { MinusPage(); });
    if (parts_.btnNext) BindButton(*parts_.btnNext, [this] { PlusPage(); });
    if (parts_.btnClose) BindButton(*parts_.btnClose, [this] { Close(); });
}

void UIThemeSettings::OnInit(const GameFramework::UserData& userData) {
    UIPopButtons::OnInit(userData);
    // The pager learns its page width here, before InitThemeItems tells it how many pages there
    // are.
    if (parts_.uiThemeScrollView && parts_.pager)
        parts_.uiThemeScrollView->Init(*this, *parts_.pager);
    InitThemeItems();
}

void UIThemeSettings::InitThemeItems() {
    // Without a strip, a card template or the data tables the picker stays empty, and the pager's
    // page count is left as it was.
    if (!parts_.tranItemContainer || !parts_.itemTemplate || GameEntry::DataTable == nullptr)
        return;
    const auto rows = GameEntry::DataTable->GetAllDataRows<DataTables::DRTheme>();
    // The row's position, not its Id, becomes the card's themeId and its page number.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        UIThemeItem& item = CreateThemeItem(static_cast<int>(i), rows[i]);
        item.ClickListener = this;
        item.GetGameObject().SetActive(true);
        themeItems_.push_back(&item);
        if (parts_.tranPagesContainer && parts_.pageTemplate) {
            engine::GameObject& dot = parts_.pageTemplate(*parts_.tranPagesContainer);
            dot.SetActive(true);
            pages_.push_back(&dot);
        }
    }
    if (parts_.pager) parts_.pager->SetPageCount(static_cast<int>(themeItems_.size()));
}

UIThemeItem& UIThemeSettings::CreateThemeItem(int themeId, DataTables::DRTheme row) {
    UIThemeItem& item = parts_.itemTemplate(*parts_.tranItemContainer);
    // Cards lie one page apart: card i is centred when the strip rests on page i.
    item.GetGameObject().Transform().SetAnchoredPosition(
        {static_cast<float>(themeId) * UIThemeItem::kPageWidth, 0});
    item.SetData(themeId, std::move(row));
    return item;
}

void UIThemeSettings::OnOpen(const GameFramework::UserData& userData) {
    UIPopButtons::OnOpen(userData);
    currentPage_ = 0;
    // The jump is not animated, and the dots are set directly below instead of waiting for a
    // settled report.
    if (parts_.pager) parts_.pager->SetPage(currentPage_, false);
    SetPageButtonActive();
}

void UIThemeSettings::OnUpdate(double elapseSeconds, double realElapseSeconds) {
    UIPopButtons::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!parts_.tranItemContainer) return;
    // Scales follow the strip's position on each update, so they also change in the middle of a
    // drag or a page move.
    const float x = parts_.tranItemContainer->Transform().AnchoredPosition().x;
    for (UIThemeItem* item : themeItems_)
        item->UpdateScale(x);
}

int UIThemeSettings::CurrentPage() const {
    // A swipe turns the pager's page at its release; the picker follows it from there.
    return parts_.pager ? parts_.pager->CurrentPage() : currentPage_;
}

void UIThemeSettings::PlusPage() {
    const int current = CurrentPage();
    // The size is cast before the subtraction, so an empty list gives -1 and returns here rather
    // than wrapping round to a huge unsigned number.
    if (current >= static_cast<int>(themeItems_.size()) - 1) return;
    currentPage_ = current + 1;
    DoScrollMoveAni();
}

void UIThemeSettings::MinusPage() {
    const int current = CurrentPage();
    if (current <= 0) return;
    currentPage_ = current - 1;
    DoScrollMoveAni();
}

void UIThemeSettings::DoScrollMoveAni() {
    if (parts_.pager) {
        parts_.pager->SetPage(currentPage_, true);
    } else {
        // Without a pager no settled report comes, so the dots are redrawn at once.
        SetPageButtonActive();
    }
}

void UIThemeSettings::OnPageSettled(int page) {
    currentPage_ = page;
    SetPageButtonActive();
}

void UIThemeSettings::SetPageButtonActive() {
    const int current = CurrentPage();
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (engine::GameObject* off = pages_[i]->FindChild("Img_off"))
            off->SetActive(static_cast<int>(i) != current);
    }
}

void UIThemeSettings::OnThemeItemClick(UIThemeItem& item) {
    if (this->Closed() || !this->Available() || !item.DrTheme()) return;
    // The theme is chosen by the row's own Id, which need not equal the card's page number.
    if (FrameworkComponents::ThemeComponent* theme = GameEntry::ThemeManager)
        theme->SetTheme(item.DrTheme()->Id(), true);
}

}  // namespace Velmora::scripts::UI
