#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextLayout.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine

// Small helpers for the views the screens build in code: a child placed on its parent, a
// picture, a label in the game's face, a button with a face and an icon.
namespace Velmora::scripts::UI::Build {

// A child with anchors and pivot at the centre, of that size, at that anchored position.
engine::GameObject& Child(engine::GameObject& parent, std::string name, engine::Vector2 size,
                          engine::Vector2 position = {});
// A child covering its parent.
engine::GameObject& Stretched(engine::GameObject& parent, std::string name);

// A picture on the object; sliced when the sprite has borders. Without a sprite it draws
// nothing rather than a plain rectangle: a missing picture must not cover the screen.
engine::Image& Picture(engine::GameObject& object, std::optional<engine::Sprite> sprite,
                       engine::Color tint = engine::Color::White());
// A picture that arrived later (a download, a table row) shown on an image built without one:
// the sprite, its own colours and the image switched on.
void ShowArrivedPicture(engine::Image& image, engine::Sprite sprite);

// The ink of text on the light popup and card panels.
inline constexpr engine::Color kPanelText = engine::Color::FromRgba8(92, 64, 150);

struct LabelStyle {
    int size = 48;
    engine::FontStyle style = engine::FontStyle::Bold;
    engine::Color color = engine::Color::White();
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
    // A soft drop shadow keeps light text readable on the bright backgrounds.
    bool shadow = true;
};
// A label that the pointer passes through.
engine::Text& Label(engine::GameObject& object, std::string text, const LabelStyle& style);

// A button from a UI-atlas face ("btn_primary", "btn_round"...) with an optional icon from
// the same atlas and an optional caption; it clicks when pressed (UIButton).
engine::Button& FaceButton(engine::GameObject& object, std::string_view face,
                           std::string_view icon = {}, std::string caption = {},
                           int captionSize = 56);

// A popup's frame on its root: the dim over the screen, which takes every press so nothing
// under the popup reacts, and a panel of that size with its header and title. The panel.
engine::GameObject& PopupPanel(engine::GameObject& root, engine::Vector2 size, std::string title,
                               int titleSize = 76);

}  // namespace Velmora::scripts::UI::Build
