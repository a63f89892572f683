#pragma once

#include "app_shell/constant/AboutInfo.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Velmora::scripts::Constant {

// The platforms a build can run on, as the content server's paths and the version check
// distinguish them.
enum class RuntimePlatform {
    OSXEditor,
    OSXPlayer,
    WindowsPlayer,
    WindowsEditor,
    IPhonePlayer,
    Android,
    LinuxPlayer,
    LinuxEditor,
    WebGLPlayer,
};

std::string_view ToString(RuntimePlatform platform);

// A platform the content server has no packages for.
class PlatformNotSupportedError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

}  // namespace Velmora::scripts::Constant

// The application's fixed values.
namespace Velmora::scripts::Constant::AppConstant {

inline constexpr std::string_view InternalGameVersion = "1.0.6";
inline constexpr std::string_view CheckVersionUri = "/app/version_{0}.json";
// Music starts muted on a fresh install.
inline constexpr bool BackgroundMusicOnDefault = false;
// The local content server the run script starts.
inline constexpr std::string_view DefaultContentServerAddress = "http://127.0.0.1:8765";

// The content server every address below starts with: "http(s)://host[:port][/path]", kept
// without a trailing slash. Anything else (another scheme, no host, white space, a query) is
// refused: false, and the address stays as it was.
bool SetContentServerAddress(std::string_view address);
const std::string& ContentServerAddress();

// "<server>/xv".
std::string ResourceBaseUrl();
// "<server>/xv/adventure/"; the fallback is the same server.
std::string AdventureResourceHostServer();
std::string AdventureResourceHostServerFallback();
// "<server>/xv/v1.0.6/app/version_<platform in lower case>.json".
std::string GetCheckVersionUrl();

// The platform this build runs on.
RuntimePlatform CurrentPlatform();
// GetPlatformString(CurrentPlatform()).
std::string GetPlatformString();
// "MacOS", "Windows", "IOS", "Android", and "Linux" for this desktop build; any other
// platform throws PlatformNotSupportedError "Platform '{0}' is not supported.".
std::string GetPlatformString(RuntimePlatform platform);
// 0 "Windows", 1 "MacOS", 2 "IOS", 3 "Android", 4 "Linux"; any other number throws the same
// error, naming the current platform.
std::string GetPlatformString(int platform);

// "v" and the first two dot-separated parts of the version: "1.0.6" gives "v1.0".
std::string GetFrameworkVersionString(std::string_view version);

// The remote "about_info" record; none when it is empty or does not read.
std::optional<AboutInfo> GetAboutInfo();

// How many Classic games open Adventure: the remote number "adventure_unlock_game_times"
// truncated toward zero (at most the largest int); 1 when it is absent, not above 0 or not a
// number.
std::int32_t GetAdventureUnlockGameTimes();

}  // namespace Velmora::scripts::Constant::AppConstant
