/*
 * Combines the group settings along an object's parent chain into one alpha or one yes/no answer.
 * ForEachGroupUp does the climbing, and the three static queries differ only in what their visitor
 * accumulates and whether it ends the walk early.
 */
#include "engine/scene/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

namespace {

// Visits the live groups from the object up, stopping after one that ignores its parents.
// visit returns false to stop early.
template <class F>
void ForEachGroupUp(const GameObject& object, F&& visit) {
    bool done = false;
    for (const GameObject* o = &object; o && !done; o = o->Parent()) {
        bool stop = false;
        // A group that ignores its parents ends the climb only after its own object: other groups
        // there still count. With alpha 0.5 here and 0.5 on the parent the product is 0.25, or 0.5
        // if this group ignores parents.
        o->ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
            if (done || !group.IsActiveAndEnabled()) return;
            if (!visit(group)) {
                done = true;
                return;
            }
            stop = stop || group.IgnoreParentGroups();
        });
        done = done || stop;
    }
}

}  // namespace

float CanvasGroup::AlphaInHierarchy(const GameObject& object) {
    float alpha = 1;
    ForEachGroupUp(object, [&](const CanvasGroup& group) {
        alpha *= group.alpha_;
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableInHierarchy(const GameObject& object) {
    bool result = true;
    // The assignment is also the return value, so the first false flag is both kept as the result
    // and ends the walk.
    ForEachGroupUp(object, [&](const CanvasGroup& group) { return result = group.interactable_; });
    return result;
}

bool CanvasGroup::RaycastsAllowed(const GameObject& object) {
    bool result = true;
    ForEachGroupUp(object,
                   [&](const CanvasGroup& group) { return result = group.blocksRaycasts_; });
    return result;
}

}  // namespace engine
