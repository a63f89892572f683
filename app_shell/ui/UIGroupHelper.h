#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
}

namespace Velmora::scripts::FrameWorkHelper {

// The object of one UI group: a canvas sorting at the group's band (5000 orders per group
// depth), stretched over the UI root, and the match rule of the 1080 x 1920 reference
// screen: screens wider than the reference match its height (1), others its width (0).
class UIGroupHelper final : public engine::Component {
  public:
    static constexpr engine::Vector2 ReferenceResolution{1080, 1920};
    static constexpr int kDepthFactor = 5000;

    // 1 when the screen's aspect (width / height) is wider than the reference's, else 0.
    static float MatchForScreen(engine::Vector2 screen);

    void SetDepth(int depth);
    int Depth() const { return depth_; }
    float MatchWidthOrHeight() const { return match_; }
    // Takes the current screen's match again (after a resize).
    void AdaptToScreen();

  protected:
    void Awake() override;
    void Start() override;

  private:
    void ApplySorting();

    engine::Canvas* canvas_ = nullptr;
    int depth_ = 0;
    float match_ = 0;
};

}  // namespace Velmora::scripts::FrameWorkHelper
