#pragma once

#include <string_view>

namespace engine {

// The version the store and the version check know this build by; raised with each release.
inline constexpr std::string_view kAppVersion = "1.0.6";

// What the content server's paths call this platform.
inline constexpr std::string_view kPlatformName = "linux";

}  // namespace engine
