/*
 * Finds the canvas that governs another by climbing the object tree, with ParentCanvas as the
 * shared step.
 */
#include "engine/scene/Canvas.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace engine {

Canvas* Canvas::ParentCanvas() const {
    // The search starts at the parent object because GetComponentInParent looks at its own object
    // first and would return this canvas.
    GameObject* parent = GetGameObject().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

Canvas& Canvas::RootCanvas() const {
    Canvas* canvas = const_cast<Canvas*>(this);
    while (Canvas* up = canvas->ParentCanvas())
        canvas = up;
    return *canvas;
}

Canvas& Canvas::SortingCanvas() const {
    Canvas* canvas = const_cast<Canvas*>(this);
    while (!canvas->overrideSorting_) {
        Canvas* up = canvas->ParentCanvas();
        if (!up) break;
        canvas = up;
    }
    return *canvas;
}

float Canvas::ScaleFactor() const {
    return RootCanvas().Transform().LocalScale().x;
}

}  // namespace engine
