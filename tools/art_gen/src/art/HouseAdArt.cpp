/*
 * Composes advertising pictures from a gradient plate, game blocks and lettered lines, all drawn
 * at fixed pixel positions. Each picture is built from back to front: plate and rim first, then
 * blocks, then text. Lines of text share one gold style and are shrunk to a width limit before
 * being centred or placed, so longer wording gets smaller instead of running off the picture. The
 * promo pictures take their wording and colours from a campaign entry, while the house ads have
 * theirs written in.
 */
#include "art/HouseAdArt.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "art/BlockArt.h"
#include "art/Lettering.h"
#include "raster/Effects.h"

namespace artgen {

using namespace shapes;

namespace {

// Only ever shrinks, keeping the proportions: a word 1100 wide with a limit of 880 gets scale 0.8,
// so a height of 150 becomes 120. A word that already fits is returned unscaled, which keeps its
// edges sharp.
Image fitWidth(const Image& word, float maxWidth) {
    const float scale = std::min(1.0f, maxWidth / word.width());
    if (scale >= 1.0f) return word;
    return downscale(word, static_cast<int>(word.width() * scale),
                     static_cast<int>(word.height() * scale));
}

LetterStyle headline(int size) {
    LetterStyle style;
    style.size = size;
    // Integer division, so the stroke follows the size in whole pixels: 120 gives 10, 84 gives 7
    // and 160 gives 14. A size below 11 would have no outline.
    style.outline = size / 11;
    style.innerOutline = 0;
    style.fill = {{0, Color::hex(0xFFFBE0)}, {1, Color::hex(0xFFD25A)}};
    style.outlineTop = Color::hex(0x6A3A10);
    style.outlineBottom = Color::hex(0x3A1A06);
    style.shadow = {{0, size / 14.0f}, 3, 0, Color::hex(0x0A0620, 0.6f)};
    return style;
}

}  // namespace

Image houseAdPoster(const TextRasterizer& text, HouseAd kind) {
    const int w = 960, h = 1440;
    Image img(w, h);
    const bool video = kind == HouseAd::Video;
    const Shape plate = roundedRect(Box{0, 0, static_cast<float>(w), static_cast<float>(h)}, 60);
    fill(img, plate,
         Paint::linear({0, 0}, {0, static_cast<float>(h)}, Color::hex(video ? 0x0F5E78 : 0x4A38A8),
                       Color::hex(video ? 0x06223A : 0x1C1450)));
    innerGlow(img, plate, 40, Color::hex(video ? 0x5FE0FF : 0x8E7BFF, 0.5f), Blend::Screen);
    fill(img, outline(plate, 4), Color::hex(0xC9BCFF), {Blend::Atop});

    // A board corner filling up: what the advertised game is about.
    const float bs = 120;
    const BlockColor colors[] = {BlockColor::Red,  BlockColor::Orange, BlockColor::Green,
                                 BlockColor::Blue, BlockColor::Purple, BlockColor::Blue2};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            // Row 0 stays full. Below it the rule leaves diagonal gaps: columns 1 and 4 in row 1,
            // 0 and 3 in row 2, and 2 in row 3.
            if ((row + column) % 3 == 2 && row > 0) continue;
            // Subtracting 2 and 1.5 centres the five columns and four rows: x runs from 240 to 720
            // and y from 380 to 740.
            const Vec2 centre{w / 2.0f + (column - 2) * bs, 560.0f + (row - 1.5f) * bs};
            // Stepping the colour index by 5 per row, modulo 6, keeps blocks that touch side by
            // side or one above the other from sharing a colour.
            drawBlock(img, centre, bs - 6, colors[(row * 5 + column) % 6], (row + column) % 4);
        }
    }
    // The 80 pixels taken off the width leave at least 40 free on each side once the title is
    // centred.
    const Image title = fitWidth(letter(text, "Velmora Blocks", headline(120)), w - 80.0f);
    img.draw(title, (w - title.width()) / 2, 120);
    const Image line = fitWidth(
        letter(text, video ? "Watch to revive!" : "Play more puzzles!", headline(84)), w - 80.0f);
    img.draw(line, (w - line.width()) / 2, 1020);
    return img;
}

