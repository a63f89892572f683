/*
 * Builds the loading view in code and gives start-up a few calls to drive it. Build creates the
 * bar and two text objects under one root and passes references to them into the component on that
 * root. SetText and UpdateProgress return the view, so calls can be chained.
 */
#include "screens/popup/UILaunchLoading.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Slider.h"
#include "screens/common/ThemeSprites.h"

namespace Velmora::scripts::UI {

UILaunchLoading& UILaunchLoading::Build(engine::GameObject& parent) {
    engine::GameObject& root = parent.CreateChild("UILaunchLoading");
    root.Transform().Stretch();

    engine::GameObject& bar = root.CreateChild("Progress");
    // Both anchors are the same point, centred and a fifth of the way up the parent, so the size
    // delta below is the bar's real size. The two texts use the same point and sit 70 above and
    // below it.
    bar.Transform().SetAnchors({0.5f, 0.2f}, {0.5f, 0.2f});
    bar.Transform().SetSizeDelta({760, 48});
    auto& frame = bar.AddComponent<engine::Image>();
    frame.SetSprite(ThemeSprites::UI("progress_frame"));
    frame.SetType(engine::Image::Type::Sliced);
    engine::GameObject& fill = bar.CreateChild("Fill");
    fill.Transform().Stretch();
    auto& fillImage = fill.AddComponent<engine::Image>();
    fillImage.SetSprite(ThemeSprites::UI("progress_fill"));
    fillImage.SetType(engine::Image::Type::Sliced);
    auto& slider = bar.AddComponent<engine::Slider>();
    // The slider shows its value by resizing this rectangle, so UpdateProgress never touches the
    // fill itself.
    slider.SetFillRect(&fill.Transform());

    engine::GameObject& status = root.CreateChild("txtStatus");
    status.Transform().SetAnchors({0.5f, 0.2f}, {0.5f, 0.2f});
    status.Transform().SetAnchoredPosition({0, 70});
    status.Transform().SetSizeDelta({900, 60});
    auto& txtStatus = status.AddComponent<engine::Text>();
    txtStatus.SetFontSize(40);
    txtStatus.SetAlignment(engine::TextAnchor::MiddleCenter);

    engine::GameObject& desc = root.CreateChild("txtDesc");
    desc.Transform().SetAnchors({0.5f, 0.2f}, {0.5f, 0.2f});
    desc.Transform().SetAnchoredPosition({0, -70});
    desc.Transform().SetSizeDelta({900, 50});
    auto& txtDesc = desc.AddComponent<engine::Text>();
    txtDesc.SetFontSize(32);
    txtDesc.SetAlignment(engine::TextAnchor::MiddleCenter);

    return root.AddComponent<UILaunchLoading>(txtStatus, txtDesc, slider);
}

void UILaunchLoading::Show() {
    if (!GetGameObject().ActiveSelf()) GetGameObject().SetActive(true);
}

UILaunchLoading& UILaunchLoading::SetText(std::string_view status, std::string_view desc) {
    // Assigning drops the previous text, then the description is added without a space: "Loading"
    // with "2/5" gives "Loading(2/5)". Both parts go to the status text, not to txtDesc_.
    line_.assign(status);
    if (!desc.empty()) {
        line_ += '(';
        line_ += desc;
        line_ += ')';
    }
    txtStatus_.SetText(line_);
    return *this;
}

UILaunchLoading& UILaunchLoading::UpdateProgress(float progress) {
    slider_.SetValue(progress);
    return *this;
}

}  // namespace Velmora::scripts::UI
