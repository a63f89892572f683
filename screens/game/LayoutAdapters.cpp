/*
 * Fits objects to the space they get: one adapter sets its scale once from the height of the
 * outermost canvas above it, the other sets a layout group's top padding a frame after each
 * enable. Both change nothing when a component they need is absent.
 */
#include "screens/game/LayoutAdapters.h"

#include "engine/async/Delay.h"
#include "engine/async/TaskCanceled.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/LinearLayoutGroup.h"

namespace Velmora::scripts::UI {

void TransformToCanvasSizeScaleAdapter::Awake() {
    initialScale_ = Transform().LocalScale();
}

void TransformToCanvasSizeScaleAdapter::Start() {
    const engine::Canvas* outermost = nullptr;
    for (const engine::GameObject* object = GetGameObject().Parent(); object;
         object = object->Parent()) {
        // Each canvas found higher up replaces the last, so the walk ends with the outermost.
        if (const auto* canvas = object->GetComponent<engine::Canvas>()) outermost = canvas;
    }
    if (!outermost) return;
    const float height = outermost->Transform().Size().y;
    // Keeps the division below from giving an infinite or negative scale.
    if (height <= 0.0F) return;
    // A design height of 1920 on a canvas 2400 high gives 0.8.
    const float k = designSize_.y / height;
    Transform().SetLocalScale({k, k, 1.0F});
}

void UIBlockContainerPositionAdapter::OnEnable() {
    pending_ = UpdateAdapt();
}

engine::Task<void> UIBlockContainerPositionAdapter::UpdateAdapt() {
    // The object going away, or being disabled and enabled again, ends this wait.
    const engine::CancellationToken token = GetGameObject().DestroyToken();
    try {
        co_await engine::NextFrame(token);
    } catch (const engine::TaskCanceled&) {
        // Ends quietly, without reaching Adapt on a destroyed object.
        co_return;
    }
    Adapt();
}

void UIBlockContainerPositionAdapter::Adapt() {
    const auto* element = GetComponent<engine::LayoutElement>();
    auto* group = GetComponent<engine::LinearLayoutGroup>();
    if (!element || !group) return;
    engine::LayoutPadding padding = group->Padding();
    // With a minimum height of 300 and a TopPadding of 20, a height of 320 gets the padding and
    // 319 gets none.
    padding.top = Transform().Size().y >= element->MinHeight() + TopPadding ? TopPadding : 0.0F;
    group->SetPadding(padding);
}

}  // namespace Velmora::scripts::UI
