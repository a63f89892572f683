#pragma once

#include "app_shell/datatable/DRTheme.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"

#include <memory>
#include <optional>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Velmora::scripts::UI {

// One card of the theme picker: the theme's name and its thumbnail. The card of the page the
// strip rests on is full size; the others shrink with their distance from it.
class UIThemeItem final : public engine::Component {
  public:
    // Distance between two cards on the strip, one page.
    static constexpr float kPageWidth = 604;
    // The smallest scale, reached this far from the card's page.
    static constexpr float kScaleDistance = 400;
    static constexpr float kMinScale = 0.8f;

    class IUIThemeItemClickListener {
      public:
        virtual ~IUIThemeItemClickListener() = default;
        virtual void OnThemeItemClick(UIThemeItem& item) = 0;
    };

    // The card's scale on x and y when the strip's anchored x is scrollX.
    static float CardScale(int themeId, float scrollX);

    // The card's name text, picture and button (a tap runs OnClickHandler).
    void Bind(engine::Text* name, engine::Image* image, engine::Button* button);

    IUIThemeItemClickListener* ClickListener = nullptr;
    const std::optional<DataTables::DRTheme>& DrTheme() const { return drTheme_; }
    // The card's index in the table order, which is also its page.
    int ThemeId() const { return themeId_; }

    void SetData(int themeId, DataTables::DRTheme row);
    // The name, and the thumbnail once it has loaded (a failed load leaves the card bare).
    void Refresh();
    void UpdateImage(engine::Sprite sprite);
    void UpdateScale(float scrollX);
    // The card's button.
    void OnClickHandler();

    ~UIThemeItem() override { *alive_ = false; }

  private:
    engine::Text* txtName = nullptr;
    engine::Image* img = nullptr;
    engine::Button::Handle click_;
    std::optional<DataTables::DRTheme> drTheme_;
    int themeId_ = 0;
    // A thumbnail arriving after the card went does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Velmora::scripts::UI
