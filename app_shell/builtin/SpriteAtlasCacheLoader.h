#pragma once

#include "app_shell/builtin/SpriteAtlasCacheInfo.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace zq_game_library::ZQ::SpriteAtlas {

// Each sprite atlas is loaded once for the whole run, however many sprites ask for it while it
// loads; later requests are answered from memory, a failure included. Main thread only.
class SpriteAtlasCacheLoader {
  public:
    // The asset path of an atlas name, or none when the name has no atlas.
    using GetSpriteAtlasAssetPathDelegate =
        std::function<std::optional<std::string>(const std::string& atlasName)>;

    SpriteAtlasCacheLoader(GetSpriteAtlasAssetPathDelegate getSpriteAtlasAssetPath,
                           Velmora::scripts::Asset::LoadAssetFunction load)
        : getSpriteAtlasAssetPath_(std::move(getSpriteAtlasAssetPath)), load_(std::move(load)) {}

    // The atlas's record, or null when the name has no path (nothing is cached then). The
    // callback, when not empty, is called exactly once: inside this call when the atlas is
    // already loaded or failed or has no path, else when its load ends.
    std::shared_ptr<SpriteAtlasCacheInfo> Load(const std::string& atlasName,
                                               SpriteAtlasCacheInfo::AtlasCallback callback);
    // Forgets every record; loaded atlases stay alive with their users.
    void ClearAllCache() { cacheInfos_.clear(); }
    std::shared_ptr<SpriteAtlasCacheInfo> Find(const std::string& atlasName) const;

  private:
    GetSpriteAtlasAssetPathDelegate getSpriteAtlasAssetPath_;
    Velmora::scripts::Asset::LoadAssetFunction load_;
    std::map<std::string, std::shared_ptr<SpriteAtlasCacheInfo>, std::less<>> cacheInfos_;
};

}  // namespace zq_game_library::ZQ::SpriteAtlas
