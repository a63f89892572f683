#include "screens/game/BlockTreasure.h"

#include "engine/ui/Image.h"
#include "screens/common/ThemeSprites.h"
#include "screens/game/UIBlockPiece.h"

#include <fmt/format.h>

namespace Velmora::scripts::UI {

namespace {

BlockTreasure::SpriteLookup& Lookup() {
    static BlockTreasure::SpriteLookup lookup;
    return lookup;
}

}  // namespace

void BlockTreasure::SetSpriteLookup(SpriteLookup lookup) {
    Lookup() = std::move(lookup);
}

std::optional<engine::Sprite> BlockTreasure::LookUpSprite(std::int32_t itemId) {
    if (Lookup()) return Lookup()(itemId);
    if (itemId <= 0) return std::nullopt;
    return ThemeSprites::Main(fmt::format("treasure_{0}_attach", itemId));
}

void BlockTreasure::SetTreasure(std::int32_t id) {
    treasureId_ = id;
    UpdateSprite();
}

void BlockTreasure::UpdateSprite() {
    if (auto sprite = LookUpSprite(treasureId_)) UpdateSprite(std::move(sprite));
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
    treasureId_ = 0;
    if (imgTreasure_) imgTreasure_->SetSprite(std::nullopt);
}

}  // namespace Velmora::scripts::UI
