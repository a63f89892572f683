/*
 * Plays sounds by file name from a map of clips that fills on demand. The first request for a name
 * resolves and reads the file and stores the result, clip or not; later requests go straight to
 * the device.
 */
#include "app_shell/sound/AudioSourcePool.h"

#include "engine/core/Log.h"

namespace Velmora::scripts::FrameworkComponents {

engine::SoundId AudioSourcePool::PlaySound(std::string_view name) {
    auto found = clips_.find(name);
    if (found == clips_.end()) {
        const std::string asset = std::string(kFolderPrefix) + std::string(name);
        std::shared_ptr<const engine::SoundClip> clip;
        if (const auto path = resources_.ResolveAssetPath(asset)) {
            clip = audio_.LoadSound(*path);
        } else {
            engine::Log::Warning("AudioSourcePool - no sound file for '{0}'.", asset);
        }
        found = clips_.emplace(std::string(name), std::move(clip)).first;
    }
    if (!found->second) return engine::kNoSound;
    return audio_.Play(found->second);
}

bool AudioSourcePool::IsLoaded(std::string_view name) const {
    // Looks only at the map and loads nothing, so a name never played and one that failed both
    // give false.
    auto found = clips_.find(name);
    return found != clips_.end() && found->second != nullptr;
}

}  // namespace Velmora::scripts::FrameworkComponents
