/*
 * Takes one atlas from request to answer. Load gives the resource function a set of handlers, and
 * both the success and the failure handler end in SetAtlas, which fixes the status and then
 * empties the waiting list. Since the status is written before the first callback runs, a callback
 * that looks at this record sees its final state.
 */
#include "app_shell/builtin/SpriteAtlasCacheInfo.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>

namespace zq_game_library::ZQ::SpriteAtlas {

void SpriteAtlasCacheInfo::AddCallback(AtlasCallback callback) {
    if (callback) callbacks_.push_back(std::move(callback));
}

void SpriteAtlasCacheInfo::SetAtlas(std::shared_ptr<engine::SpriteAtlas> atlas) {
    atlas_ = std::move(atlas);
    status_ = atlas_ ? AtlasLoadStatus::Loaded : AtlasLoadStatus::Failed;
    // Taken out first: a callback that asks for another atlas, or adds to this list, must not
    // change the list being walked.
    std::vector<AtlasCallback> waiting = std::move(callbacks_);
    // A moved-from vector may hold anything, so it is emptied explicitly before callbacks can add
    // to it.
    callbacks_.clear();
    // A callback may drop the last other owner of this record, while the loop still reads atlas_
    // and atlasName_. It needs a record owned by a shared_ptr.
    const auto keepAlive = shared_from_this();
    for (const AtlasCallback& callback : waiting) {
        try {
            callback(atlas_);
        } catch (const std::exception& e) {
            engine::Log::Error("SpriteAtlasCacheInfo - callback of '{0}' failed: {1}", atlasName_,
                               e.what());
        }
    }
}

void SpriteAtlasCacheInfo::Load(const Velmora::scripts::Asset::LoadAssetFunction& load) {
    GameFramework::LoadAssetCallbacks callbacks;
    auto self = shared_from_this();
    callbacks.Update = [self](const std::string&, float progress, const GameFramework::UserData&) {
        self->loadProgress_ = std::clamp(progress, 0.0f, 1.0f);
    };
    callbacks.Success = [self](const std::string&, const GameFramework::Asset& asset, double,
                               const GameFramework::UserData&) {
        self->loadProgress_ = 1;
        // An asset of another type gives null here and ends the load as Failed.
        const auto* atlas = std::get_if<std::shared_ptr<engine::SpriteAtlas>>(&asset);
        self->SetAtlas(atlas ? *atlas : nullptr);
    };
    callbacks.Failure = [self](const std::string&, const std::string& error,
                               const GameFramework::UserData&) {
        engine::Log::Error("SpriteAtlasCacheInfo - '{0}' failed to load: {1}", self->atlasName_,
                           error);
        self->SetAtlas(nullptr);
    };
    load(assetPath_, GameFramework::AssetType::SpriteAtlas, std::move(callbacks), {});
}

}  // namespace zq_game_library::ZQ::SpriteAtlas
