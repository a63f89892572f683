#pragma once

#include "app_shell/datatable/DRTreasure.h"
#include "app_shell/pool/IPoolItem.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

#include <functional>
#include <optional>
#include <string_view>

namespace engine {
class Image;
}

namespace Velmora::scripts::UI {

// The pooled icon of one collected treasure: it shows on its cell, grows, pauses and flies
// spinning to its goal.
class TreasureCollectEffect final : public engine::Component,
                                    public FrameworkComponents::IPoolItem {
  public:
    static constexpr const char* AssetName = "Assets/Velmora/Prefab/TreasureCollectEffect.prefab";
    static constexpr double AppearSeconds = 0.25;
    static constexpr double HoldSeconds = 0.35;
    static constexpr float UnitsPerSecond = 1100.0F;
    static constexpr double MinFlySeconds = 0.5;
    static constexpr double MaxFlySeconds = 1.5;

    // The flight's own time for a planar distance in units: distance / 1100, kept to 0.5..1.5.
    static double FlySeconds(float distance);
    // The whole flight: the growth, the pause and the flight itself.
    static double FlightSeconds(float distance) {
        return AppearSeconds + HoldSeconds + FlySeconds(distance);
    }

    void Bind(engine::Image* img) { img_ = img; }
    const engine::Image* Img() const { return img_; }
    engine::RectTransform& CachedTransform() const { return Transform(); }

    // Goes back to its pool (set by whoever took it); without one it hides.
    void SetReleaseAction(std::function<void(TreasureCollectEffect&)> release) {
        release_ = std::move(release);
    }
    void Release();

    void Show(const std::optional<DataTables::DRTreasure>& treasure, int itemId);
    void UpdateSprite(std::optional<engine::Sprite> sprite);
    // Flies to the world position and calls action on arrival.
    engine::tween::SequenceHandle FlyRotateTo(engine::Vector3 worldPosition,
                                              std::function<void()> action);

    bool IsUsed() const { return used_; }
    void OnAcquire() override { used_ = true; }
    void OnRelease() override;

  private:
    engine::Image* img_ = nullptr;
    std::function<void(TreasureCollectEffect&)> release_;
    bool used_ = false;
};

}  // namespace Velmora::scripts::UI
