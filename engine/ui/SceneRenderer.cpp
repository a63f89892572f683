/*
 * Turns a scene into a render queue and hands that queue to the renderer as two separate steps, so
 * a caller can build, ask BuiltSameAsSubmitted and skip a Submit that would change nothing. Build
 * refills the queue from the collected draw order, and Submit keeps a copy of the queue,
 * background and size it drew for the next comparison.
 */
#include "engine/ui/SceneRenderer.h"

#include "engine/core/CatchError.h"
#include "engine/core/Log.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"

namespace engine {

void SceneRenderer::Build(const Scene& scene) {
    queue_.Clear();
    std::set<std::string> errors;
    for (const DrawEntry& entry : drawOrder_.Collect(scene)) {
        const GameObject& object = entry.graphic->GetGameObject();
        // A fully faded graphic is never asked to render, so it cannot log a failure either.
        if (entry.alpha <= 0) continue;
        // The root canvas's scale is every graphic's canvas scale (Canvas::ScaleFactor).
        const RenderContext context{renderer_, queue_, entry.alpha, entry.clip,
                                    entry.rootCanvas->Transform().LocalScale().x};
        if (auto error = CatchError([&] { entry.graphic->Render(context); })) {
            std::string line = fmt::format("Drawing \"{0}\" failed: {1}", object.Name(), *error);
            if (!lastErrors_.contains(line)) Log::Error("{0}", line);
            errors.insert(std::move(line));
        }
    }
    // Replaced, not merged: a failure that goes away for one frame is logged again when it
    // returns.
    lastErrors_ = std::move(errors);
}

bool SceneRenderer::BuiltSameAsSubmitted() const {
    return submitted_ && submitted_->background == background_ &&
           submitted_->size == renderer_.OutputSize() && submitted_->queue == queue_;
}

void SceneRenderer::Submit() {
    renderer_.Render(queue_, background_);
    if (!submitted_) submitted_.emplace();
    // Copy-assigned: the buffers keep their capacity from frame to frame.
    submitted_->queue = queue_;
    submitted_->background = background_;
    submitted_->size = renderer_.OutputSize();
}

}  // namespace engine
