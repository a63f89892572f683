/*
 * Holds the content server address and derives the resource and version addresses from it, next to
 * the platform names and a few values read from remote configuration. The server address is the
 * one piece of state that changes here. Every derived address is put together anew on each call,
 * so an accepted change shows in the next one. Nothing here locks that state.
 */
#include "app_shell/constant/AppConstant.h"

#include "ad_sdk/config/AdConfig.h"
#include "engine/core/Log.h"
#include "game_rules/game/AdventureUnlockGameTimes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Velmora::scripts::Constant {

std::string_view ToString(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::OSXEditor:
            return "OSXEditor";
        case RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
        case RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case RuntimePlatform::WindowsEditor:
            return "WindowsEditor";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::LinuxEditor:
            return "LinuxEditor";
        case RuntimePlatform::WebGLPlayer:
            return "WebGLPlayer";
    }
    // Reached only by a number cast to the enum that matches no enumerator.
    return "Unknown";
}

}  // namespace Velmora::scripts::Constant

namespace Velmora::scripts::Constant::AppConstant {

namespace {

std::string& ServerAddress() {
    // Created on first use, so the default is in place even for a call made during static
    // initialisation.
    static std::string address{DefaultContentServerAddress};
    return address;
}

[[noreturn]] void ThrowNotSupported(std::string_view platformName) {
    throw PlatformNotSupportedError(fmt::format("Platform '{0}' is not supported.", platformName));
}

}  // namespace

bool SetContentServerAddress(std::string_view address) {
    while (!address.empty() && address.back() == '/')
        address.remove_suffix(1);
    // IsWebLink accepts a query or fragment, but paths are appended to this address and would end
    // up inside it.
    if (!IsWebLink(address) || address.find_first_of("?#") != std::string_view::npos) {
        engine::Log::Error("AppConstant - '{0}' is not a content server address (http(s)://host).",
                           address);
        return false;
    }
    ServerAddress() = std::string(address);
    return true;
}

const std::string& ContentServerAddress() {
    // The reference stays valid, but its text changes with the next accepted address; copy it to
    // keep the old one.
    return ServerAddress();
}

std::string ResourceBaseUrl() {
    return ContentServerAddress() + "/xv";
}

std::string AdventureResourceHostServer() {
    return ResourceBaseUrl() + "/adventure/";
}

std::string AdventureResourceHostServerFallback() {
    return AdventureResourceHostServer();
}

std::string GetCheckVersionUrl() {
    std::string platform = GetPlatformString();
    std::transform(platform.begin(), platform.end(), platform.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The inner format puts the platform into the file name, as in "/app/version_linux.json"; the
    // outer one sets the base address and game version before it.
    return fmt::format("{0}/v{1}{2}", ResourceBaseUrl(), InternalGameVersion,
                       fmt::format(fmt::runtime(CheckVersionUri), platform));
}

// Fixed when the program is compiled. Each value it can return has a name in GetPlatformString, so
// the overload without arguments does not throw.
RuntimePlatform CurrentPlatform() {
#if defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#elif defined(__ANDROID__)
    return RuntimePlatform::Android;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

std::string GetPlatformString() {
    return GetPlatformString(CurrentPlatform());
}

std::string GetPlatformString(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::OSXEditor:
        case RuntimePlatform::OSXPlayer:
            return "MacOS";
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::WindowsEditor:
            return "Windows";
        case RuntimePlatform::IPhonePlayer:
            return "IOS";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::LinuxPlayer:
        case RuntimePlatform::LinuxEditor:
            return "Linux";
        case RuntimePlatform::WebGLPlayer:
            // Leaves the switch for the throw below, as does a number outside the enum.
            break;
    }
    ThrowNotSupported(ToString(platform));
}

// This numbering is not that of RuntimePlatform: 0 is Windows here but OSXEditor there. Casting
// the enum to int would pick the wrong name.
std::string GetPlatformString(int platform) {
    switch (platform) {
        case 0:
            return "Windows";
        case 1:
            return "MacOS";
        case 2:
            return "IOS";
        case 3:
            return "Android";
        case 4:
            return "Linux";
        default:
            break;
    }
    ThrowNotSupported(ToString(CurrentPlatform()));
}

std::string GetFrameworkVersionString(std::string_view version) {
    const auto first = version.find('.');
    if (first == std::string_view::npos) return fmt::format("v{0}", version);
    const auto second = version.find('.', first + 1);
    // For "1.0.6" the second dot is at 3, so "1.0" is kept. With a single dot, second is npos and
    // substr keeps the whole version.
    return fmt::format("v{0}", version.substr(0, second));
}

std::optional<AboutInfo> GetAboutInfo() {
    return ParseAboutInfo(ZQ::AdConfig::StringValue("about_info", ""));
}

std::int32_t GetAdventureUnlockGameTimes() {
    // One rule for the shell and the running game.
    return GameLogic::GetAdventureUnlockGameTimes(
        ZQ::AdConfig::DoubleValue(GameLogic::AdventureUnlockGameTimesKey, 0));
}

}  // namespace Velmora::scripts::Constant::AppConstant
