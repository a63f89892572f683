/*
 * Builds the ad objects under the canvas in code and keeps only weak references to them, so an
 * object that the scene destroys first simply reads as gone. A full-screen ad is built anew for
 * each show and handed to a HouseAdWindow, which runs the countdown and reports the end. The
 * banner is built once, on first use, and after that only switched on and off.
 */
#include "ad_sdk/ads/HouseAdView.h"

#include "ad_sdk/ads/HouseAdWindow.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"

namespace ZQ {

namespace {

engine::Text& Label(engine::GameObject& object, std::string text, int size) {
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetFontStyle(engine::FontStyle::Bold);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(engine::Color::White());
    label.SetEffect(engine::Text::Effect::Shadow, engine::Color(0, 0, 0, 0.6f), {3, -3});
    // Text lets taps through, so a press on the "X" reaches the button's face beneath it.
    label.SetRaycastTarget(false);
    return label;
}

// The picture arrives when it has loaded; until then the plain colour stands in.
void LoadInto(const HousePictureLoader& load, const char* asset, engine::Image& image) {
    if (!load) return;
    // Loading may finish after the ad has gone, so the receiver holds the image weakly and then
    // drops the picture.
    load(asset, [target = engine::WeakRef<engine::Image>(image)](engine::Sprite sprite) {
        if (engine::Image* shown = target.Get()) {
            shown->SetSprite(std::move(sprite));
            // The image's colour tints its sprite; white shows the picture in its own colours.
            shown->SetColor(engine::Color::White());
        }
    });
}

}  // namespace

HouseAdView::HouseAdView(engine::GameObject& canvas, HousePictureLoader loadPicture)
    : canvas_(canvas), loadPicture_(std::move(loadPicture)) {}

HouseAdView::~HouseAdView() {
    // The ad goes with its network: its end is still told.
    if (HouseAdWindow* window = window_.Get()) window->Close();
    // The canvas is not owned by this view, so the strip has to be taken off it here.
    if (engine::GameObject* banner = banner_.Get()) banner->GetScene().Destroy(*banner);
}

bool HouseAdView::ShowFullScreen(HouseAdKind kind, double seconds, HiddenAction onHidden) {
    engine::GameObject* canvas = canvas_.Get();
    // On a refusal onHidden is dropped without being called; the caller learns of it from the
    // result alone.
    if (canvas == nullptr || IsShowingFullScreen()) return false;

    engine::GameObject& root = canvas->CreateChild("ZQAdsWindow");
    root.Transform().Stretch();
    // The backdrop takes every tap: nothing under the ad can be pressed while it shows.
    auto& backdrop = root.AddComponent<engine::Image>();
    backdrop.SetColor(engine::Color::FromRgba8(12, 10, 30, 240));

    auto& picture = root.CreateChild("Picture", {960, 1440}, {0, -40});
    auto& pictureImage = picture.AddComponent<engine::Image>();
    pictureImage.SetColor(engine::Color::FromRgba8(60, 48, 140));
    pictureImage.SetRaycastTarget(false);
    LoadInto(loadPicture_,
             kind == HouseAdKind::RewardedVideo ? kVideoPicture : kInterstitialPicture,
             pictureImage);

    Label(root.CreateChild("Tag", {200, 80}, {-400, 860}), "AD", 52);
    // Left empty here, as the HouseAdWindow constructor writes the first text.
    engine::Text& countdown = Label(root.CreateChild("Countdown", {700, 90}, {0, 860}), "", 50);

    auto& close = root.CreateChild("btnClose", {150, 150}, {430, 860});
    auto& closeFace = close.AddComponent<engine::Image>();
    closeFace.SetColor(engine::Color::FromRgba8(0, 0, 0, 150));
    Label(close.CreateChild("Glyph", {150, 150}, {0, 0}), "X", 72);
    auto& button = close.AddComponent<engine::Button>();

    auto& window = root.AddComponent<HouseAdWindow>(kind, seconds, countdown, std::move(onHidden));
    // The window keeps the click handle and the handler refers back to the window weakly, so the
    // two do not hold each other alive.
    window.KeepClick(button.OnClick([target = engine::WeakRef<HouseAdWindow>(window)] {
        if (HouseAdWindow* shown = target.Get()) shown->Close();
    }));
    root.SetAsLastSibling();
    // From here on IsShowingFullScreen answers true and a second ad is refused until this one has
    // ended.
    window_ = window;
    return true;
}

bool HouseAdView::IsShowingFullScreen() const {
    const HouseAdWindow* window = window_.Get();
    // An ended window may still be found until its object is really gone. Checking Ended as well
    // lets the next ad start at once, even from inside the onHidden of the last one.
    return window != nullptr && !window->Ended();
}

bool HouseAdView::CloseFullScreen() {
    HouseAdWindow* window = window_.Get();
    if (window == nullptr || window->Ended()) return false;
    window->Close();
    return true;
}

// Returns the existing strip or builds a hidden one; null when there is no canvas. If the scene
// destroyed the strip, the next call builds another.
engine::GameObject* HouseAdView::Banner() {
    if (engine::GameObject* banner = banner_.Get()) return banner;
    engine::GameObject* canvas = canvas_.Get();
    if (canvas == nullptr) return nullptr;
    engine::GameObject& banner = canvas->CreateChild("ZQBanner");
    engine::RectTransform& rect = banner.Transform();
    // Anchored to both bottom corners, so the strip spans the canvas at any width and rises
    // kBannerHeight from its lower edge.
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, kBannerHeight});
    auto& strip = banner.AddComponent<engine::Image>();
    strip.SetColor(engine::Color::FromRgba8(40, 30, 96));
    LoadInto(loadPicture_, kBannerPicture, strip);
    Label(banner.CreateChild("Tag", {90, 50}, {-480, 45}), "AD", 34);
    // Starts hidden, so that building the strip does not show it; ShowBanner does that.
    banner.SetActive(false);
    banner_ = banner;
    return &banner;
}

void HouseAdView::ShowBanner() {
    engine::GameObject* banner = Banner();
    if (banner == nullptr) return;
    banner->SetActive(true);
    // Under a full-screen ad that may be showing.
    if (HouseAdWindow* window = window_.Get()) window->GetGameObject().SetAsLastSibling();
}

void HouseAdView::HideBanner() {
    // Goes through banner_ and not Banner(), so hiding never builds a strip.
    if (engine::GameObject* banner = banner_.Get()) banner->SetActive(false);
}

bool HouseAdView::IsBannerShown() const {
    const engine::GameObject* banner = banner_.Get();
    return banner != nullptr && banner->ActiveSelf();
}

}  // namespace ZQ
