#pragma once

#include "app_shell/pool/IPoolItem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game_rules/ports/IBlockTreasure.h"

#include <cstdint>
#include <functional>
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
    // The marker picture of an item for the current theme; none when the theme has none.
    using SpriteLookup = std::function<std::optional<engine::Sprite>(std::int32_t itemId)>;

    // Until a table lookup is installed, markers use the theme atlas's "treasure_<id>_attach".
    static void SetSpriteLookup(SpriteLookup lookup);
    static std::optional<engine::Sprite> LookUpSprite(std::int32_t itemId);

    void Bind(engine::Image* imgTreasure) { imgTreasure_ = imgTreasure; }

    std::int32_t ItemId() const override { return treasureId_; }
    std::int32_t TreasureId() const { return treasureId_; }
    void SetTreasure(std::int32_t id) override;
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
    bool used_ = false;
};

}  // namespace Velmora::scripts::UI
