#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine {

namespace {

struct Batch {
    Canvas* canvas;
    std::vector<DrawEntry> entries;
};

// The walk carries down what each object inherits (its batch, root canvas, clip and canvas
// group alpha), so no object looks up its parent chain.
struct Inherited {
    int batch = -1;
    Canvas* root = nullptr;
    Rect clip;
    float alpha = 1;
};

void Walk(GameObject& object, Inherited inherited, std::vector<Batch>& batches) {
    if (!object.ActiveInHierarchy()) return;
    if (Canvas* canvas = object.GetComponent<Canvas>()) {
        // A disabled canvas draws nothing below it.
        if (!canvas->Enabled()) return;
        if (!inherited.root) {
            inherited.root = canvas;
            inherited.clip = canvas->Transform().GetWorldBounds();
        }
        if (canvas == inherited.root || canvas->OverrideSorting()) {
            batches.push_back({canvas, {}});
            inherited.batch = static_cast<int>(batches.size()) - 1;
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
        Batch& batch = batches[inherited.batch];
        object.ForEachComponent<Graphic>([&](Graphic& graphic) {
            if (graphic.IsActiveAndEnabled())
                batch.entries.push_back(
                    {&graphic, batch.canvas, inherited.root, inherited.clip, inherited.alpha});
        });
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        Walk(object.Child(i), inherited, batches);
}

}  // namespace

std::vector<DrawEntry> CollectDrawOrder(const Scene& scene) {
    std::vector<Batch> batches;
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        Walk(scene.Root(i), {}, batches);
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
        return a.canvas->SortingOrder() < b.canvas->SortingOrder();
    });
    std::vector<DrawEntry> order;
    for (auto& batch : batches)
        order.insert(order.end(), batch.entries.begin(), batch.entries.end());
    return order;
}

}  // namespace engine
