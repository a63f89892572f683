#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace engine {
class CanvasGroup;
}

namespace REDivu::GFExtend::UIExtension {

// Moves the group's alpha linearly from where it is to `alpha` over `duration` seconds of
// game time, one step a frame, and ends exactly on the target. A duration of 0 or less sets
// the target at once. The fade ends quietly when the group's object is destroyed.
engine::Task<void> FadeToAlpha(engine::CanvasGroup* group, float alpha, float duration,
                               engine::CancellationToken token = {});

}  // namespace REDivu::GFExtend::UIExtension
