/*
 * Builds a full-screen ad window from a campaign and ends it once. Show assembles the backdrop,
 * the picture and the close button under the canvas and leaves the picture hidden until the loader
 * delivers its sprite. Taps come back through weak references to OnAdClick or Close. Close and
 * OnDestroy both lead to End, where ended_ lets only the first call through.
 */
#include "ad_sdk/selfad/SelfAdInterstitial.h"

#include "ad_sdk/analytics/AnalyticsManager.h"
#include "ad_sdk/core/ZQLog.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ZQ {

namespace {

constexpr std::string_view kFilePrefix = "file:///";

}  // namespace

std::string FileUrl(const std::string& path) {
    if (path.starts_with(kFilePrefix)) return path;
    // An absolute path already brings its own leading slash.
    return std::string(kFilePrefix) + (path.starts_with('/') ? path.substr(1) : path);
}

SelfAdInterstitial::SelfAdInterstitial(std::shared_ptr<SelfAdCampaign> campaign,
                                       std::string tracking, std::function<void()> onClose,
                                       Opener open)
    : campaign_(std::move(campaign)),
      tracking_(std::move(tracking)),
      onClose_(std::move(onClose)),
      open_(std::move(open)) {}

SelfAdInterstitial& SelfAdInterstitial::Show(engine::GameObject& canvas, AdBannerPosition band,
                                             std::shared_ptr<SelfAdCampaign> campaign,
                                             std::string tracking, bool isPortrait,
                                             const HousePictureLoader& loadPicture,
                                             std::function<void()> onClose, Opener open) {
    engine::GameObject& root = canvas.CreateChild(kName);
    engine::RectTransform& rect = root.Transform();
    rect.Stretch();
    // The banner's band is cut from the stretched window: its lower edge rises by 100 units for a
    // bottom banner, its upper edge drops by 100 for a top one.
    if (band == AdBannerPosition::Bottom) rect.SetOffsetMin({0, BANNER_HEIGHT});
    if (band == AdBannerPosition::Top) rect.SetOffsetMax({0, -BANNER_HEIGHT});
    // The backdrop takes every tap: nothing under the ad can be pressed while it shows.
    root.AddComponent<engine::Image>().SetColor(engine::Color::FromRgba8(8, 6, 20, 235));

    // Read here because the next statement moves the campaign into the component.
    const std::string path = campaign->GetInterstitial(isPortrait);
    auto& window = root.AddComponent<SelfAdInterstitial>(std::move(campaign), std::move(tracking),
                                                         std::move(onClose), std::move(open));
    window.picturePath_ = FileUrl(path);

    auto& picture = root.CreateChild("Picture", {960, 1440}, {0, 0});
    auto& pictureImage = picture.AddComponent<engine::Image>();
    window.pictureClick_ = picture.AddComponent<engine::Button>().OnClick(
        [target = engine::WeakRef<SelfAdInterstitial>(window)] {
            if (SelfAdInterstitial* shown = target.Get()) shown->OnAdClick();
        });
    // Hidden until its picture has loaded.
    picture.SetActive(false);
    if (loadPicture) {
        // The loader may answer after the window has gone, so both objects are looked up again
        // before the sprite is set.
        loadPicture(window.picturePath_,
                    [target = engine::WeakRef<engine::GameObject>(picture),
                     image = engine::WeakRef<engine::Image>(pictureImage)](engine::Sprite sprite) {
                        engine::Image* shown = image.Get();
                        engine::GameObject* object = target.Get();
                        if (shown == nullptr || object == nullptr) return;
                        shown->SetSprite(std::move(sprite));
                        object->SetActive(true);
                    });
    }

    // Centred at y 800 and 150 high, the button starts at 725, just above the picture, which ends
    // at 1440 / 2 = 720.
    auto& close = root.CreateChild("btnClose", {150, 150}, {430, 800});
    close.AddComponent<engine::Image>().SetColor(engine::Color::FromRgba8(0, 0, 0, 160));
    auto& glyph = close.CreateChild("Glyph", {150, 150}, {0, 0}).AddComponent<engine::Text>();
    glyph.SetText("X");
    glyph.SetFontSize(72);
    glyph.SetFontStyle(engine::FontStyle::Bold);
    glyph.SetAlignment(engine::TextAnchor::MiddleCenter);
    glyph.SetColor(engine::Color::White());
    // The letter lets taps through to the button beneath it.
    glyph.SetRaycastTarget(false);
    window.closeClick_ = close.AddComponent<engine::Button>().OnClick(
        [target = engine::WeakRef<SelfAdInterstitial>(window)] {
            if (SelfAdInterstitial* shown = target.Get()) shown->Close();
        });
    root.SetAsLastSibling();
    return window;
}

// The tap is reported before the link opens and leaves the window up; a tap after the end is
// ignored.
void SelfAdInterstitial::OnAdClick() {
    if (ended_) return;
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->OnAdRecommendEvent("AD_RECOMMEND_INTERSTITIAL", campaign_->id);
    ZQLog::Debug("OnAdClick :" + campaign_->url);
    if (open_) open_(campaign_->url);
}

void SelfAdInterstitial::Close() {
    End();
}

void SelfAdInterstitial::OnDestroy() {
    End();
}

void SelfAdInterstitial::End() {
    if (ended_) return;
    // Set before Destroy, which may lead to OnDestroy and so to End again.
    ended_ = true;
    // Moved to a local because the component may be gone once Destroy has been called; from there
    // on no member is read.
    std::function<void()> action = std::move(onClose_);
    onClose_ = nullptr;
    engine::GameObject& object = GetGameObject();
    if (!object.IsDestroyed()) object.GetScene().Destroy(object);
    // Run last, so the action finds the window already ended.
    if (action) action();
}

}  // namespace ZQ
