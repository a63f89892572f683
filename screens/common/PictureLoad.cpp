/*
 * Requests a texture by asset name and passes it on as a sprite from the success callback. The
 * callback owns its copies of the function and the weak flag, so the caller's frame may be gone by
 * then.
 */
#include "screens/common/PictureLoad.h"

#include "app_shell/entry/GameEntry.h"
#include "framework/resource/ResourceManager.h"

#include <utility>
#include <variant>

namespace Velmora::scripts::UI {

void LoadPicture(std::string assetName, std::weak_ptr<bool> alive,
                 std::function<void(engine::Sprite)> shown) {
    GameFramework::ResourceManager* resources = GameEntry::Resource;
    if (resources == nullptr || !shown) return;
    GameFramework::LoadAssetCallbacks callbacks;
    callbacks.Success = [alive = std::move(alive), shown = std::move(shown)](
                            const std::string& name, const GameFramework::Asset& asset, double,
                            const GameFramework::UserData&) {
        // An expired flag and one set to false both mean the view is gone. The lock keeps the flag
        // itself alive while `shown` runs.
        const auto live = alive.lock();
        // get_if gives null when the asset holds another type, so only a real texture passes.
        const auto* texture = std::get_if<std::shared_ptr<engine::Texture>>(&asset);
        if (!live || !*live || texture == nullptr || !*texture) return;
        shown(engine::Sprite::FromTexture(name, *texture));
    };
    callbacks.Failure = [](const std::string&, const std::string&, const GameFramework::UserData&) {
    };
    resources->LoadAsset(std::move(assetName), GameFramework::AssetType::Texture,
                         std::move(callbacks));
}

}  // namespace Velmora::scripts::UI
