#pragma once

#include <vector>

#include "pack/Sprite.h"
#include "text/TextRasterizer.h"

namespace artgen {

// The praise words by level ("praise_Good" ... "praise_Unbelievable"), the combo word, its
// digits ("combo_digit_0".."9") and the plate behind it, and the score-pop digits.
std::vector<Sprite> praiseSprites(const TextRasterizer& text);

}  // namespace artgen
