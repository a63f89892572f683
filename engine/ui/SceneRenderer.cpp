#include "engine/ui/SceneRenderer.h"

#include "engine/core/CatchError.h"
#include "engine/core/Log.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"

namespace engine {

void SceneRenderer::Render(const Scene& scene) {
    queue_.Clear();
    std::set<std::string> errors;
    for (const DrawEntry& entry : CollectDrawOrder(scene)) {
        const GameObject& object = entry.graphic->GetGameObject();
        if (entry.alpha <= 0) continue;
        const RenderContext context{renderer_, queue_, entry.alpha, entry.clip};
        if (auto error = CatchError([&] { entry.graphic->Render(context); })) {
            std::string line = fmt::format("Drawing \"{0}\" failed: {1}", object.Name(), *error);
            if (!lastErrors_.contains(line)) Log::Error("{0}", line);
            errors.insert(std::move(line));
        }
    }
    lastErrors_ = std::move(errors);
    renderer_.Render(queue_, background_);
}

}  // namespace engine
