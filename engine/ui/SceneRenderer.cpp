#include "engine/ui/SceneRenderer.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"

namespace engine {

void SceneRenderer::Render(const Scene& scene) {
    queue_.Clear();
    for (const DrawEntry& entry : CollectDrawOrder(scene)) {
        const float alpha = CanvasGroup::AlphaInHierarchy(entry.graphic->GetGameObject());
        if (alpha <= 0) continue;
        const RenderContext context{renderer_, queue_, alpha, entry.clip};
        entry.graphic->Render(context);
    }
    renderer_.Render(queue_, background_);
}

}  // namespace engine
