#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Letterbox.h"

namespace engine {

// Put on a root canvas: sizes the canvas to the reference resolution and letterboxes it into
// the window, so everything under it is laid out in reference pixels whatever the window.
// Follows the scene's screen size at once (Scene::SetScreenSize), and again every frame.
// On an object that is not a root it does nothing. A Cover scaler fills the window instead
// and lets the canvas's overhanging sides be cut off: for what shows in the bars.
class CanvasScaler final : public Component {
  public:
    static constexpr Vector2 kDefaultReferenceResolution{1080, 1920};
    enum class ScaleMode { Fit, Cover };

    ScaleMode GetScaleMode() const { return mode_; }
    void SetScaleMode(ScaleMode mode);

    Vector2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 size);

    Letterbox CurrentLetterbox() const;
    // Places the canvas for the current screen size.
    void Apply();

  protected:
    void Awake() override { Apply(); }
    void OnEnable() override { Apply(); }
    void Update(const Time&) override { Apply(); }

  private:
    Vector2 reference_ = kDefaultReferenceResolution;
    ScaleMode mode_ = ScaleMode::Fit;
};

class Scene;

// The letterbox of the scene's first active root Fit scaler (pointer positions are mapped into
// it); without one, the screen itself (scale 1, no bars).
Letterbox FindSceneLetterbox(const Scene& scene);

}  // namespace engine
