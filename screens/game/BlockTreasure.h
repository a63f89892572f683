#pragma once

#include "app_shell/datatable/DRTreasure.h"
#include "app_shell/pool/IPoolItem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game_rules/ports/IBlockTreasure.h"

#include <cstdint>
#include <optional>

namespace engine {
class Image;
}

namespace Velmora::scripts::UI {

class UIBlockPiece;

// The pooled treasure marker that sits on a piece in collection levels.
class BlockTreasure final : public engine::Component,
                            public FrameworkComponents::IPoolItem,
                            public GameLogic::IBlockTreasure {
  public:
    // The marker picture of an item: the AttachSpriteAsset of its Treasure row for the current
    // theme; without tables (or a row), the theme atlas's "treasure_<id>_attach".
    static std::optional<engine::Sprite> LookUpSprite(std::int32_t itemId);

    void Bind(engine::Image* imgTreasure) { imgTreasure_ = imgTreasure; }

    std::int32_t ItemId() const override { return treasureId_; }
    std::int32_t TreasureId() const { return treasureId_; }
    // Takes the item's Treasure row for the current theme and shows its marker picture.
    void SetTreasure(std::int32_t id) override;
    // The item's row; none without tables or for an item the theme lacks.
    const std::optional<DataTables::DRTreasure>& DataRecord() const { return drTreasure_; }
    // Shows the item's picture; an item without one keeps the picture it had.
    void UpdateSprite();
    void UpdateSprite(std::optional<engine::Sprite> sprite);
    void AttachToBlock(UIBlockPiece& piece);
    void Show();
    engine::RectTransform& CachedTransform() const { return Transform(); }
    const engine::Image* TreasureImage() const { return imgTreasure_; }

    bool IsUsed() const { return used_; }
    void OnAcquire() override { used_ = true; }
    // Forgets the item, so a reused marker never shows the last one's picture.
    void OnRelease() override;

  private:
    engine::Image* imgTreasure_ = nullptr;
    std::int32_t treasureId_ = 0;
    std::optional<DataTables::DRTreasure> drTreasure_;
    bool used_ = false;
};

}  // namespace Velmora::scripts::UI
