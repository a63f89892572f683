#pragma once

#include <array>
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
    void SetText(std::string text);
    // In local units (reference pixels under the canvas scaler); at least 1.
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { ChangeLayout(fontSize_, size < 1 ? 1 : size); }
    FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { ChangeLayout(fontStyle_, style); }
    TextAnchor Alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor anchor) { ChangeLayout(settings_.alignment, anchor); }
    bool Wrap() const { return settings_.wrap; }
    void SetWrap(bool wrap) { ChangeLayout(settings_.wrap, wrap); }
    float LineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float spacing) { ChangeLayout(settings_.lineSpacing, spacing); }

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
    // How many times the lines were laid out: again only when the words, the font, its size,
    // the layout settings, the rectangle's size or the canvas scale change, not every frame.
    int LayoutCount() const { return layouts_; }

  protected:
    bool TakesUpdates() const override { return false; }

  private:
    struct Key {
        std::uint64_t textRevision = 0;  // which words: counted up when they change
        int pixelSize = 0;
        FontStyle style = FontStyle::Normal;
        TextLayoutSettings settings;
        float wrapWidth = 0;
        Effect effect = Effect::None;
        int outline = 0;
        std::uint64_t renderer = 0;  // which renderer made the textures
        bool operator==(const Key& o) const;
    };

    // The lines laid out in one rectangle at one canvas scale, kept until one of them or
    // what the lines are made of changes.
    struct CachedLayout {
        Rect area;
        float scale = 0;
        TextLayoutResult result;
    };

    template <class T>
    void ChangeLayout(T& field, T value) {
        if (field == value) return;
        field = value;
        cachedLayouts_ = {};
    }
    // The canvas scale, found up the parents (a drawing is handed it by the scene renderer).
    float PixelScale() const;
    int PixelSize(float scale) const;
    int OutlinePixels(float scale) const;
    const TextLayoutResult& LayoutIn(const Rect& area, bool wrap, float scale) const;
    void Build(const RenderContext& context, const Key& key, const TextLayoutResult& layout,
               float scale);

    std::string text_;
    int fontSize_ = 40;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextLayoutSettings settings_;
    Effect effect_ = Effect::None;
    Color effectColor_ = Color::Black();
    Vector2 effectDistance_{2, -2};

    std::uint64_t textRevision_ = 0;
    // Wrapped as the settings say, and on one line per paragraph (the preferred width).
    mutable std::array<std::optional<CachedLayout>, 2> cachedLayouts_;
    mutable int layouts_ = 0;
    std::optional<Key> built_;
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<Texture> effectTexture_;
    int builds_ = 0;
    Mesh quad_;  // the frame's quads, in the same buffers every frame
};

}  // namespace engine
