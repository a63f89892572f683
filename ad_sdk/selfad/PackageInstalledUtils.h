#pragma once

#include <functional>
#include <set>
#include <string>

namespace ZQ {

// Whether a promoted app is already on this device. The desktop has no package list: the
// game's own identifier counts as installed, every other app as not installed unless a hook
// says otherwise. A positive answer is kept for the run.
class PackageInstalledUtils {
  public:
    using Hook = std::function<bool(const std::string& packageName)>;

    static void Init(Hook platform);
    static void SetOwnIdentifier(std::string identifier);
    static const std::string& OwnIdentifier();
    static bool IsInstalled(const std::string& packageName);
    // Forgets the hook, the identifier and the answers (a new run).
    static void Reset();

  private:
    struct State {
        Hook hook;
        std::string own;
        std::set<std::string, std::less<>> installed;
    };
    static State& Current();
};

}  // namespace ZQ
