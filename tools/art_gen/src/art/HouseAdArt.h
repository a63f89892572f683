#pragma once

#include "raster/Image.h"
#include "text/TextRasterizer.h"

namespace artgen {

// The house network's ads, for the game's own placeholder ads: a full-screen interstitial, a
// rewarded video's poster (960x1440), and a banner strip (1080x160).
enum class HouseAd { Interstitial, Video };
Image houseAdPoster(const TextRasterizer& text, HouseAd kind);
Image houseAdBanner(const TextRasterizer& text);

// The maker's other games, promoted by the game's own ads: a campaign's portrait picture
// (960x1440) and its icon (256x256), each in the campaign's two colours.
struct PromoCampaign {
    const char* file;  // the picture's and the icon's file name
    const char* title;
    const char* line;
    unsigned top, bottom;  // 0xRRGGBB
};
const PromoCampaign* promoCampaigns(int& count);
Image promoPoster(const TextRasterizer& text, const PromoCampaign& campaign);
Image promoIcon(const TextRasterizer& text, const PromoCampaign& campaign);

}  // namespace artgen
