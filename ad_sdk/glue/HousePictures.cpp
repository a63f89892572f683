#include "ad_sdk/glue/HousePictures.h"

#include "engine/core/Log.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Surface.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <variant>

namespace Velmora::scripts::FrameworkComponents {

namespace {

constexpr std::string_view kFilePrefix = "file://";

// A downloaded picture: small, read and uploaded at once on the main thread.
void LoadLocalFile(engine::IRenderer* renderer, const std::string& url,
                   const std::function<void(engine::Sprite)>& receive) {
    const std::filesystem::path path = url.substr(kFilePrefix.size());
    std::optional<engine::Surface> pixels = engine::Surface::LoadPng(path);
    if (!pixels || renderer == nullptr) {
        engine::Log::Warning("AdComponent - promotion picture {0} not loaded", path.string());
        return;
    }
    try {
        // The texture is made only when someone will take it. An exception from the upload, or
        // from receive itself, ends in the log and not in the caller.
        if (receive)
            receive(engine::Sprite::FromTexture(path.filename().string(),
                                                renderer->CreateTexture(*pixels)));
    } catch (const std::exception& e) {
        engine::Log::Warning("AdComponent - promotion picture {0}: {1}", path.string(), e.what());
    }
}

}  // namespace

ZQ::HousePictureLoader HousePicturesThrough(Asset::LoadAssetFunction load,
                                            engine::IRenderer* renderer) {
    // The returned loader keeps the bare renderer pointer, so the renderer must outlive it.
    return [load = std::move(load), renderer](const std::string& assetName,
                                              std::function<void(engine::Sprite)> receive) {
        if (assetName.starts_with(kFilePrefix)) {
            LoadLocalFile(renderer, assetName, receive);
            return;
        }
        if (!load) return;
        GameFramework::LoadAssetCallbacks callbacks;
        callbacks.Success = [receive](const std::string& name, const GameFramework::Asset& asset,
                                      double, const GameFramework::UserData&) {
            const auto* texture = std::get_if<std::shared_ptr<engine::Texture>>(&asset);
            // The asset is a variant: one that holds another type, or an empty texture pointer, is
            // dropped.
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
