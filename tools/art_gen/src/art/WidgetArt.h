#pragma once

#include <vector>

#include "art/Icons.h"
#include "art/Palette.h"
#include "art/Theme.h"
#include "pack/Sprite.h"

namespace artgen {

// A pressable slab: darker lip below, lit gradient body, bevelled rim and a gloss band.
void drawButtonBody(Image& img, const Shape& body, const Tones& tones, float lip);

// A white icon glyph with a soft shadow under it.
void drawIcon(Image& img, Icon icon, const Unit& u, const Color& color);

// Buttons, round icon buttons, icons, toggle, slider, progress bar, popup panels, toast,
// page dots, the red dot, the tick and the revival ring for one theme.
std::vector<Sprite> widgetSprites(const Theme& theme);

// The loading bar on its own, for the launch screen that shows before any atlas is loaded.
Sprite progressFrame(const Theme& theme);
Sprite progressFill(const Theme& theme);

}  // namespace artgen
