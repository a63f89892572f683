/*
 * Fills one theme card and scales it as the strip scrolls. SetData stores the row and starts the
 * thumbnail load, whose picture arrives through UpdateImage; UpdateScale relies on the index
 * SetData stored.
 */
#include "screens/theme/UIThemeItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/common/PictureLoad.h"
#include "screens/common/UIBuild.h"

#include <cmath>
#include <utility>

namespace Velmora::scripts::UI {

// Signs are dropped, so a strip at -604 rests on card 1: distance 0, scale 1. At -504 the distance
// is 100 and the scale 1 - 0.2 * 100 / 400 = 0.95; at 0 it is 604, past the limit, so 0.8.
float UIThemeItem::CardScale(int themeId, float scrollX) {
    const float d =
        std::abs(std::abs(static_cast<float>(themeId) * kPageWidth) - std::abs(scrollX));
    if (d >= kScaleDistance) return kMinScale;
    return 1.0f - (1.0f - kMinScale) * d / kScaleDistance;
}

void UIThemeItem::Bind(engine::Text* name, engine::Image* image, engine::Button* button) {
    txtName = name;
    img = image;
    if (button) click_ = button->OnClick([this] { OnClickHandler(); });
}

void UIThemeItem::SetData(int themeId, DataTables::DRTheme row) {
    themeId_ = themeId;
    drTheme_ = std::move(row);
    Refresh();
}

void UIThemeItem::Refresh() {
    // Before SetData there is no row to show.
    if (!drTheme_) return;
    if (txtName) txtName->SetText(drTheme_->Name());
    if (drTheme_->ThumbImageAsset().empty()) return;
    LoadPicture(drTheme_->ThumbImageAsset(), alive_,
                [this](engine::Sprite sprite) { UpdateImage(std::move(sprite)); });
}

void UIThemeItem::UpdateImage(engine::Sprite sprite) {
    if (!img) return;
    Build::ShowArrivedPicture(*img, std::move(sprite));
}

void UIThemeItem::UpdateScale(float scrollX) {
    const float scale = CardScale(themeId_, scrollX);
    // Within reach of its page a card keeps its depth; beyond, it shrinks on every axis.
    const float depth = scale > kMinScale ? 1.0f : kMinScale;
    GetGameObject().Transform().SetLocalScale({scale, scale, depth});
}

void UIThemeItem::OnClickHandler() {
    // The listener is a plain pointer, not owned; while it is null, taps do nothing.
    if (ClickListener) ClickListener->OnThemeItemClick(*this);
}

}  // namespace Velmora::scripts::UI
