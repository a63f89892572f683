#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace Velmora::scripts::UI {

// A short line of lettering drawn from atlas glyphs ("+12" from the score pop's digits, a
// combo count), laid out left to right, centred on the object or starting at it. A character
// without a glyph is left out.
//
// Each glyph picture carries its own outline, shadow and glow around the letter, so pictures
// put edge to edge stand further apart than the letters of a word; `spacing` (negative) pulls
// them together by that margin.
class SpriteLabel final : public engine::Component {
  public:
    // The sprite name of a character; empty for none.
    using GlyphName = std::function<std::string(char)>;
    enum class Align { Centre, Left };

    explicit SpriteLabel(GlyphName glyphName, float spacing = 0, Align align = Align::Centre)
        : glyphName_(std::move(glyphName)), spacing_(spacing), align_(align) {}

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // Glyph images laid out for the text.
    std::size_t GlyphCount() const;

  private:
    GlyphName glyphName_;
    float spacing_;
    Align align_;
    std::string text_;
};

// Glyph names "<prefix><digit>" with "+" as "<plus>".
SpriteLabel::GlyphName DigitGlyphs(std::string prefix, std::string plus = {});

}  // namespace Velmora::scripts::UI
