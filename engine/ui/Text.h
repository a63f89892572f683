#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// UTF-8 text in its rectangle, in the game's DejaVu faces (FontLibrary::Shared()).
//
// The text is rasterised at the canvas's pixel scale, so it is sharp in any window, into a
// white texture that the colour tints: colour and alpha changes (fades) cost nothing, and the
// texture is made again only when the words, the size, the style, the wrap width, the
// alignment, the effect or the canvas scale change.
class Text final : public Graphic {
  public:
    enum class Effect {
        None,
        Outline,  // EffectDistance().x is the outline's width in local units
        Shadow,   // a copy offset by EffectDistance(), drawn behind
    };

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // In local units (reference pixels under the canvas scaler); at least 1.
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
    FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { fontStyle_ = style; }
    TextAnchor Alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor anchor) { settings_.alignment = anchor; }
    bool Wrap() const { return settings_.wrap; }
    void SetWrap(bool wrap) { settings_.wrap = wrap; }
    float LineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float spacing) { settings_.lineSpacing = spacing; }

    Effect GetEffect() const { return effect_; }
    Color EffectColor() const { return effectColor_; }
    Vector2 EffectDistance() const { return effectDistance_; }
    void SetEffect(Effect effect, Color color = Color::Black(), Vector2 distance = {2, -2});

    // The lines and their bounds in local space, as they are drawn.
    TextLayoutResult Layout() const;
    Rect LayoutBounds() const { return Layout().bounds; }
    // The size the text asks for: its width on one line per paragraph; its height when
    // wrapped to the current width.
    float PreferredWidth() const;
    float PreferredHeight() const;

    void Render(const RenderContext& context) override;
    // How many times the textures were made (they are made again only on change).
    int TextureBuildCount() const { return builds_; }

  private:
    struct Key {
        std::string text;
        int pixelSize = 0;
        FontStyle style = FontStyle::Normal;
        TextLayoutSettings settings;
        float wrapWidth = 0;
        Effect effect = Effect::None;
        int outline = 0;
        std::uint64_t renderer = 0;  // which renderer made the textures
        bool operator==(const Key& o) const;
    };

    float PixelScale() const;
    int PixelSize() const;
    int OutlinePixels() const;
    TextLayoutResult LayoutIn(const Rect& area, bool wrap) const;
    void Build(const RenderContext& context, const Key& key, const TextLayoutResult& layout);

    std::string text_;
    int fontSize_ = 40;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextLayoutSettings settings_;
    Effect effect_ = Effect::None;
    Color effectColor_ = Color::Black();
    Vector2 effectDistance_{2, -2};

    std::optional<Key> built_;
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<Texture> effectTexture_;
    int builds_ = 0;
};

}  // namespace engine
