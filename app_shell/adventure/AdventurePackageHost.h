#pragma once

#include "app_shell/constant/AppConstant.h"
#include "framework/package/ResourcePackage.h"

#include <string>

namespace Velmora::scripts::FrameworkComponents {

// The platform folder of the adventure package on the content server: "Android", "IOS",
// "Windows" or "MacOS". The server keeps no Linux folder; a Linux build takes the macOS one,
// the nearest desktop build (same pictures and level files, POSIX paths).
std::string AdventurePackagePlatform(Constant::RuntimePlatform platform);

// The package's name for the folder of files the app carries itself.
inline constexpr const char* kBuiltinFolderName = "BuiltinPackages";

// Default and fallback host: "<content server>/xv/adventure/<platform folder>"; files the app
// carries are looked for as "<kBuiltinFolderName>/<file name>" under `streamingAssets` (each
// path asked once per run).
GameFramework::HostPlayModeParameters AdventureHostParameters(
    const std::filesystem::path& streamingAssets);

}  // namespace Velmora::scripts::FrameworkComponents
