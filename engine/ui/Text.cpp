/*
 * Lays text out in local units, rasterises it at the canvas's pixel scale and draws the result as
 * one textured quad, or two when there is an effect. Render asks LayoutIn for the lines, then
 * compares a key of everything that shapes the pixels with the one its textures were built from,
 * and calls Build only when they differ. Layouts are cached apart from textures, because measuring
 * calls need lines but no pixels. Setters that change the lines must clear the cached layouts,
 * since LayoutIn itself compares only rectangle and scale.
 */
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/Surface.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/RectTransform.h"

namespace engine {

namespace {

// Font metrics in local units: pixels at the raster scale, divided back.
class TtfMeasure final : public ITextMeasure {
  public:
    TtfMeasure(TTF_Font& font, float scale) : font_(font), scale_(scale) {}
    float Width(std::string_view utf8) const override {
        if (utf8.empty()) return 0;
        int w = 0, h = 0;
        // SDL_ttf needs a terminated string, which a string_view does not promise, hence the copy.
        const std::string text(utf8);
        // Text that cannot be measured counts as zero wide instead of stopping the layout.
        if (TTF_SizeUTF8(&font_, text.c_str(), &w, &h) != 0) return 0;
        return static_cast<float>(w) / scale_;
    }
    float FontHeight() const override {
        return static_cast<float>(TTF_FontHeight(&font_)) / scale_;
    }
    float LineSkip() const override {
        return static_cast<float>(TTF_FontLineSkip(&font_)) / scale_;
    }

  private:
    TTF_Font& font_;
    float scale_;
};

// White glyphs: alpha is all that differs, so overlapping lines merge by the larger alpha.
void MergeWhite(Surface& into, const Surface& line, int left, int top) {
    for (int y = 0; y < line.Height(); ++y) {
        const int ty = top + y;
        // Rows and columns that rounding or the outline shift push past the block are dropped.
        if (ty < 0 || ty >= into.Height()) continue;
        for (int x = 0; x < line.Width(); ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= into.Width()) continue;
            const std::uint8_t a = line.Pixel(x, y).a;
            if (a > into.Pixel(tx, ty).a) into.SetPixel(tx, ty, {255, 255, 255, a});
        }
    }
}

// The lines rasterised into one surface whose top-left is the layout's top-left, grown by
// `pad` pixels on every side.
Surface Rasterise(TTF_Font& font, const TextLayoutResult& layout, float scale, int pad) {
    // Rounded up so that a partly covered pixel still has room: 100.2 units at scale 1.5 are 150.3
    // pixels, so 151, and a pad of 3 makes 157. The minimum of 1 keeps the surface valid for
    // zero-sized bounds.
    const int width =
        std::max(1, static_cast<int>(std::ceil(layout.bounds.width * scale))) + 2 * pad;
    const int height =
        std::max(1, static_cast<int>(std::ceil(layout.bounds.height * scale))) + 2 * pad;
    Surface block = Surface::Create(width, height);
    for (const TextLine& line : layout.lines) {
        // A blank line has no glyphs to render; its height is already in the layout's bounds.
        if (line.text.empty()) continue;
        SDL_Surface* raw =
            TTF_RenderUTF8_Blended(&font, line.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!raw)
            throw std::runtime_error(
                fmt::format("Text \"{0}\" cannot be drawn: {1}", line.text, TTF_GetError()));
        const Surface glyphs = Surface::Adopt(raw);
        const int left =
            static_cast<int>(std::lround((line.bounds.XMin() - layout.bounds.XMin()) * scale));
        // The layout's y points up and the surface's down, so the distance is taken from the
        // block's top edge.
        const int top =
            static_cast<int>(std::lround((layout.bounds.YMax() - line.bounds.YMax()) * scale));
        // An outlined face draws each glyph `pad` pixels further up and left.
        MergeWhite(block, glyphs, left + pad - TTF_GetFontOutline(&font),
                   top + pad - TTF_GetFontOutline(&font));
    }
    return block;
}

}  // namespace

bool Text::Key::operator==(const Key& o) const {
    // The area's height and position are left out because they only move the quad. Colours and the
    // shadow's distance are left out too, as they are applied when drawing.
    return textRevision == o.textRevision && pixelSize == o.pixelSize && style == o.style &&
           settings.alignment == o.settings.alignment && settings.wrap == o.settings.wrap &&
           settings.lineSpacing == o.settings.lineSpacing && wrapWidth == o.wrapWidth &&
           effect == o.effect && outline == o.outline && renderer == o.renderer;
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // The key holds this number in place of the words, so a frame's check compares no strings.
    ++textRevision_;
    cachedLayouts_ = {};
}

// The layout does not depend on the effect, so its cache stays; the next Render sees a new effect
// or outline width through the key.
void Text::SetEffect(Effect effect, Color color, Vector2 distance) {
    effect_ = effect;
    effectColor_ = color;
    effectDistance_ = distance;
}

namespace {

// The scale is a divisor in TtfMeasure and Render, so zero, negative and NaN values all become 1.
float UsableScale(float scale) {
    return scale > 0 ? scale : 1.0f;
}

}  // namespace

