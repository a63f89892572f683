#pragma once

#include "app_shell/builtin/AssetLoader.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "framework/resource/ViewTemplate.h"

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Velmora::scripts::FrameworkComponents {

// The launch loading screen: background, logo, a status line and a progress bar. It is up
// before any atlas or form exists, so it draws from its own pictures under "Loading/". Start-up
// sets the text and the progress; the bar glides to the value it was given.
class UILaunchLoading final : public engine::Component {
  public:
    static constexpr const char* kBackgroundAsset = "Assets/Velmora/Loading/bg_loading.png";
    static constexpr const char* kLogoAsset = "Assets/Velmora/Loading/logo.png";
    static constexpr const char* kFrameAsset = "Assets/Velmora/Loading/progress_frame.png";
    static constexpr const char* kFillAsset = "Assets/Velmora/Loading/progress_fill.png";
    static constexpr const char* kDefaultStatus = "Loading...";
    // The backdrop's colour until its picture arrives; the window opens on it too.
    static constexpr engine::Color kBackdropColor = engine::Color::FromRgba8(38, 44, 92);
    // Share of the remaining way the bar covers per second.
    static constexpr float kGlideRate = 6.0f;

    // The screen's template: builds the view and starts the loads of its four pictures, which
    // fill in as they arrive. load must outlive every view it builds.
    static GameFramework::ViewTemplate::Builder Builder(Asset::LoadAssetFunction load);

    void Show();
    void SetStatusText(std::string text);
    const std::string& StatusText() const;
    // Clamped to 0..1.
    void SetProgress(float progress);
    float Progress() const { return target_; }
    // Where the bar is drawn now, gliding towards Progress().
    float DisplayedProgress() const { return shown_; }
    // Puts the bar at Progress() at once (the last step before the first screen).
    void SnapProgress();

  protected:
    void Update(const engine::Time& time) override;

  private:
    void ApplyBar();

    engine::WeakRef<engine::Text> status_;
    engine::WeakRef<engine::RectTransform> fill_;
    std::string statusText_ = kDefaultStatus;
    float target_ = 0;
    float shown_ = 0;
};

}  // namespace Velmora::scripts::FrameworkComponents
