#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/PagedScrollRect.h"

namespace Velmora::scripts::UI {

class UIThemeSettings;

// The theme picker's strip turned by swipes: one page (604 units) per swipe. A quick swipe
// (under 0.5 s of moving) pages after 10 units, a slow one after 540; a swipe that travels
// 1000 units pages at once and the rest of that press is ignored, so one long swipe never
// turns two pages. Only the page move (0.3 s) moves the strip after a release.
class UIThemeScrollView final : public engine::Component {
  public:
    static constexpr float kEarlyEndDistance = 1000;

    // The pager on the same object, set up for the picker; the picker hears each settled page.
    void Init(UIThemeSettings& picker, engine::PagedScrollRect& pager);
    engine::PagedScrollRect* Pager() const { return pager_; }

  private:
    UIThemeSettings* uiThemeSettings = nullptr;
    engine::PagedScrollRect* pager_ = nullptr;
    engine::PagedScrollRect::DragHandle swipeEnd_;
    engine::PagedScrollRect::PageHandle settled_;
};

}  // namespace Velmora::scripts::UI
