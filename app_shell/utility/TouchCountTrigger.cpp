/*
 * Counts taps by comparing each tap's time with the previous one, and invokes the callbacks when a
 * run is long enough.
 */
#include "app_shell/utility/TouchCountTrigger.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Velmora::scripts {

void TouchCountTrigger::OnPointerClick(engine::PointerEventData& /*event*/) {
    RegisterClick(GetGameObject().GetScene().Loop().GetTime().TimeSinceStart());
}

void TouchCountTrigger::RegisterClick(double now) {
    if (count_ >= 1 && now - lastClickTime_ <= clickTimeThreshold_) {
        ++count_;
        if (count_ >= triggerClickCount_) {
            // Reset before the callbacks run, so they see a count of 0 and the next tap starts at
            // 1.
            count_ = 0;
            trigger_->Invoke("TouchCountTrigger");
        }
    } else {
        count_ = 1;
    }
    lastClickTime_ = now;
}

}  // namespace Velmora::scripts
