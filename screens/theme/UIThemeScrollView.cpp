/*
 * Gives the pager its page width and swipe distances, then subscribes to it so that a page coming
 * to rest reaches the picker's OnPageSettled.
 */
#include "screens/theme/UIThemeScrollView.h"

#include "engine/core/Log.h"
#include "screens/theme/UIThemeItem.h"
#include "screens/theme/UIThemeSettings.h"

namespace Velmora::scripts::UI {

void UIThemeScrollView::Init(UIThemeSettings& picker, engine::PagedScrollRect& pager) {
    uiThemeSettings = &picker;
    pager_ = &pager;
    pager.SetPageWidth(UIThemeItem::kPageWidth);
    pager.SetEarlyEndDistance(kEarlyEndDistance);
    pager.SetSwipeRule({.quickSeconds = 0.5, .quickDistance = 10, .slowDistance = 540});
    pager.SetPageMoveSeconds(0.3);
    // Logs the horizontal travel since the press, for instance 300 to 180 gives -120; it turns no
    // page itself.
    swipeEnd_ = pager.OnSwipeEnd([](engine::PointerEventData& event) {
        engine::Log::Info("xDiff {0}", event.canvasPosition.x - event.pressCanvasPosition.x);
    });
    settled_ = pager.OnPageSettled([this](int page) {
        if (uiThemeSettings) uiThemeSettings->OnPageSettled(page);
    });
}

}  // namespace Velmora::scripts::UI
