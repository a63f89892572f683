#pragma once

#include "app_shell/builtin/UILaunchLoading.h"
#include "engine/scene/WeakRef.h"
#include "framework/resource/ViewTemplate.h"

#include <memory>

namespace Velmora::scripts::FrameworkComponents {

// Owns the launch loading screen that start-up shows before any screen form exists.
// Main thread only.
class BuiltinDataComponent {
  public:
    // The loading view is made under container; it is borrowed and must outlive the view.
    explicit BuiltinDataComponent(engine::GameObject& launchLoadingUIContainer)
        : container_(launchLoadingUIContainer) {}

    // The template of the loading view (UILaunchLoading::Builder); set by the scene set-up.
    std::shared_ptr<const GameFramework::ViewTemplate> LoadingUITemplate;

    // The loading view, made on the first call and shown by every call; null without a
    // template, or when it cannot be built (logged), and start-up goes on without it.
    UILaunchLoading* GetLoadingUI();
    // Destroys the view; a later GetLoadingUI makes a new one.
    void HideLoadingUI();
    // The live view, or null.
    UILaunchLoading* LaunchLoading() const { return launchLoading_.Get(); }

  private:
    engine::WeakRef<engine::GameObject> container_;
    engine::WeakRef<UILaunchLoading> launchLoading_;
};

}  // namespace Velmora::scripts::FrameworkComponents
