#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/CallbackList.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "engine/widgets/ContentDrag.h"
#include "engine/widgets/PageSwipe.h"
#include "engine/widgets/WidgetMotion.h"

namespace engine {

class RectTransform;

// A horizontal strip of pages that the finger swipes one page at a time. Put it on an
// object with a raycast-target graphic over the view; the strip (content) is a child whose
// anchored x is -page * PageWidth on each page (its y is left alone).
//
// While dragged the strip follows the finger (with a rubber band past the first and the last
// page). A swipe is measured in reference-canvas pixels from where the finger went down, so
// it means the same in any window. On release PageSwipeRule decides between the previous page, the
// next one and the current one, and the strip moves there in PageMoveSeconds (0.3 s, eased out, on
// unscaled time); nothing else moves it after a release. A swipe that travels EarlyEndDistance
// (when set) pages at once, as if released there, and the rest of that press is ignored, so
// one long swipe turns one page. The pages are clamped: nothing moves past either end.
//
// Hooks: drag begin and end (the end once per swipe, early or on release), and page settled
// (each time a page move arrives, with the current page).
class PagedScrollRect final : public Component,
                              public IBeginDragHandler,
                              public IDragHandler,
                              public IEndDragHandler {
  public:
    using DragHandle = CallbackList<PointerEventData&>::Handle;
    using PageHandle = CallbackList<int>::Handle;

    static constexpr double kDefaultPageMoveSeconds = 0.3;

    void SetContent(RectTransform* content);
    RectTransform* Content() const { return content_.Get(); }

    float PageWidth() const { return pageWidth_; }
    void SetPageWidth(float width) { pageWidth_ = width; }
    int PageCount() const { return pageCount_; }
    // At least 1; a current page past the new end moves to the last page.
    void SetPageCount(int count);
    int CurrentPage() const { return page_; }
    // Clamped to the pages. animate false jumps there (a screen opening on a page); either
    // way the page-settled hook follows once the strip is there. During a swipe it takes
    // the strip from the finger: the rest of that press is ignored.
    void SetPage(int page, bool animate = true);
    void NextPage() { SetPage(page_ + 1); }
    void PreviousPage() { SetPage(page_ - 1); }
    bool IsDragging() const { return dragging_; }
    bool IsMoving() const { return move_.Running(); }

    const PageSwipeRule& SwipeRule() const { return rule_; }
    void SetSwipeRule(const PageSwipeRule& rule) { rule_ = rule; }
    // 0 (the default): no early end.
    float EarlyEndDistance() const { return earlyEndDistance_; }
    void SetEarlyEndDistance(float canvasPixels) { earlyEndDistance_ = canvasPixels; }
    double PageMoveSeconds() const { return pageMoveSeconds_; }
    void SetPageMoveSeconds(double seconds) { pageMoveSeconds_ = seconds; }

    // Seconds of the current swipe in which the pointer moved (only those frames count).
    double SwipeSeconds() const { return swipeSeconds_; }

    [[nodiscard]] DragHandle OnSwipeBegin(std::function<void(PointerEventData&)> callback);
    [[nodiscard]] DragHandle OnSwipeEnd(std::function<void(PointerEventData&)> callback);
    [[nodiscard]] PageHandle OnPageSettled(std::function<void(int)> callback);

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

  protected:
    void OnDisable() override;

  private:
    float PageX(int page) const { return -static_cast<float>(page) * pageWidth_; }
    void EndSwipe(PointerEventData& event);
    float StripX() const;
    void MoveStripTo(float x);
    void Settle();

    WeakRef<RectTransform> content_;
    float pageWidth_ = 604;
    int pageCount_ = 1;
    int page_ = 0;
    PageSwipeRule rule_;
    float earlyEndDistance_ = 0;
    double pageMoveSeconds_ = kDefaultPageMoveSeconds;

    bool dragging_ = false;
    ContentDrag drag_;
    float swipeStartX_ = 0;  // canvas pixels
    double swipeSeconds_ = 0;
    std::int64_t lastCountedFrame_ = -1;
    WidgetMotion<float> move_;
    std::shared_ptr<CallbackList<PointerEventData&>> swipeBegin_ =
        CallbackList<PointerEventData&>::Create();
    std::shared_ptr<CallbackList<PointerEventData&>> swipeEnd_ =
        CallbackList<PointerEventData&>::Create();
    std::shared_ptr<CallbackList<int>> settled_ = CallbackList<int>::Create();
};

}  // namespace engine
