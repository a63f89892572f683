#pragma once

#include "engine/async/Task.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Velmora::scripts::UI {

// Scales the game screen's content so that a canvas taller than the design keeps the design's
// proportions: on start, a uniform scale of the design height over the outermost canvas's
// height.
class TransformToCanvasSizeScaleAdapter final : public engine::Component {
  public:
    void SetDesignSize(engine::Vector2 size) { designSize_ = size; }
    engine::Vector3 InitialScale() const { return initialScale_; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Vector2 designSize_{1080.0F, 1920.0F};
    engine::Vector3 initialScale_ = engine::Vector3::One();
};

// Gives the offer row a top margin of 20 once the frame's layout shows there is room for it.
class UIBlockContainerPositionAdapter final : public engine::Component {
  public:
    static constexpr float TopPadding = 20.0F;
    // The adaptation now, without waiting for the end of the frame.
    void Adapt();

  protected:
    void OnEnable() override;

  private:
    engine::Task<void> UpdateAdapt();
    engine::Task<void> pending_;
};

}  // namespace Velmora::scripts::UI
