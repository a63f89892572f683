/*
 * Answers whether an app is installed from one shared state: the own identifier, then remembered
 * answers, then the hook.
 */
#include "ad_sdk/selfad/PackageInstalledUtils.h"

#include "ad_sdk/core/ZQLog.h"

namespace ZQ {

PackageInstalledUtils::State& PackageInstalledUtils::Current() {
    static State state;
    return state;
}

void PackageInstalledUtils::Init(Hook platform) {
    // Remembered answers stay, so a new hook can't take back an earlier yes; Reset can.
    Current().hook = std::move(platform);
}

void PackageInstalledUtils::SetOwnIdentifier(std::string identifier) {
    Current().own = std::move(identifier);
}

const std::string& PackageInstalledUtils::OwnIdentifier() {
    return Current().own;
}

bool PackageInstalledUtils::IsInstalled(const std::string& packageName) {
    State& state = Current();
    // The empty check keeps an unset identifier from matching an empty package name.
    bool installed =
        (!state.own.empty() && packageName == state.own) || state.installed.contains(packageName);
    // A no isn't stored, so the hook is asked again next time.
    if (!installed && state.hook && state.hook(packageName)) {
        state.installed.insert(packageName);
        installed = true;
    }
    ZQLog::Debug((installed ? "Is Installed : " : "Not Installed : ") + packageName);
    return installed;
}

void PackageInstalledUtils::Reset() {
    Current() = State{};
}

}  // namespace ZQ
