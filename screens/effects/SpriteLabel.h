#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace Velmora::scripts::UI {

// A short line of lettering drawn from atlas glyphs ("+12" from the score pop's digits, a
// combo count), laid out left to right and centred on the object. A character without a
// glyph is left out.
class SpriteLabel final : public engine::Component {
  public:
    // The sprite name of a character; empty for none.
    using GlyphName = std::function<std::string(char)>;

    explicit SpriteLabel(GlyphName glyphName, float spacing = 0)
        : glyphName_(std::move(glyphName)), spacing_(spacing) {}

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // Glyph images laid out for the text.
    std::size_t GlyphCount() const;

  private:
    GlyphName glyphName_;
    float spacing_;
    std::string text_;
};

// Glyph names "<prefix><digit>" with "+" as "<plus>".
SpriteLabel::GlyphName DigitGlyphs(std::string prefix, std::string plus = {});

}  // namespace Velmora::scripts::UI
