/*
 * Builds the loading screen in plain colours, then swaps in pictures as their loads succeed, and
 * moves the progress bar from frame to frame. The builder creates the whole object tree, links the
 * status text and the fill to the view component, and only then starts the loads. After that the
 * view works with two numbers: the progress it was told and the progress it draws. Update moves
 * the second towards the first, and ApplyBar turns it into the width of the fill.
 */
#include "app_shell/builtin/UILaunchLoading.h"

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Velmora::scripts::FrameworkComponents {

namespace {

// With the inset of 10 on each side, the fill area is 800 by 44.
constexpr engine::Vector2 kBarSize{820, 64};
constexpr int kBackgroundBands = 8;
// The fill sits inside the frame's rim.
constexpr float kFillInset = 10;

// The picture arrives later; a pill is stretched only along its straight middle.
void LoadPicture(const Asset::LoadAssetFunction& load, const char* assetName, engine::Image& image,
                 bool slicedPill) {
    GameFramework::LoadAssetCallbacks callbacks;
    // The handler can run after the screen is gone, so it holds a weak reference and checks it
    // before use.
    callbacks.Success = [target = engine::WeakRef<engine::Image>(image), slicedPill](
                            const std::string& name, const GameFramework::Asset& asset, double,
                            const GameFramework::UserData&) {
        engine::Image* shown = target.Get();
        const auto* texture = std::get_if<std::shared_ptr<engine::Texture>>(&asset);
        if (shown == nullptr || texture == nullptr || !*texture) return;
        engine::Sprite sprite = engine::Sprite::FromTexture(name, *texture);
        if (slicedPill) {
            // The rounded ends are taken as half circles, so each cap is half the height. A sprite
            // of 200 by 64 gets caps of 32 and leaves 136 in the middle to stretch.
            const float cap = sprite.Size().y / 2;
            sprite.border = {cap, 0, cap, 0};
            shown->SetType(engine::Image::Type::Sliced);
        }
        shown->SetSprite(std::move(sprite));
        // The image's colour was its placeholder until now; white shows the picture in its own
        // colours.
        shown->SetColor(engine::Color::White());
    };
    // A missing picture leaves its plain colour: the screen still says what is happening.
    callbacks.Failure = [](const std::string&, const std::string&, const GameFramework::UserData&) {
    };
    load(assetName, GameFramework::AssetType::Texture, std::move(callbacks), {});
}

// Band i (from the top) shows the i-th horizontal slice of the picture.
void LoadBands(const Asset::LoadAssetFunction& load, const char* assetName,
               std::vector<engine::WeakRef<engine::Image>> bands) {
    GameFramework::LoadAssetCallbacks callbacks;
    callbacks.Success = [bands = std::move(bands)](const std::string& name,
                                                   const GameFramework::Asset& asset, double,
                                                   const GameFramework::UserData&) {
        const auto* texture = std::get_if<std::shared_ptr<engine::Texture>>(&asset);
        if (texture == nullptr || !*texture) return;
        const engine::Sprite whole = engine::Sprite::FromTexture(name, *texture);
        const int count = static_cast<int>(bands.size());
        for (int i = 0; i < count; ++i) {
            engine::Image* shown = bands[static_cast<std::size_t>(i)].Get();
            if (shown == nullptr) continue;
            engine::Sprite slice = whole;
            // Multiplying before dividing makes each slice end exactly where the next begins, so
            // no row is lost or doubled. A height of 1001 in 8 bands gives 0 to 125 for the first
            // and 875 to 1001 for the last, which takes up the remainder.
            const int top = whole.rect.height * i / count;
            const int bottom = whole.rect.height * (i + 1) / count;
            slice.rect = {whole.rect.x, whole.rect.y + top, whole.rect.width, bottom - top};
            shown->SetSprite(std::move(slice));
            shown->SetColor(engine::Color::White());
        }
    };
    callbacks.Failure = [](const std::string&, const std::string&, const GameFramework::UserData&) {
    };
    load(assetName, GameFramework::AssetType::Texture, std::move(callbacks), {});
}

}  // namespace

GameFramework::ViewTemplate::Builder UILaunchLoading::Builder(Asset::LoadAssetFunction load) {
    // The builder keeps its own copy of load and can run more than once, each run making a
    // separate view with its own picture loads.
    return [load = std::move(load)](engine::GameObject& root) {
        root.Transform().Stretch();

        // The backdrop is drawn in horizontal bands of one picture: each band stays below the
        // size from which the engine draws a quad as triangles, so the software renderer keeps
        // its scaled copy, the sharper of the two for a downscaled picture.
        auto& background = root.CreateChild("Background");
        background.Transform().Stretch();
        std::vector<engine::WeakRef<engine::Image>> bands;
        for (int i = 0; i < kBackgroundBands; ++i) {
            auto& band = background.CreateChild("Band");
            // Anchors count from the bottom while bands count from the top, hence the subtraction.
            // Band 0 spans 0.875 to 1 and band 7 spans 0 to 0.125, matching the slice order in
            // LoadBands.
            const float bottom = 1.0f - static_cast<float>(i + 1) / kBackgroundBands;
            const float top = 1.0f - static_cast<float>(i) / kBackgroundBands;
            band.Transform().SetAnchors({0, bottom}, {1, top});
            band.Transform().SetOffsetMin({0, 0});
            band.Transform().SetOffsetMax({0, 0});
            auto& image = band.AddComponent<engine::Image>();
            image.SetColor(kBackdropColor);
            bands.emplace_back(image);
        }

        auto& logo = root.CreateChild("Logo", {920, 490}, {0, 330});
        auto& logoImage = logo.AddComponent<engine::Image>();
        logoImage.SetColor(engine::Color::Clear());

        // Bar and status near the bottom of the screen.
        auto& bar = root.CreateChild("Progress", kBarSize, {0, -620});
        auto& frameImage = bar.AddComponent<engine::Image>();
        frameImage.SetColor(engine::Color::FromRgba8(20, 22, 48));
        auto& fillArea = bar.CreateChild("FillArea", {}, {});
        fillArea.Transform().Stretch();
        fillArea.Transform().SetOffsetMin({kFillInset, kFillInset});
        fillArea.Transform().SetOffsetMax({-kFillInset, -kFillInset});
        auto& fill = fillArea.CreateChild("Fill");
        // The fill is pinned to the left edge with no width of its own. ApplyBar moves only the
        // right anchor, so at 0.25 the fill covers 200 of the 800 units.
        fill.Transform().SetAnchors({0, 0}, {0, 1});
        fill.Transform().SetPivot({0, 0.5f});
        fill.Transform().SetOffsetMin({0, 0});
        fill.Transform().SetOffsetMax({0, 0});
        auto& fillImage = fill.AddComponent<engine::Image>();
        fillImage.SetColor(engine::Color::FromRgba8(255, 196, 64));

        auto& status = root.CreateChild("Status", {900, 80}, {0, -530});
        auto& text = status.AddComponent<engine::Text>();
        text.SetFontSize(46);
        text.SetAlignment(engine::TextAnchor::MiddleCenter);
        text.SetColor(engine::Color::White());
        text.SetEffect(engine::Text::Effect::Shadow, engine::Color(0, 0, 0, 0.55f), {3, -3});

        auto& view = root.AddComponent<UILaunchLoading>();
        view.status_ = text;
        view.fill_ = fill.Transform();
        text.SetText(view.statusText_);
        view.ApplyBar();

        // The loads start after the placeholder colours are set. A load that answers at once would
        // otherwise have its white painted over.
        LoadBands(load, kBackgroundAsset, std::move(bands));
        LoadPicture(load, kLogoAsset, logoImage, false);
        LoadPicture(load, kFrameAsset, frameImage, true);
        LoadPicture(load, kFillAsset, fillImage, true);
    };
}

void UILaunchLoading::Show() {
    GetGameObject().SetActive(true);
    GetGameObject().SetAsLastSibling();
}

void UILaunchLoading::SetStatusText(std::string text) {
    statusText_ = std::move(text);
    // The text is stored even when no label is linked, so StatusText still returns what was set.
    if (engine::Text* shown = status_.Get()) shown->SetText(statusText_);
}

const std::string& UILaunchLoading::StatusText() const {
    return statusText_;
}

void UILaunchLoading::SetProgress(float progress) {
    // NaN would pass through clamp, and shown_ could never become equal to it. Any non-finite
    // value, infinity included, therefore counts as 0 and sends the bar back to empty.
    target_ = std::isfinite(progress) ? std::clamp(progress, 0.0f, 1.0f) : 0.0f;
    // Start-up may begin a new phase from 0: the bar follows it back at once.
    if (target_ < shown_) {
        shown_ = target_;
        ApplyBar();
    }
}

void UILaunchLoading::SnapProgress() {
    shown_ = target_;
    ApplyBar();
}

void UILaunchLoading::Update(const engine::Time& time) {
    if (shown_ == target_) return;
    // The exponential makes the glide independent of the frame rate. One frame of 0.1 s covers
    // about 0.451 of the remaining way, and so do two frames of 0.05 s at 0.259 each.
    const float step = 1.0f - std::exp(-kGlideRate * static_cast<float>(time.DeltaTime()));
    shown_ += (target_ - shown_) * step;
    // The glide alone only gets ever closer, so the last 0.002 is closed in one go. From then on
    // the early return above skips the work until the target changes.
    if (std::abs(target_ - shown_) < 0.002f) shown_ = target_;
    ApplyBar();
}

void UILaunchLoading::ApplyBar() {
    engine::RectTransform* fill = fill_.Get();
    if (fill == nullptr) return;
    fill->SetAnchorMax({shown_, 1});
    fill->SetOffsetMax({0, 0});
    // An empty bar shows nothing rather than a squashed cap.
    fill->GetGameObject().SetActive(shown_ > 0.0f);
}

}  // namespace Velmora::scripts::FrameworkComponents
