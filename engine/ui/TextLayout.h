#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

// Where text sits in its rectangle, vertically then horizontally.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Font metrics in the units of the layout.
class ITextMeasure {
  public:
    virtual ~ITextMeasure() = default;
    virtual float Width(std::string_view utf8) const = 0;
    virtual float FontHeight() const = 0;  // one line's ink box
    virtual float LineSkip() const = 0;    // top of one line to the top of the next
};

struct TextLayoutSettings {
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;       // break lines to fit the rectangle's width
    float lineSpacing = 1;  // multiplies the line skip
};

struct TextLine {
    std::string text;
    Rect bounds;  // in the layout's space (y up)
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    Rect bounds;  // around every line; zero size at the alignment point for empty text
};

// Lines break at '\n' and, when wrapping, between words (at spaces) so that each line fits
// the area's width; a word wider than the area is broken between characters. Lines that do
// not fit vertically still show (they overflow the area). UTF-8 throughout.
TextLayoutResult LayoutText(std::string_view text, const ITextMeasure& measure, const Rect& area,
                            const TextLayoutSettings& settings);

}  // namespace engine
