/*
 * Builds the loading view on demand and tracks it through a weak reference, so a view destroyed
 * elsewhere reads as null and is made again.
 */
#include "app_shell/builtin/BuiltinDataComponent.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <exception>

namespace Velmora::scripts::FrameworkComponents {

UILaunchLoading* BuiltinDataComponent::GetLoadingUI() {
    UILaunchLoading* view = launchLoading_.Get();
    if (view == nullptr) {
        engine::GameObject* container = container_.Get();
        if (!LoadingUITemplate || container == nullptr) return nullptr;
        try {
            engine::GameObject& made = LoadingUITemplate->Instantiate(*container);
            view = made.GetComponent<UILaunchLoading>();
            if (view == nullptr) {
                engine::Log::Error("BuiltinDataComponent - '{0}' has no loading view.",
                                   LoadingUITemplate->AssetName());
                // The instance already exists under the container, so it is removed rather than
                // left there without a usable view.
                made.GetScene().Destroy(made);
                return nullptr;
            }
        } catch (const std::exception& e) {
            engine::Log::Error("BuiltinDataComponent - loading view failed: {0}", e.what());
            return nullptr;
        }
        // Stored only after success, so a failed attempt leaves the reference empty and the next
        // call tries again.
        launchLoading_ = *view;
    }
    view->Show();
    return view;
}

void BuiltinDataComponent::HideLoadingUI() {
    if (UILaunchLoading* view = launchLoading_.Get()) {
        view->GetGameObject().GetScene().Destroy(view->GetGameObject());
    }
    // Cleared here, so LaunchLoading returns null at once, whenever the destroy takes effect.
    launchLoading_.Reset();
}

}  // namespace Velmora::scripts::FrameworkComponents
