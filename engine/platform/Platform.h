#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/BuildInfo.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/UserDataFolder.h"

namespace engine {

struct ScreenSize {
    int width = 0;
    int height = 0;

    bool operator==(const ScreenSize&) const = default;
};

struct PlatformOptions {
    // The player's data goes in a folder of this name under the user's data folder.
    std::string gameFolder{};
    // The command line's choice of data folder, used as it is.
    std::optional<std::filesystem::path> dataFolder{};
    // What the screen size reads with no window (headless runs): the game's design size.
    ScreenSize headlessScreen{1080, 1920};
    std::string urlOpener = "xdg-open";
    EnvironmentLookup environment = ReadEnvironment;
    // Where /proc and /sys are read from.
    std::filesystem::path systemRoot = "/";
};

// What the game asks of the machine it runs on. Main thread only.
class Platform {
  public:
    // Throws std::invalid_argument for an unusable game folder name.
    explicit Platform(PlatformOptions options);

    std::string_view AppVersion() const { return kAppVersion; }
    // Lower case, as the content server's paths use it.
    std::string_view PlatformName() const { return kPlatformName; }

    // The window's drawable size when a window has installed its source, else the headless
    // size. A source that answers no area (a window minimised to nothing) also gives the
    // headless size: layout divides by these.
    ScreenSize GetScreenSize() const;
    // The window installs this when it opens and clears it (an empty function) when it goes.
    void SetScreenSizeSource(std::function<ScreenSize()> source);

    // Resolved once, at construction; empty when the user has no home folder at all.
    const std::optional<std::filesystem::path>& UserDataFolder() const { return dataFolder_; }

    UrlOpenResult OpenUrl(std::string_view url, bool allowMailto = false) {
        return opener_.Open(url, allowMailto);
    }
    NetworkReachability GetNetworkReachability() const;

  private:
    ScreenSize headlessScreen_;
    std::function<ScreenSize()> screenSource_;
    std::optional<std::filesystem::path> dataFolder_;
    UrlOpener opener_;
    std::filesystem::path systemRoot_;
};

}  // namespace engine
