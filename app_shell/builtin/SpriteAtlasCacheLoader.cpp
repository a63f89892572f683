/*
 * Answers atlas requests from a map of records keyed by atlas name. A finished record answers at
 * once, a loading one queues the callback, and an unknown name gets a new record that starts its
 * own load.
 */
#include "app_shell/builtin/SpriteAtlasCacheLoader.h"

namespace zq_game_library::ZQ::SpriteAtlas {

std::shared_ptr<SpriteAtlasCacheInfo> SpriteAtlasCacheLoader::Load(
    const std::string& atlasName, SpriteAtlasCacheInfo::AtlasCallback callback) {
    if (auto cached = Find(atlasName)) {
        switch (cached->Status()) {
            case AtlasLoadStatus::Loaded:
            case AtlasLoadStatus::Failed:
                if (callback) callback(cached->Atlas());
                break;
            case AtlasLoadStatus::Loading:
                cached->AddCallback(std::move(callback));
                break;
        }
        return cached;
    }
    std::optional<std::string> path =
        getSpriteAtlasAssetPath_ ? getSpriteAtlasAssetPath_(atlasName) : std::nullopt;
    if (!path || path->empty()) {
        if (callback) callback(nullptr);
        return nullptr;
    }
    auto info = std::make_shared<SpriteAtlasCacheInfo>(atlasName, std::move(*path));
    info->AddCallback(std::move(callback));
    // Callback and record are both in place before the load starts. If load_ answers at once, the
    // callback is still reached, and a nested request for the same name finds this record instead
    // of loading again.
    cacheInfos_.insert_or_assign(atlasName, info);
    info->Load(load_);
    return info;
}

std::shared_ptr<SpriteAtlasCacheInfo> SpriteAtlasCacheLoader::Find(
    const std::string& atlasName) const {
    auto found = cacheInfos_.find(atlasName);
    return found == cacheInfos_.end() ? nullptr : found->second;
}

}  // namespace zq_game_library::ZQ::SpriteAtlas
