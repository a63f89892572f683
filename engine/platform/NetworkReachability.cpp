/*
 * Classifies the connection by reading the kernel's route tables for default-route interfaces,
 * then each interface's uevent file for its device type. Nothing is cached, and a file that cannot
 * be opened simply yields no lines.
 */
#include "engine/platform/NetworkReachability.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace engine {

namespace {

// The name becomes one path component under sys/class/net, so a slash or a dot name would lead to
// another folder.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// Interfaces that carry a default route: IPv4 ("00000000" destination, route up) and IPv6
// (all-zero destination with prefix length 0), skipping loopback.
std::vector<std::string> DefaultRouteInterfaces(const std::filesystem::path& root) {
    std::vector<std::string> interfaces;
    std::ifstream ipv4(root / "proc/net/route");
    std::string line;
    std::getline(ipv4, line);  // header
    while (std::getline(ipv4, line)) {
        std::istringstream fields(line);
        std::string name, destination, gateway;
        unsigned flags = 0;
        // Flags are parsed as hex and bit 0 means up: 0003 passes, 0002 does not.
        if (fields >> name >> destination >> gateway >> std::hex >> flags &&
            destination == "00000000" && (flags & 0x1) != 0)
            interfaces.push_back(name);
    }
    std::ifstream ipv6(root / "proc/net/ipv6_route");
    while (std::getline(ipv6, line)) {
        std::istringstream fields(line);
        std::string destination, prefix, source, sourcePrefix, next, metric, refs, use, flags, name;
        // The name is the tenth and last field, so a shorter line fails extraction and is skipped.
        if (fields >> destination >> prefix >> source >> sourcePrefix >> next >> metric >> refs >>
                use >> flags >> name &&
            destination == std::string(32, '0') && prefix == "00" && name != "lo")
            interfaces.push_back(name);
    }
    return interfaces;
}

bool IsMobileBroadband(const std::filesystem::path& root, const std::string& name) {
    std::ifstream uevent(root / "sys/class/net" / name / "uevent");
    std::string line;
    while (std::getline(uevent, line)) {
        if (line == "DEVTYPE=wwan") return true;
    }
    return false;
}

}  // namespace

// The first interface that is not mobile broadband settles the answer, so eth0 beside wwan0 gives
// the local network in either order. An interface whose uevent file is missing counts as local
// too.
NetworkReachability ReadNetworkReachability(const std::filesystem::path& root) {
    bool carrier = false;
    for (const std::string& name : DefaultRouteInterfaces(root)) {
        if (!IsPlainName(name)) continue;
        if (!IsMobileBroadband(root, name)) return NetworkReachability::ViaLocalAreaNetwork;
        carrier = true;
    }
    return carrier ? NetworkReachability::ViaCarrierDataNetwork : NetworkReachability::NotReachable;
}

}  // namespace engine
