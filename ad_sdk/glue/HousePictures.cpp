#include "ad_sdk/glue/HousePictures.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <variant>

namespace Velmora::scripts::FrameworkComponents {

ZQ::HousePictureLoader HousePicturesThrough(Asset::LoadAssetFunction load) {
    return [load = std::move(load)](const std::string& assetName,
                                    std::function<void(engine::Sprite)> receive) {
        if (!load) return;
        GameFramework::LoadAssetCallbacks callbacks;
        callbacks.Success = [receive](const std::string& name, const GameFramework::Asset& asset,
                                      double, const GameFramework::UserData&) {
            const auto* texture = std::get_if<std::shared_ptr<engine::Texture>>(&asset);
            if (texture == nullptr || !*texture || !receive) return;
            receive(engine::Sprite::FromTexture(name, *texture));
        };
        callbacks.Failure = [](const std::string& name, const std::string& error,
                               const GameFramework::UserData&) {
            engine::Log::Warning("AdComponent - house ad picture {0} not loaded: {1}", name, error);
        };
        load(assetName, GameFramework::AssetType::Texture, std::move(callbacks), {});
    };
}

}  // namespace Velmora::scripts::FrameworkComponents
