/*
 * Fades a canvas group in a coroutine that adds up frame times, sets the matching alpha and waits
 * a frame, finding the group again through a weak reference after each wait.
 */
#include "app_shell/framework_ext/UIExtension.h"

#include "engine/async/Delay.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/WeakRef.h"

#include <algorithm>

namespace REDivu::GFExtend::UIExtension {

engine::Task<void> FadeToAlpha(engine::CanvasGroup* group, float alpha, float duration,
                               engine::CancellationToken token) {
    if (group == nullptr) co_return;
    if (duration <= 0) {
        group->SetAlpha(alpha);
        co_return;
    }
    const engine::WeakRef<engine::CanvasGroup> target(*group);
    const engine::Time& time = group->GetGameObject().GetScene().Loop().GetTime();
    const float start = group->Alpha();
    double t = 0;
    while (t < duration) {
        engine::CanvasGroup* live = target.Get();
        if (live == nullptr) co_return;
        t += time.DeltaTime();
        // Fading from 1 to 0 over 0.25 s, t = 0.1 gives k = 0.4 and alpha 0.6. The clamp stops a
        // long last frame from overshooting: t = 0.3 would give 1.2.
        const float k = static_cast<float>(std::clamp(t / duration, 0.0, 1.0));
        live->SetAlpha(start + k * (alpha - start));
        co_await engine::NextFrame(token);
    }
    if (engine::CanvasGroup* live = target.Get()) live->SetAlpha(alpha);
}

}  // namespace REDivu::GFExtend::UIExtension
