/*
 * Keeps a root canvas placed for the current screen, and finds the letterbox that applies to a
 * scene. Every route, from setters to hooks, ends in Apply, which rewrites the whole placement
 * from the stored reference size and mode. The setters therefore need a scaler that is already
 * attached to an object.
 */
#include "engine/scene/CanvasScaler.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace engine {

void CanvasScaler::SetReferenceResolution(Vector2 size) {
    // Written as a negated "greater than", so NaN is rejected along with zero and negatives, and
    // the old resolution stays.
    if (!(size.x > 0) || !(size.y > 0))
        throw std::invalid_argument(fmt::format(
            "CanvasScaler - reference resolution must be positive: {0}x{1}", size.x, size.y));
    reference_ = size;
    Apply();
}

void CanvasScaler::SetScaleMode(ScaleMode mode) {
    mode_ = mode;
    Apply();
}

Letterbox CanvasScaler::CurrentLetterbox() const {
    const Vector2 screen = GetGameObject().GetScene().ScreenSize();
    return mode_ == ScaleMode::Cover ? Letterbox::Cover(screen, reference_)
                                     : Letterbox::Fit(screen, reference_);
}

void CanvasScaler::Apply() {
    GameObject& object = GetGameObject();
    if (object.Parent() || !IsActiveAndEnabled()) return;
    const Letterbox box = CurrentLetterbox();
    RectTransform& rt = object.Transform();
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetPivot({0.5f, 0.5f});
    // The size stays in reference pixels; only the scale below changes with the screen.
    rt.SetSizeDelta(reference_);
    rt.SetLocalRotation(0);
    rt.SetLocalScale({box.scale, box.scale, 1});
    rt.SetAnchoredPosition(box.viewport.Center());
}

Letterbox FindSceneLetterbox(const Scene& scene) {
    // Roots are tried in sibling order. Cover scalers are passed over, so a background canvas
    // placed first does not decide the mapping.
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        for (CanvasScaler* scaler : scene.Root(i).GetComponents<CanvasScaler>())
            if (scaler->IsActiveAndEnabled() &&
                scaler->GetScaleMode() == CanvasScaler::ScaleMode::Fit)
                return scaler->CurrentLetterbox();
    const Vector2 size = scene.ScreenSize();
    return Letterbox{1, Rect{0, 0, size.x, size.y}};
}

}  // namespace engine
