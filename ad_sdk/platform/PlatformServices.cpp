/*
 * Decides whether the local services can run, from the settings' switch and the presence of the
 * player's folder.
 */
#include "ad_sdk/platform/PlatformServices.h"

#include <system_error>

namespace ZQ {

DependencyStatus CheckPlatformDependencies(const std::filesystem::path& playerFolder,
                                           bool servicesInstalled) {
    if (!servicesInstalled) return DependencyStatus::UnavailableOther;
    std::error_code ec;
    // The error-code overload makes a failed lookup count as no folder instead of throwing.
    if (!playerFolder.empty() && std::filesystem::is_directory(playerFolder, ec))
        return DependencyStatus::Available;
    return DependencyStatus::UnavailableOther;
}

std::string_view ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

}  // namespace ZQ
