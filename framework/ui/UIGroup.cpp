/*
 * Keeps a layer's forms in one list, topmost first, and derives each form's depth, pause and cover
 * state from its place there. Adding, removing and refocusing leave the other forms as they were
 * until the caller runs Refresh. Refresh compares the wanted state with the flags in each entry,
 * so a form hears a pause or cover hook only on a change, while OnDepthChanged runs on every pass.
 */
#include "framework/ui/UIGroup.h"

#include "engine/scene/Canvas.h"
#include "framework/ui/UIFormLogic.h"

#include <algorithm>

namespace GameFramework {

UIGroup::UIGroup(std::string name, int depth, engine::GameObject& object)
    : name_(std::move(name)), depth_(depth), object_(object) {
    engine::Canvas& canvas = object_.GetOrAddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(depth_ * kUIGroupDepthFactor);
}

void UIGroup::SetDepth(int depth) {
    depth_ = depth;
    object_.GetOrAddComponent<engine::Canvas>().SetSortingOrder(depth_ * kUIGroupDepthFactor);
    // A form's order is computed from the group depth and set on its own canvases, so moving the
    // group's canvas alone would leave the forms in the old band.
    Refresh();
}

void UIGroup::SetPause(bool pause) {
    if (pause_ == pause) return;
    pause_ = pause;
    Refresh();
}

bool UIGroup::HasUIForm(const UIFormLogic& form) const {
    return std::any_of(forms_.begin(), forms_.end(),
                       [&](const Entry& e) { return e.form == &form; });
}

void UIGroup::AppendUIForms(std::vector<UIFormLogic*>& out) const {
    for (const Entry& entry : forms_)
        out.push_back(entry.form);
}

UIGroup::Entry* UIGroup::Find(const UIFormLogic& form) {
    auto it =
        std::find_if(forms_.begin(), forms_.end(), [&](const Entry& e) { return e.form == &form; });
    return it == forms_.end() ? nullptr : &*it;
}

void UIGroup::AddUIForm(UIFormLogic& form) {
    // Starts paused and covered, so the first refresh resumes and reveals it.
    forms_.insert(forms_.begin(), Entry{&form, true, true});
}

void UIGroup::RemoveUIForm(UIFormLogic& form) {
    Entry* entry = Find(form);
    if (entry == nullptr) return;
    if (!entry->covered) {
        entry->covered = true;
        form.OnCover();
    }
    if (!entry->paused) {
        entry->paused = true;
        form.OnPause();
    }
    // Hooks may have changed the list; look again.
    std::erase_if(forms_, [&](const Entry& e) { return e.form == &form; });
}

void UIGroup::RefocusUIForm(UIFormLogic& form, const UserData& userData) {
    auto it =
        std::find_if(forms_.begin(), forms_.end(), [&](const Entry& e) { return e.form == &form; });
    if (it == forms_.end()) return;
    // Copied out first because erase invalidates the iterator. The flags travel along, so the next
    // Refresh knows which hooks are still due.
    const Entry moved = *it;
    forms_.erase(it);
    forms_.insert(forms_.begin(), moved);
    form.OnRefocus(userData);
}

void UIGroup::Refresh() {
    bool pause = pause_;
    bool cover = false;
    // A copy: a hook may open or close forms of this group.
    std::vector<UIFormLogic*> order;
    AppendUIForms(order);
    int depth = static_cast<int>(order.size());
    for (UIFormLogic* form : order) {
        Entry* entry = Find(*form);
        if (entry == nullptr) continue;
        // Three forms get depths 3, 2 and 1; a form that an earlier hook removed is skipped
        // without using up a number.
        form->OnDepthChanged(depth_, depth--);
        if (pause) {
            if (!entry->covered) {
                entry->covered = true;
                form->OnCover();
            }
            if (!entry->paused) {
                entry->paused = true;
                form->OnPause();
            }
            continue;
        }
        if (entry->paused) {
            entry->paused = false;
            form->OnResume();
        }
        // Set only after this form was resumed, so it acts on the forms below. With A over a
        // pausing B over C, A is revealed, B runs but is covered, and C is covered and paused.
        if (form->PauseCoveredUIForm()) pause = true;
        if (cover) {
            if (!entry->covered) {
                entry->covered = true;
                form->OnCover();
            }
        } else {
            if (entry->covered) {
                entry->covered = false;
                form->OnReveal();
            }
            cover = true;
        }
    }
}

void UIGroup::Update(double elapseSeconds, double realElapseSeconds) {
    // A snapshot, as an update may open or close forms; in a kept buffer, so a frame
    // allocates nothing (moved out while in use, so an update inside an update is safe).
    std::vector<UIFormLogic*> order = std::move(updateOrder_);
    order.clear();
    AppendUIForms(order);
    for (UIFormLogic* form : order) {
        Entry* entry = Find(*form);
        // A form closed earlier in this pass is no longer found. Covered forms still update; only
        // paused ones are left out.
        if (entry == nullptr || entry->paused) continue;
        form->OnUpdate(elapseSeconds, realElapseSeconds);
    }
    updateOrder_ = std::move(order);
}

}  // namespace GameFramework
