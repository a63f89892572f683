#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/KeyframeCurve.h"

#include <utility>

namespace Velmora::scripts::UI {

// A clip that scales the target evenly in x and y along the curve: the pops and pulses the
// code-built animators play.
inline engine::anim::AnimationClip ScaleClip(engine::RectTransform& target, double seconds,
                                             engine::tween::KeyframeCurve<float> curve) {
    engine::anim::AnimationClip clip(seconds);
    clip.AddCurve<float>([&target](float s) { target.SetLocalScale({s, s, 1}); }, std::move(curve));
    return clip;
}

// A result popup's button row: hidden at scale 0 until the bool "ShowButton", then it pops up.
inline engine::Animator& AddShowButtonAnimator(engine::GameObject& root,
                                               engine::RectTransform& row) {
    engine::anim::AnimatorController controller;
    controller.AddBool("ShowButton")
        .AddState("Hidden", ScaleClip(row, 0, {{0, 0.0F}}))
        .AddState("ShowButton",
                  ScaleClip(row, 0.35, {{0, 0.0F, engine::tween::Ease::OutBack}, {1, 1.0F}}))
        .AddTransition(
            {.from = "Hidden", .to = "ShowButton", .when = {engine::anim::IsTrue("ShowButton")}})
        .AddTransition(
            {.from = "ShowButton", .to = "Hidden", .when = {engine::anim::IsFalse("ShowButton")}});
    return root.AddComponent<engine::Animator>(std::move(controller));
}

}  // namespace Velmora::scripts::UI
