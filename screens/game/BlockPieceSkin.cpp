/*
 * Puts the sprites of a style on a piece's body and highlight images. The style id is remembered
 * by UpdateStyle and read by SetHighlight, so the style has to be set before the highlight is lit.
 */
#include "screens/game/BlockPieceSkin.h"

#include "engine/ui/Image.h"

namespace Velmora::scripts::UI {

namespace {

bool InRange(int id, const std::vector<std::optional<engine::Sprite>>& sprites) {
    return id >= 0 && static_cast<std::size_t>(id) < sprites.size();
}

}  // namespace

void BlockPieceSkinNormal::UpdateStyle(int styleId) {
    styleId_ = styleId;
    if (parts_.skinImage && InRange(styleId, parts_.skinSprites))
        parts_.skinImage->SetSprite(parts_.skinSprites[static_cast<std::size_t>(styleId)]);
}

void BlockPieceSkinNormal::SetHighlight(bool enabled) {
    if (!parts_.highlightImage) return;
    // With an id outside the list, such as the initial -1, the image is still switched but keeps
    // its sprite.
    if (enabled && InRange(styleId_, parts_.highlightSprites))
        parts_.highlightImage->SetSprite(
            parts_.highlightSprites[static_cast<std::size_t>(styleId_)]);
    parts_.highlightImage->SetEnabled(enabled);
}

bool BlockPieceSkinNormal::HighlightShown() const {
    return parts_.highlightImage && parts_.highlightImage->Enabled();
}

}  // namespace Velmora::scripts::UI
