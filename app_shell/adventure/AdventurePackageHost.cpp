/*
 * Works out where the adventure package is downloaded from and how files carried inside the app
 * are found. The platform name is resolved first, so an unsupported platform throws before any
 * parameters are built. That name ends both host addresses, while the built-in lookup does not
 * depend on the platform.
 */
#include "app_shell/adventure/AdventurePackageHost.h"

#include "app_shell/utility/StreamingAssetsHelper2.h"

#include <fmt/format.h>

#include <memory>

namespace Velmora::scripts::FrameworkComponents {

std::string AdventurePackagePlatform(Constant::RuntimePlatform platform) {
    using Constant::RuntimePlatform;
    switch (platform) {
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "IOS";
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::WindowsEditor:
            return "Windows";
        case RuntimePlatform::OSXPlayer:
        case RuntimePlatform::OSXEditor:
        case RuntimePlatform::LinuxPlayer:
        case RuntimePlatform::LinuxEditor:
            return "MacOS";
        default:
            break;
    }
    throw Constant::PlatformNotSupportedError(
        fmt::format("Platform '{0}' is not supported.", Constant::ToString(platform)));
}

GameFramework::HostPlayModeParameters AdventureHostParameters(
    const std::filesystem::path& streamingAssets) {
    namespace AppConstant = Constant::AppConstant;
    const std::string platform = AdventurePackagePlatform(AppConstant::CurrentPlatform());
    GameFramework::HostPlayModeParameters parameters;
    // The name is joined without a separator, so the configured address must already end in a
    // slash.
    parameters.DefaultHostServer = AppConstant::AdventureResourceHostServer() + platform;
    parameters.FallbackHostServer = AppConstant::AdventureResourceHostServerFallback() + platform;
    parameters.BuiltinFolder = streamingAssets / kBuiltinFolderName;
    // With an empty path BuiltinQuery stays unset and BuiltinFolder is only the relative folder
    // name.
    if (!streamingAssets.empty()) {
        auto helper =
            std::make_shared<StreamingAssetsHelper2>([streamingAssets](std::string_view path) {
                // The overload with an error code turns a failed check into false instead of an
                // exception.
                std::error_code code;
                return std::filesystem::is_regular_file(streamingAssets / std::string(path), code);
            });
        // Copies of this query share one helper and the answers it remembers; "a.bin" is asked as
        // "BuiltinPackages/a.bin".
        parameters.BuiltinQuery = [helper](std::string_view fileName) {
            return helper->FileExists(std::string(kBuiltinFolderName) + "/" +
                                      std::string(fileName));
        };
    }
    return parameters;
}

}  // namespace Velmora::scripts::FrameworkComponents