float Text::PixelScale() const {
    const Canvas* canvas = GetComponentInParent<Canvas>();
    return UsableScale(canvas ? canvas->ScaleFactor() : 1.0f);
}

int Text::PixelSize(float scale) const {
    // Whole pixels only: size 40 at scale 0.51 is 20.4, so the font is opened at 20.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize_) * scale)));
}

int Text::OutlinePixels(float scale) const {
    if (effect_ != Effect::Outline) return 0;
    // The sign is ignored and a thin outline never rounds away: a distance of 2 gives 3 pixels at
    // scale 1.5 and still 1 at scale 0.2.
    return std::max(1, static_cast<int>(std::lround(std::fabs(effectDistance_.x) * scale)));
}

// Each wrap mode has its own slot, so asking for the preferred width does not push out the layout
// being drawn. The returned reference points into that slot and holds only until the slot is laid
// out again or a setter clears it.
const TextLayoutResult& Text::LayoutIn(const Rect& area, bool wrap, float scale) const {
    std::optional<CachedLayout>& cached = cachedLayouts_[wrap ? 1 : 0];
    if (cached && cached->area == area && cached->scale == scale) return cached->result;
    TTF_Font& font = FontLibrary::Shared().Get(fontStyle_, PixelSize(scale));
    const TtfMeasure measure(font, scale);
    TextLayoutSettings settings = settings_;
    // The argument overrides the setting: PreferredWidth measures unwrapped even when the text
    // wraps.
    settings.wrap = wrap;
    cached = CachedLayout{area, scale, LayoutText(text_, measure, area, settings)};
    ++layouts_;
    return cached->result;
}

TextLayoutResult Text::Layout() const {
    return LayoutIn(Transform().GetRect(), settings_.wrap, PixelScale());
}

float Text::PreferredWidth() const {
    return LayoutIn(Transform().GetRect(), false, PixelScale()).bounds.width;
}

float Text::PreferredHeight() const {
    return LayoutIn(Transform().GetRect(), settings_.wrap, PixelScale()).bounds.height;
}

void Text::Render(const RenderContext& context) {
    if (text_.empty()) return;
    // The scale handed down by the scene renderer spares a walk up the parents for each text.
    const float scale = context.canvasScale ? UsableScale(*context.canvasScale) : PixelScale();
    const Rect area = Transform().GetRect();
    const TextLayoutResult& layout = LayoutIn(area, settings_.wrap, scale);
    const Key key{textRevision_,
                  PixelSize(scale),
                  fontStyle_,
                  settings_,
                  settings_.wrap ? area.width : 0,
                  effect_,
                  OutlinePixels(scale),
                  context.renderer.RendererId()};
    if (!built_ || !(*built_ == key)) Build(context, key, layout, scale);

    // Both draws share quad_, so the mesh returned by one call is overwritten by the next and must
    // be submitted before then. Pixels are divided back into local units, and a pad moves the
    // corner left and up: 3 pixels at scale 1.5 are 2 units.
    auto quad = [&](const std::shared_ptr<Texture>& texture, Vector2 offset,
                    int pad) -> const Mesh& {
        const Vector2 size = texture->Size() / scale;
        const Vector2 topLeft = Vector2{layout.bounds.XMin(), layout.bounds.YMax()} + offset +
                                Vector2{-static_cast<float>(pad), static_cast<float>(pad)} / scale;
        quad_.Clear();
        mesh::AddSimple(quad_, {topLeft.x, topLeft.y - size.y, size.x, size.y}, {0, 0}, {1, 1});
        return quad_;
    };
    const Color color = DrawColor(context);
    // The effect is submitted first so that the text lies over it.
    if (effectTexture_) {
        // The effect fades with the canvas groups through the context's alpha, but is not tinted
        // by the text's own colour.
        const Color effectColor = effectColor_.WithAlpha(effectColor_.a * context.alpha);
        const bool outline = effect_ == Effect::Outline;
        Submit(
            context, effectTexture_,
            quad(effectTexture_, outline ? Vector2{} : effectDistance_, outline ? key.outline : 0),
            effectColor);
    }
    Submit(context, texture_, quad(texture_, {}, 0), color);
}

void Text::Build(const RenderContext& context, const Key& key, const TextLayoutResult& layout,
                 float scale) {
    FontLibrary& fonts = FontLibrary::Shared();
    texture_ = context.renderer.CreateTexture(
        Rasterise(fonts.Get(fontStyle_, key.pixelSize), layout, scale, 0));
    effectTexture_.reset();
    // A shadow has the same shape as the text, so it shares the texture and differs only in offset
    // and colour.
    if (effect_ == Effect::Shadow) effectTexture_ = texture_;
    if (effect_ == Effect::Outline)
        effectTexture_ = context.renderer.CreateTexture(Rasterise(
            fonts.Get(fontStyle_, key.pixelSize, key.outline), layout, scale, key.outline));
    // Recorded last: if rasterising throws, the new key is not stored and the next Render tries
    // again.
    built_ = key;
    ++builds_;
}

}  // namespace engine
