/*
 * Builds the picker's object tree in code and hands the pieces to UIThemeSettings through Bind.
 * The dimmed layer, panel, masked strip, buttons and dot row are made at once, while cards and
 * dots come later, when the picker calls BuildThemeCard and BuildPageDot as its templates.
 * Decorations are switched off as raycast targets, so that presses reach the picture, the panel
 * and the scroll view.
 */
#include "screens/theme/UIThemeSettingsView.h"

#include "app_shell/ui/UIButton.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PagedScrollRect.h"
#include "engine/widgets/layout/LinearLayoutGroup.h"
#include "screens/common/ThemeSprites.h"
#include "screens/common/UIBuild.h"
#include "screens/theme/UIThemeItem.h"
#include "screens/theme/UIThemeScrollView.h"
#include "screens/theme/UIThemeSettings.h"

namespace Velmora::scripts::UI {

namespace {

using engine::Color;
using engine::GameObject;

// On a 604 unit page this leaves 124 units between neighbouring cards at full scale, or 88 between
// their frames, which are 36 wider.
constexpr engine::Vector2 kCardSize{480, 800};

// The card is returned inactive; the picker fills it, places it and then activates it, so an empty
// card is not shown.
UIThemeItem& BuildThemeCard(GameObject& strip) {
    GameObject& card = Build::Child(strip, "UIThemeItem", kCardSize);
    // A soft plate behind the picture, so a card reads as a card on any background.
    GameObject& frame = Build::Child(card, "Frame", kCardSize + engine::Vector2{36, 36});
    Build::Picture(frame, ThemeSprites::UI("panel_inner")).SetRaycastTarget(false);
    GameObject& picture = Build::Stretched(card, "Img");
    // Clear until its thumbnail arrives.
    engine::Image& img = Build::Picture(picture, std::nullopt);
    // The button sits on the picture, so the picture has to take the press even while it has no
    // sprite.
    img.SetRaycastTarget(true);
    GameObject& plate = Build::Child(card, "NamePlate", {400, 104}, {0, -330});
    Build::Picture(plate, ThemeSprites::UI("panel_header")).SetRaycastTarget(false);
    engine::Text& name = Build::Label(Build::Stretched(plate, "TxtName"), "", {.size = 54});
    auto& item = card.AddComponent<UIThemeItem>();
    // The press squeezes the picture, not the card, whose scale follows the strip.
    item.Bind(&name, &img, &UIButton::Add(picture));
    card.SetActive(false);
    return item;
}

// The "on" sprite is the base and "Img_off" is stretched over it, so hiding that child is enough
// to mark the current page.
GameObject& BuildPageDot(GameObject& container) {
    GameObject& dot = Build::Child(container, "Page", {44, 44});
    Build::Picture(dot, ThemeSprites::UI("page_dot_on")).SetRaycastTarget(false);
    GameObject& off = Build::Stretched(dot, "Img_off");
    Build::Picture(off, ThemeSprites::UI("page_dot_off")).SetRaycastTarget(false);
    dot.SetActive(false);
    return dot;
}

engine::Button& RoundButton(GameObject& parent, const char* name, const char* icon,
                            engine::Vector2 position, float edge = 150) {
    GameObject& object = Build::Child(parent, name, {edge, edge}, position);
    return Build::FaceButton(object, "btn_round", icon);
}

}  // namespace

UIThemeSettings& BuildUIThemeSettings(GameObject& root) {
    // The screen below stays in sight but takes no taps while the picker is open.
    GameObject& dim = Build::Stretched(root, "Mask");
    auto& shade = dim.AddComponent<engine::Image>();
    // The last component is the opacity: 0.62 lets 38% of the screen below through.
    shade.SetColor(Color(0.04f, 0.02f, 0.12f, 0.62f));

    GameObject& panel = Build::Child(root, "Panel", {1000, 1360}, {0, 0});
    Build::Picture(panel, ThemeSprites::UI("panel_popup")).SetRaycastTarget(true);
    GameObject& icon = Build::Child(panel, "Title", {150, 150}, {0, 600});
    Build::Picture(Build::Child(icon, "Plate", {190, 190}), ThemeSprites::UI("btn_round"))
        .SetRaycastTarget(false);
    Build::Picture(Build::Child(icon, "Icon", {100, 100}), ThemeSprites::UI("icon_theme"))
        .SetRaycastTarget(false);

    // The view takes the swipes anywhere over the strip, also between the cards.
    GameObject& view = Build::Child(panel, "ThemeScrollView", {960, 900}, {0, 20});
    Build::Picture(view, std::nullopt).SetRaycastTarget(true);
    // The mask is 960 wide. A neighbouring card at full scale starts 604 - 240 = 364 units from
    // the centre, inside the half width of 480, so its edge stays in sight as a hint that there is
    // more to swipe to.
    view.AddComponent<engine::RectMask>();
    auto& pager = view.AddComponent<engine::PagedScrollRect>();
    auto& scroll = view.AddComponent<UIThemeScrollView>();
    // The strip is one page wide however many cards it holds; the cards are placed by their own
    // offsets and reach beyond it.
    GameObject& strip = Build::Child(view, "ItemContainer", {UIThemeItem::kPageWidth, 900});
    pager.SetContent(&strip.Transform());

    engine::Button& previous = RoundButton(panel, "BtnPrevious", "icon_back", {-420, 20}, 130);
    engine::Button& next = RoundButton(panel, "BtnNext", "icon_play", {420, 20}, 130);
    engine::Button& close = RoundButton(panel, "BtnClose", "icon_close", {440, 630}, 130);

    GameObject& pages = Build::Child(panel, "PagesContainer", {600, 44}, {0, -530});
    auto& row = pages.AddComponent<engine::HorizontalLayoutGroup>();
    // Dots keep their 44 units, since the row does not control child sizes, and so stand 74 apart.
    // Eight dots take 8 * 44 + 7 * 30 = 562 of the row's 600 units; nine would take 636 and run
    // past its ends.
    row.SetSpacing(30);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);

    // The picker comes last because Bind takes the addresses of the parts made above. It keeps
    // them as plain pointers, so these objects must live as long as the picker uses them.
    auto& picker = root.AddComponent<UIThemeSettings>();
    picker.Bind({.uiThemeScrollView = &scroll,
                 .pager = &pager,
                 .tranItemContainer = &strip,
                 .tranPagesContainer = &pages,
                 .itemTemplate = BuildThemeCard,
                 .pageTemplate = BuildPageDot,
                 .btnPrevious = &previous,
                 .btnNext = &next,
                 .btnClose = &close});
    return picker;
}

}  // namespace Velmora::scripts::UI
