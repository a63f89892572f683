/*
 * Slides a strip of pages under the finger and sends it to one page when the swipe ends. The drag
 * events share dragging_: once it is cleared, the rest of that press does nothing. EndSwipe picks
 * the target and SetPage does the moving, through move_ or in one jump, with Settle at the end of
 * both. page_ names the target from the moment SetPage is called, not the page the strip has
 * reached.
 */
#include "engine/widgets/PagedScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ScrollMath.h"

namespace engine {

void PagedScrollRect::SetContent(RectTransform* content) {
    content_ = content ? WeakRef<RectTransform>(*content) : WeakRef<RectTransform>();
    dragging_ = false;
    move_.Stop();
}

void PagedScrollRect::SetPageCount(int count) {
    pageCount_ = std::max(count, 1);
    if (page_ >= pageCount_) SetPage(pageCount_ - 1, false);
}

void PagedScrollRect::SetPage(int page, bool animate) {
    page_ = std::clamp(page, 0, pageCount_ - 1);
    dragging_ = false;
    // Without content page_ is still recorded, but no settled callback runs.
    if (!content_) return;
    // An inactive view would leave its strip halfway (it finishes moves when disabled).
    if (animate && IsActiveAndEnabled()) {
        // The move starts from wherever the finger left the strip, and Settle waits for its
        // arrival.
        move_.Start([this] { return StripX(); }, [this](float x) { MoveStripTo(x); }, PageX(page_),
                    pageMoveSeconds_, [this] { Settle(); });
        return;
    }
    move_.Stop();
    MoveStripTo(PageX(page_));
    Settle();
}

PagedScrollRect::DragHandle PagedScrollRect::OnSwipeBegin(
    std::function<void(PointerEventData&)> callback) {
    return swipeBegin_->Add(std::move(callback));
}

PagedScrollRect::DragHandle PagedScrollRect::OnSwipeEnd(
    std::function<void(PointerEventData&)> callback) {
    return swipeEnd_->Add(std::move(callback));
}

PagedScrollRect::PageHandle PagedScrollRect::OnPageSettled(std::function<void(int)> callback) {
    return settled_->Add(std::move(callback));
}

void PagedScrollRect::OnBeginDrag(PointerEventData& event) {
    RectTransform* content = content_.Get();
    if (event.button != PointerButton::Left || !content) return;
    if (!drag_.Begin(*content, event.position)) return;
    move_.Stop();  // a finger catches a moving strip
    dragging_ = true;
    // Counted from the press, so travel before the drag was recognised is part of the swipe.
    swipeStartX_ = event.pressCanvasPosition.x;
    swipeSeconds_ = 0;
    lastCountedFrame_ = -1;
    swipeBegin_->Invoke("Swipe begin", event);
}

void PagedScrollRect::OnDrag(PointerEventData& event) {
    RectTransform* content = content_.Get();
    if (!dragging_ || !content) return;
    const Time& time = GetGameObject().GetScene().Loop().GetTime();
    // Several drag events can fall in one frame, whose time must be added once.
    if (time.FrameCount() != lastCountedFrame_) {
        lastCountedFrame_ = time.FrameCount();
        swipeSeconds_ += time.UnscaledDeltaTime();
    }
    const float dx = event.canvasPosition.x - swipeStartX_;
    if (earlyEndDistance_ > 0 && std::abs(dx) >= earlyEndDistance_) {
        EndSwipe(event);
        return;
    }
    const auto followed = drag_.Follow(*content, event.position);
    if (!followed) return;
    float x = followed->x;
    const float first = PageX(0), last = PageX(pageCount_ - 1);
    // Later pages have lower x, so first is the upper limit and last the lower one. With a width
    // of 604, x = 100 is shown at about 50.
    if (x > first) x = first + scroll::RubberBand(x - first, pageWidth_);
    if (x < last) x = last + scroll::RubberBand(x - last, pageWidth_);
    MoveStripTo(x);
}

void PagedScrollRect::OnEndDrag(PointerEventData& event) {
    if (dragging_) EndSwipe(event);
}

void PagedScrollRect::EndSwipe(PointerEventData& event) {
    dragging_ = false;
    const float dx = event.canvasPosition.x - swipeStartX_;
    // The page changes before the callbacks run, so they read the new one from CurrentPage. By the
    // default rule 30 pixels left in 0.2 s gives a step of 1; in 0.6 s it gives 0, and SetPage
    // takes the strip back to the same page.
    SetPage(page_ + PageStepForSwipe(dx, swipeSeconds_, rule_));
    swipeEnd_->Invoke("Swipe end", event);
}

void PagedScrollRect::OnDisable() {
    dragging_ = false;
    // A strip left halfway would show two half pages when the view comes back.
    if (move_.Running()) move_.Finish();
}

float PagedScrollRect::StripX() const {
    const RectTransform* content = content_.Get();
    return content ? content->AnchoredPosition().x : 0;
}

void PagedScrollRect::MoveStripTo(float x) {
    if (RectTransform* content = content_.Get())
        content->SetAnchoredPosition({x, content->AnchoredPosition().y});
}

void PagedScrollRect::Settle() {
    settled_->Invoke("Page settled", page_);
}

}  // namespace engine
