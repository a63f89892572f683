/*
 * Builds a toast in code and plays its whole life as one tween sequence, from fade in to the
 * destruction of its object. Show therefore serves one message per built toast. The sequence is
 * linked to the object's destroy token, so it does not outlast a toast that is removed early.
 */
#include "screens/popup/UIToast.h"

#include "engine/core/Log.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/WeakRef.h"
#include "engine/tween/SceneTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/common/ThemeSprites.h"

#include <cmath>

namespace Velmora::scripts::UI {

UIToast& UIToast::Build(engine::GameObject& parent) {
    engine::GameObject& root = parent.CreateChild("UIToast");
    root.Transform().SetSizeDelta({860, 160});
    root.Transform().SetAnchoredPosition({0, 0});
    auto& group = root.AddComponent<engine::CanvasGroup>();
    // A toast only informs: taps go through to the screen under it.
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);

    auto& background = root.AddComponent<engine::Image>();
    background.SetSprite(ThemeSprites::UI("toast_bg"));
    background.SetType(engine::Image::Type::Sliced);
    background.SetRaycastTarget(false);

    engine::GameObject& label = root.CreateChild("txtText");
    label.Transform().Stretch();
    // On a stretched label the negative size is a margin: the text gets 796 by 128 of the 860 by
    // 160 panel, 32 free at each side and 16 above and below.
    label.Transform().SetSizeDelta({-64, -32});
    auto& text = label.AddComponent<engine::Text>();
    text.SetFontSize(44);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetWrap(true);
    text.SetRaycastTarget(false);
    return root.AddComponent<UIToast>(group, text);
}

UIToastTemplate UIToast::Template() {
    return [](engine::GameObject& parent) -> IUIToast& { return Build(parent); };
}

void UIToast::Show(std::string text, float showtime, std::function<void()> callback) {
    engine::Log::Info("UIToast - Show text:{0} showtime:{1}", text, showtime);
    // Hidden before the text changes, so the fade starts from nothing.
    canvasGroup_.SetAlpha(0);
    txtText_.SetText(std::move(text));
    // 1.2f is a hair over 1.2 s as a double; the hold is meant in whole microseconds.
    const double hold = std::round(static_cast<double>(showtime) * 1e6) / 1e6;
    auto& tweens = engine::tween::TweenManager::Current();
    const engine::WeakRef<engine::GameObject> self(GetGameObject());
    // A showtime of 1.2 puts the callback at 0.35 + 1.2 + 0.5 = 2.05 s.
    auto sequence = tweens.Sequence()
                        .Append(engine::tween::Fade(tweens, canvasGroup_, 1, kFadeInSeconds))
                        .AppendInterval(hold)
                        .Append(engine::tween::Fade(tweens, canvasGroup_, 0, kFadeOutSeconds))
                        .AppendCallback([callback = std::move(callback)] {
                            if (callback) callback();
                        });
    // The callback has run by now and may have removed the toast, so the object is reached through
    // the weak reference.
    sequence.SetLink(GetGameObject().DestroyToken()).OnComplete([self] {
        if (engine::GameObject* object = self.Get()) object->GetScene().Destroy(*object);
    });
}

}  // namespace Velmora::scripts::UI
