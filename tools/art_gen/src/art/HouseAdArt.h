#pragma once

#include "raster/Image.h"
#include "text/TextRasterizer.h"

namespace artgen {

// The house network's ads, for the game's own placeholder ads: a full-screen interstitial, a
// rewarded video's poster (960x1440), and a banner strip (1080x160).
enum class HouseAd { Interstitial, Video };
Image houseAdPoster(const TextRasterizer& text, HouseAd kind);
Image houseAdBanner(const TextRasterizer& text);

}  // namespace artgen
