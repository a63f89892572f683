/*
 * Creates child objects and puts images, texts and buttons on them for the code-built views. Child
 * and Stretched place objects, Picture and Label add the visible component, and FaceButton and
 * PopupPanel combine these with sprites from the UI atlas. The references returned are to objects
 * and components held by the scene tree, not by the caller.
 */
#include "screens/common/UIBuild.h"

#include "app_shell/ui/UIButton.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "screens/common/ThemeSprites.h"

#include <algorithm>
#include <utility>

namespace Velmora::scripts::UI::Build {

engine::GameObject& Child(engine::GameObject& parent, std::string name, engine::Vector2 size,
                          engine::Vector2 position) {
    return parent.CreateChild(std::move(name), size, position);
}

engine::GameObject& Stretched(engine::GameObject& parent, std::string name) {
    engine::GameObject& object = parent.CreateChild(std::move(name));
    object.Transform().Stretch();
    return object;
}

engine::Image& Picture(engine::GameObject& object, std::optional<engine::Sprite> sprite,
                       engine::Color tint) {
    engine::Image& image = object.AddComponent<engine::Image>();
    // Both tests read the sprite, so they must come before it is moved into the image.
    if (sprite && !sprite->border.IsZero()) image.SetType(engine::Image::Type::Sliced);
    // Zero alpha hides the image but leaves the component in place, so ShowArrivedPicture can fill
    // it later.
    if (!sprite) tint.a = 0;
    image.SetSprite(std::move(sprite));
    image.SetColor(tint);
    return image;
}

void ShowArrivedPicture(engine::Image& image, engine::Sprite sprite) {
    image.SetSprite(std::move(sprite));
    // Needed because Picture leaves alpha at 0 when it had no sprite; setting the sprite alone
    // would show nothing. This also replaces any tint given at build time.
    image.SetColor(engine::Color::White());
    image.SetEnabled(true);
}

engine::Text& Label(engine::GameObject& object, std::string text, const LabelStyle& style) {
    engine::Text& label = object.AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(style.size);
    label.SetFontStyle(style.style);
    label.SetColor(style.color);
    label.SetAlignment(style.alignment);
    label.SetRaycastTarget(false);
    if (style.shadow)
        label.SetEffect(engine::Text::Effect::Shadow, engine::Color(0.08f, 0.05f, 0.2f, 0.55f),
                        {3, -4});
    return label;
}

engine::Button& FaceButton(engine::GameObject& object, std::string_view face, std::string_view icon,
                           std::string caption, int captionSize) {
    engine::Image& image = Picture(object, ThemeSprites::UI(face));
    // The face takes the press even when its picture is missing.
    image.SetRaycastTarget(true);
    if (!icon.empty()) {
        const engine::Vector2 size = object.Transform().SizeDelta();
        // The shorter side keeps the icon square and inside the face: a 400 by 160 button gets an
        // 88 unit icon.
        const float edge = std::min(size.x, size.y) * 0.55f;
        engine::GameObject& glyph = Child(object, "Icon", {edge, edge});
        // The icon lets the pointer through, as Label does for the caption, so presses land on the
        // face.
        Picture(glyph, ThemeSprites::UI(icon)).SetRaycastTarget(false);
    }
    if (!caption.empty()) {
        engine::GameObject& text = Stretched(object, "Caption");
        Label(text, std::move(caption), LabelStyle{.size = captionSize});
    }
    return UIButton::Add(object);
}

engine::GameObject& PopupPanel(engine::GameObject& root, engine::Vector2 size, std::string title,
                               int titleSize) {
    engine::GameObject& dim = Stretched(root, "Dim");
    // An image with no sprite draws as a plain filled rectangle, which is what the dim wants;
    // Picture would have made it transparent.
    dim.AddComponent<engine::Image>().SetColor(engine::Color(0.04f, 0.02f, 0.12f, 0.72f));
    // The panel is a sibling of the dim and sits 40 units above the root's centre.
    engine::GameObject& panel = Child(root, "Panel", size, {0, 40});
    Picture(panel, ThemeSprites::UI("panel_popup"));
    // The header straddles the panel's top edge. For a panel 1000 high its centre is at 480, so it
    // spans 400 to 560, 60 above the edge at 500.
    engine::GameObject& header = Child(panel, "Header", {size.x - 100, 160}, {0, size.y / 2 - 20});
    Picture(header, ThemeSprites::UI("panel_header"));
    Label(Stretched(header, "Title"), std::move(title), LabelStyle{.size = titleSize});
    return panel;
}

}  // namespace Velmora::scripts::UI::Build
