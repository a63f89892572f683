#pragma once

#include <filesystem>
#include <string_view>

namespace ZQ {

// Stand-in for the platform's check that its analytics and configuration services can be used.
// Here both services are local stand-ins that keep their files in the player's folder, so they
// are available when that folder is there to hold them and the SDK settings do not say they are
// missing (the settings' switch lets a build try the start-up without them).
enum class DependencyStatus { Available, UnavailableOther };

DependencyStatus CheckPlatformDependencies(const std::filesystem::path& playerFolder,
                                           bool servicesInstalled = true);

std::string_view ToString(DependencyStatus status);

}  // namespace ZQ
