#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/scene/Canvas.h"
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

void Walk(GameObject& object, int batch, Canvas* root, Rect clip, std::vector<Batch>& batches) {
    if (!object.ActiveInHierarchy()) return;
    if (Canvas* canvas = object.GetComponent<Canvas>()) {
        // A disabled canvas draws nothing below it.
        if (!canvas->Enabled()) return;
        if (!root) {
            root = canvas;
            clip = canvas->Transform().GetWorldBounds();
        }
        if (canvas == root || canvas->OverrideSorting()) {
            batches.push_back({canvas, {}});
            batch = static_cast<int>(batches.size()) - 1;
        }
    }
    if (root) {
        for (RectMask* mask : object.GetComponents<RectMask>())
            if (mask->IsActiveAndEnabled()) clip = Rect::Intersect(clip, mask->ClipRect());
    }
    if (batch >= 0) {
        for (Graphic* graphic : object.GetComponents<Graphic>())
            if (graphic->IsActiveAndEnabled())
                batches[batch].entries.push_back({graphic, batches[batch].canvas, root, clip});
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        Walk(object.Child(i), batch, root, clip, batches);
}

}  // namespace

std::vector<DrawEntry> CollectDrawOrder(const Scene& scene) {
    std::vector<Batch> batches;
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        Walk(scene.Root(i), -1, nullptr, {}, batches);
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
        return a.canvas->SortingOrder() < b.canvas->SortingOrder();
    });
    std::vector<DrawEntry> order;
    for (auto& batch : batches)
        order.insert(order.end(), batch.entries.begin(), batch.entries.end());
    return order;
}

}  // namespace engine