const PromoCampaign* promoCampaigns(int& count) {
    static constexpr PromoCampaign campaigns[] = {
        {"promo_gems.png", "Velmora Gems", "Match the jewels!", 0xB8326E, 0x3A0A24},
        {"promo_tiles.png", "Velmora Tiles", "Slide and merge!", 0x1F8A5A, 0x06301E},
    };
    // The table is static, so the returned pointer stays valid and must not be freed. The count
    // comes from the table itself, so a new entry needs no other change here.
    count = static_cast<int>(std::size(campaigns));
    return campaigns;
}

Image promoPoster(const TextRasterizer& text, const PromoCampaign& campaign) {
    const int w = 960, h = 1440;
    Image img(w, h);
    const Shape plate = roundedRect(Box{0, 0, static_cast<float>(w), static_cast<float>(h)}, 60);
    fill(img, plate,
         Paint::linear({0, 0}, {0, static_cast<float>(h)}, Color::hex(campaign.top),
                       Color::hex(campaign.bottom)));
    innerGlow(img, plate, 40, Color::hex(0xFFFFFF, 0.35f), Blend::Screen);
    fill(img, outline(plate, 4), Color::hex(0xFFE9B0), {Blend::Atop});
    const BlockColor colors[] = {BlockColor::Orange, BlockColor::Purple, BlockColor::Green};
    // Centres fall at x 250, 480 and 710; 200-pixel blocks 230 apart leave gaps of 30.
    for (int i = 0; i < 3; ++i)
        drawBlock(img, {w / 2.0f + (i - 1) * 230.0f, 620.0f}, 200, colors[i], i);
    const Image title = fitWidth(letter(text, campaign.title, headline(120)), w - 80.0f);
    img.draw(title, (w - title.width()) / 2, 140);
    const Image line = fitWidth(letter(text, campaign.line, headline(84)), w - 80.0f);
    img.draw(line, (w - line.width()) / 2, 960);
    const Image action = fitWidth(letter(text, "Tap to play", headline(72)), w - 80.0f);
    img.draw(action, (w - action.width()) / 2, 1180);
    return img;
}

Image promoIcon(const TextRasterizer& text, const PromoCampaign& campaign) {
    const int size = 256;
    Image img(size, size);
    const Shape plate =
        roundedRect(Box{0, 0, static_cast<float>(size), static_cast<float>(size)}, 48);
    fill(img, plate,
         Paint::linear({0, 0}, {0, static_cast<float>(size)}, Color::hex(campaign.top),
                       Color::hex(campaign.bottom)));
    // Character 8 is the first one after "Velmora ", so "Velmora Gems" gives "G". A title with
    // another prefix needs another index, and substr throws if the title has fewer than 8
    // characters.
    const Image initial =
        fitWidth(letter(text, std::string(campaign.title).substr(8, 1), headline(160)), size);
    img.draw(initial, (size - initial.width()) / 2, (size - initial.height()) / 2);
    return img;
}

Image houseAdBanner(const TextRasterizer& text) {
    const int w = 1080, h = 160;
    Image img(w, h);
    const Shape strip = roundedRect(Box{0, 0, static_cast<float>(w), static_cast<float>(h)}, 8);
    fill(img, strip,
         Paint::linear({0, 0}, {0, static_cast<float>(h)}, Color::hex(0x3A2C86),
                       Color::hex(0x1C1450)));
    fill(img, outline(strip, 3), Color::hex(0xC9BCFF), {Blend::Atop});
    const float bs = 92;
    const BlockColor colors[] = {BlockColor::Red, BlockColor::Green, BlockColor::Blue};
    for (int i = 0; i < 3; ++i)
        drawBlock(img, {150.0f + i * (bs + 6), h / 2.0f}, bs, colors[i], i);
    // The last block is centred at 346 and ends at 392. Text starting at 420 and limited to 640
    // ends by 1060, inside the 1080-pixel strip.
    const Image words = fitWidth(letter(text, "New puzzles every day!", headline(70)), 640);
    img.draw(words, 420, (h - words.height()) / 2);
    return img;
}

}  // namespace artgen
