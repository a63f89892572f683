/*
 * Resolves the data folder once from the options, but asks for screen size and network state
 * afresh on each call.
 */
#include "engine/platform/Platform.h"

#include <utility>

namespace engine {

Platform::Platform(PlatformOptions options)
    : headlessScreen_(options.headlessScreen),
      dataFolder_(
          ResolveUserDataFolder(options.gameFolder, options.dataFolder, options.environment)),
      opener_(std::move(options.urlOpener)),
      systemRoot_(std::move(options.systemRoot)) {}

ScreenSize Platform::GetScreenSize() const {
    // Calling an empty std::function throws, so this check lets a cleared source fall through to
    // the headless size.
    if (screenSource_) {
        const ScreenSize size = screenSource_();
        if (size.width > 0 && size.height > 0) return size;
    }
    return headlessScreen_;
}

void Platform::SetScreenSizeSource(std::function<ScreenSize()> source) {
    screenSource_ = std::move(source);
}

NetworkReachability Platform::GetNetworkReachability() const {
    return ReadNetworkReachability(systemRoot_);
}

}  // namespace engine
