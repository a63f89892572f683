/*
 * Builds a backdrop for a scene: a canvas filled with the launch colour, and over it a stretched
 * child image for the picture. The launch background is then requested, and the child stays
 * disabled until its texture arrives, so the colour shows meanwhile. The caller gets the child
 * image back and may give it a sprite first; the late launch picture then leaves it alone.
 */
#include "app_shell/theme/ThemeBackdrop.h"

#include "app_shell/builtin/UILaunchLoading.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Image.h"

#include <limits>
#include <memory>
#include <variant>

namespace Velmora::scripts::FrameworkComponents {

engine::Image& CreateThemeBackdrop(engine::Scene& scene, const Asset::LoadAssetFunction& load) {
    engine::GameObject& root = scene.CreateObject("Theme Background Root");
    // The lowest int there is, so no other canvas can be given an order below this one.
    root.AddComponent<engine::Canvas>().SetSortingOrder(std::numeric_limits<int>::min());
    root.AddComponent<engine::CanvasScaler>().SetScaleMode(engine::CanvasScaler::ScaleMode::Cover);

    auto& fill = root.AddComponent<engine::Image>();
    fill.SetColor(UILaunchLoading::kBackdropColor);
    // Neither image takes raycasts, so the backdrop does not catch touches meant for something
    // else.
    fill.SetRaycastTarget(false);

    engine::GameObject& pictureObject = root.CreateChild("imgBg");
    pictureObject.Transform().Stretch();
    auto& picture = pictureObject.AddComponent<engine::Image>();
    picture.SetRaycastTarget(false);
    picture.SetEnabled(false);  // until it has a picture: bare, it is a white rectangle

    GameFramework::LoadAssetCallbacks callbacks;
    // Held weakly because the scene may destroy the image before the load ends; Get then gives
    // null and the answer is dropped.
    callbacks.Success = [target = engine::WeakRef<engine::Image>(picture)](
                            const std::string& name, const GameFramework::Asset& asset, double,
                            const GameFramework::UserData&) {
        engine::Image* shown = target.Get();
        const auto* texture = std::get_if<std::shared_ptr<engine::Texture>>(&asset);
        // The theme's own background may have come first; it stays.
        if (shown == nullptr || shown->GetSprite() || texture == nullptr || !*texture) return;
        shown->SetSprite(engine::Sprite::FromTexture(name, *texture));
        shown->SetEnabled(true);
    };
    // Without the picture the backdrop colour shows.
    callbacks.Failure = [](const std::string&, const std::string&, const GameFramework::UserData&) {
    };
    // Requested only once the image is fully set up, so even an answer within this call would find
    // it ready.
    load(UILaunchLoading::kBackgroundAsset, GameFramework::AssetType::Texture, std::move(callbacks),
         {});
    return picture;
}

}  // namespace Velmora::scripts::FrameworkComponents
