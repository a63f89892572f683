#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace engine {
class Image;
}

namespace Velmora::scripts::UI {

// The look of a piece beyond its colour: one of four finishes, and its own highlight.
class IBlockPieceSkin {
  public:
    virtual ~IBlockPieceSkin() = default;
    virtual void UpdateStyle(int styleId) = 0;
    virtual void SetHighlight(bool enabled) = 0;
};

// A skin of one sprite per style for the body and one per style for the highlight.
class BlockPieceSkinNormal final : public engine::Component, public IBlockPieceSkin {
  public:
    struct Parts {
        engine::Image* skinImage = nullptr;
        std::vector<std::optional<engine::Sprite>> skinSprites;
        engine::Image* highlightImage = nullptr;
        std::vector<std::optional<engine::Sprite>> highlightSprites;
    };
    void Bind(Parts parts) { parts_ = std::move(parts); }

    // An id outside the sprite list changes no sprite.
    void UpdateStyle(int styleId) override;
    void SetHighlight(bool enabled) override;

    int StyleId() const { return styleId_; }
    bool HighlightShown() const;

  protected:
    bool TakesUpdates() const override { return false; }

  private:
    Parts parts_;
    int styleId_ = -1;
};

}  // namespace Velmora::scripts::UI
