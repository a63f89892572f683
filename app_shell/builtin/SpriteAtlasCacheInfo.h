#pragma once

#include "app_shell/builtin/AssetLoader.h"
#include "engine/render/SpriteAtlas.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zq_game_library::ZQ::SpriteAtlas {

// One atlas of the cache: loaded once, then handed to every request.
class SpriteAtlasCacheInfo : public std::enable_shared_from_this<SpriteAtlasCacheInfo> {
  public:
    enum class AtlasLoadStatus { Loading = 0, Loaded = 1, Failed = 2 };
    // Gets the atlas, or null when it could not be loaded.
    using AtlasCallback = std::function<void(const std::shared_ptr<engine::SpriteAtlas>& atlas)>;

    SpriteAtlasCacheInfo(std::string atlasName, std::string assetPath)
        : atlasName_(std::move(atlasName)), assetPath_(std::move(assetPath)) {}

    const std::string& AtlasName() const { return atlasName_; }
    const std::string& AssetPath() const { return assetPath_; }
    const std::shared_ptr<engine::SpriteAtlas>& Atlas() const { return atlas_; }
    AtlasLoadStatus Status() const { return status_; }
    float LoadProgress() const { return loadProgress_; }
    std::size_t WaitingCount() const { return callbacks_.size(); }

    // Waits for the end of the load; an empty callback is ignored.
    void AddCallback(AtlasCallback callback);
    // Ends the load: Loaded with an atlas, Failed with null; then every waiting callback, in the
    // order added. A callback may ask the cache again (it is answered at once) or throw (logged,
    // the others still run).
    void SetAtlas(std::shared_ptr<engine::SpriteAtlas> atlas);
    // Asks the resource service for AssetPath as a sprite atlas. The record stays alive until
    // the answer, even when the cache forgets it first, so no waiting callback is lost.
    void Load(const Velmora::scripts::Asset::LoadAssetFunction& load);

  private:
    std::string atlasName_;
    std::string assetPath_;
    std::shared_ptr<engine::SpriteAtlas> atlas_;
    AtlasLoadStatus status_ = AtlasLoadStatus::Loading;
    float loadProgress_ = 0;
    std::vector<AtlasCallback> callbacks_;
};

using AtlasLoadStatus = SpriteAtlasCacheInfo::AtlasLoadStatus;

}  // namespace zq_game_library::ZQ::SpriteAtlas
