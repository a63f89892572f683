#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine {

// The walk carries down what each object inherits (its batch, root canvas, clip and canvas
// group alpha), so no object looks up its parent chain.
struct DrawOrderCollector::Inherited {
    std::ptrdiff_t batch = -1;
    Canvas* root = nullptr;
    Rect clip;
    float alpha = 1;
};

void DrawOrderCollector::Walk(GameObject& object, Inherited inherited) {
    if (Canvas* canvas = object.GetComponent<Canvas>()) {
        // A disabled canvas draws nothing below it.
        if (!canvas->Enabled()) return;
        if (!inherited.root) {
            inherited.root = canvas;
            inherited.clip = canvas->Transform().GetWorldBounds();
        }
        if (canvas == inherited.root || canvas->OverrideSorting()) {
            batches_.push_back({canvas, 0, 0});
            inherited.batch = static_cast<std::ptrdiff_t>(batches_.size()) - 1;
        }
    }
    float ownAlpha = 1;
    bool ignoreParents = false;
    object.ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
        if (!group.IsActiveAndEnabled()) return;
        ownAlpha *= group.Alpha();
        ignoreParents = ignoreParents || group.IgnoreParentGroups();
    });
    inherited.alpha = ignoreParents ? ownAlpha : ownAlpha * inherited.alpha;
    if (inherited.root) {
        object.ForEachComponent<RectMask>([&](const RectMask& mask) {
            if (mask.IsActiveAndEnabled())
                inherited.clip = Rect::Intersect(inherited.clip, mask.ClipRect());
        });
    }
    if (inherited.batch >= 0) {
        const auto batch = static_cast<std::size_t>(inherited.batch);
        Canvas* const batchCanvas = batches_[batch].canvas;
        object.ForEachComponent<Graphic>([&](Graphic& graphic) {
            if (!graphic.IsActiveAndEnabled()) return;
            walked_.push_back(
                {{&graphic, batchCanvas, inherited.root, inherited.clip, inherited.alpha}, batch});
            ++batches_[batch].count;
        });
    }
    // Inactive children (pooled pieces, closed popups: most of a screen) are skipped here,
    // without a call each.
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (GameObject& child = object.Child(i); child.ActiveInHierarchy()) Walk(child, inherited);
}

const std::vector<DrawEntry>& DrawOrderCollector::Collect(const Scene& scene) {
    batches_.clear();
    walked_.clear();
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        if (GameObject& root = scene.Root(i); root.ActiveInHierarchy()) Walk(root, {});
    // Batches by sorting order, equal orders in tree order: an insertion sort (stable, and
    // without the buffer std::stable_sort takes) over the few canvases of a screen.
    sorted_.clear();
    for (std::size_t i = 0; i < batches_.size(); ++i) {
        std::size_t at = sorted_.size();
        sorted_.push_back(i);
        const int order = batches_[i].canvas->SortingOrder();
        for (; at > 0 && order < batches_[sorted_[at - 1]].canvas->SortingOrder(); --at)
            sorted_[at] = sorted_[at - 1];
        sorted_[at] = i;
    }
    std::size_t start = 0;
    for (std::size_t index : sorted_) {
        batches_[index].next = start;
        start += batches_[index].count;
    }
    // Each batch's entries keep their tree order.
    order_.resize(walked_.size());
    for (const Walked& walked : walked_)
        order_[batches_[walked.batch].next++] = walked.entry;
    return order_;
}

std::vector<DrawEntry> CollectDrawOrder(const Scene& scene) {
    DrawOrderCollector collector;
    return collector.Collect(scene);
}

}  // namespace engine
