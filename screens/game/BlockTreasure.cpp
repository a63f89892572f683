/*
 * Gives a treasure marker the picture of its item and wipes it on release. SetTreasure stores the
 * id and its table row, and UpdateSprite tries the row's sprite first, then the theme atlas.
 */
#include "screens/game/BlockTreasure.h"

#include "engine/ui/Image.h"
#include "screens/common/ThemeSprites.h"
#include "screens/common/TreasureRows.h"
#include "screens/game/UIBlockPiece.h"

#include <fmt/format.h>

namespace Velmora::scripts::UI {

namespace {

// Item 12 looks up "treasure_12_attach"; zero and negative ids have no picture.
std::optional<engine::Sprite> AtlasMarker(std::int32_t itemId) {
    if (itemId <= 0) return std::nullopt;
    return ThemeSprites::Main(fmt::format("treasure_{0}_attach", itemId));
}

}  // namespace

std::optional<engine::Sprite> BlockTreasure::LookUpSprite(std::int32_t itemId) {
    if (const auto row = TreasureRows::Find(itemId)) {
        if (auto sprite = TreasureRows::Sprite(row->AttachSpriteAsset())) return sprite;
    }
    return AtlasMarker(itemId);
}

void BlockTreasure::SetTreasure(std::int32_t id) {
    treasureId_ = id;
    drTreasure_ = TreasureRows::Find(id);
    UpdateSprite();
}

void BlockTreasure::UpdateSprite() {
    std::optional<engine::Sprite> sprite;
    if (drTreasure_) sprite = TreasureRows::Sprite(drTreasure_->AttachSpriteAsset());
    // Reached both when the item has no row and when the row's sprite cannot be found.
    if (!sprite) sprite = AtlasMarker(treasureId_);
    if (sprite) UpdateSprite(std::move(sprite));
}

void BlockTreasure::UpdateSprite(std::optional<engine::Sprite> sprite) {
    if (!imgTreasure_) return;
    imgTreasure_->SetSprite(std::move(sprite));
}

void BlockTreasure::AttachToBlock(UIBlockPiece& piece) {
    piece.AttachItem(*this);
}

void BlockTreasure::Show() {
    GetGameObject().SetActive(true);
}

void BlockTreasure::OnRelease() {
    used_ = false;
    // Zero makes the atlas lookup yield nothing until SetTreasure names a new item.
    treasureId_ = 0;
    drTreasure_.reset();
    if (imgTreasure_) imgTreasure_->SetSprite(std::nullopt);
}

}  // namespace Velmora::scripts::UI
