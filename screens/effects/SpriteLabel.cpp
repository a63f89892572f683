/*
 * Lays a string out as a row of sprite children, one for each character that has a glyph name.
 * SetText destroys the old children, creates the new ones while summing their widths, and places
 * them in a second pass, because centring needs the total first. It treats every child of the
 * object as a glyph, so nothing else may be parented there.
 */
#include "screens/effects/SpriteLabel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "screens/common/ThemeSprites.h"

#include <vector>

namespace Velmora::scripts::UI {

void SpriteLabel::SetText(std::string text) {
    if (text == text_ && GlyphCount() > 0) return;
    text_ = std::move(text);
    engine::GameObject& self = GetGameObject();
    // Collected before destroying, as removal could shift the child indices during the loop.
    std::vector<engine::GameObject*> old;
    for (std::size_t i = 0; i < self.ChildCount(); ++i)
        old.push_back(&self.Child(i));
    for (engine::GameObject* child : old)
        self.GetScene().Destroy(*child);

    std::vector<engine::Image*> glyphs;
    float width = 0;
    for (char c : text_) {
        const std::string name = glyphName_(c);
        if (name.empty()) continue;
        auto sprite = ThemeSprites::Main(name);
        engine::GameObject& glyph = self.CreateChild(std::string("Glyph_") + c);
        auto& image = glyph.AddComponent<engine::Image>();
        image.SetRaycastTarget(false);
        image.SetSprite(sprite);
        if (sprite) image.SetNativeSize();
        // Spacing counts between glyphs, not before the first. Three glyphs 20 wide at spacing -4
        // give 20 + 16 + 16 = 52, so a centred row starts at -26 and its glyphs sit at -16, 0 and
        // 16.
        width += glyph.Transform().SizeDelta().x + (glyphs.empty() ? 0 : spacing_);
        glyphs.push_back(&image);
    }
    float x = align_ == Align::Centre ? -width / 2 : 0;
    for (engine::Image* image : glyphs) {
        const float w = image->Transform().SizeDelta().x;
        image->Transform().SetAnchoredPosition({x + w / 2, 0});
        x += w + spacing_;
    }
}

std::size_t SpriteLabel::GlyphCount() const {
    return GetGameObject().ChildCount();
}

SpriteLabel::GlyphName DigitGlyphs(std::string prefix, std::string plus) {
    return [prefix = std::move(prefix), plus = std::move(plus)](char c) -> std::string {
        if (c >= '0' && c <= '9') return prefix + c;
        if (c == '+') return plus;
        return {};
    };
}

}  // namespace Velmora::scripts::UI
