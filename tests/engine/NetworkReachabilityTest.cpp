/*
 * Checks how the kind of network connection is derived from Linux's route tables and device
 * descriptions. For each case a small copy of the proc and sys trees is written under a temporary
 * root, which is then passed to the reader in place of the real one. Default routes name the
 * devices, and a device's uevent text tells a mobile one from others.
 */
#include "engine/platform/NetworkReachability.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/io/AtomicFile.h"
#include "support/ScopedTempDir.h"

using engine::NetworkReachability;

namespace {

// The IPv4 table opens with this heading line; the IPv6 table has none.
constexpr char kRouteHeader[] =
    "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\tMTU\tWindow\tIRTT\n";

// An all-zero destination makes the route a default one. Flags are hexadecimal bits, the lowest
// meaning that the route is up: "0003" is usable, "0002" is not.
std::string Route(const std::string& iface, const std::string& destination, const char* flags) {
    return iface + "\t" + destination + "\t0102A8C0\t" + flags + "\t0\t0\t100\t00000000\t0\t0\t0\n";
}

// A zero destination with prefix length 00 is the IPv6 default route; the device name comes last
// on the line, not first.
std::string Ipv6Default(const std::string& iface) {
    return std::string(32, '0') + " 00 " + std::string(32, '0') + " 00 " +
           "fe800000000000000000000000000001 00000400 00000001 00000000 00000003 " + iface + "\n";
}

}  // namespace

TEST(NetworkReachability, FollowsTheDefaultRoutesDevices) {
    struct Case {
        const char* name;
        std::string ipv4;
        std::string ipv6;
        std::map<std::string, std::string> devtypes;
        NetworkReachability expected;
    };
    const Case cases[] = {
        {"wired",
         Route("eth0", "00000000", "0003"),
         "",
         {{"eth0", ""}},
         NetworkReachability::ViaLocalAreaNetwork},
        {"mobile only",
         Route("wwan0", "00000000", "0003"),
         "",
         {{"wwan0", "DEVTYPE=wwan\n"}},
         NetworkReachability::ViaCarrierDataNetwork},
        {"wifi beside mobile",
         Route("wwan0", "00000000", "0003") + Route("wlan0", "00000000", "0003"),
         "",
         {{"wwan0", "DEVTYPE=wwan\n"}, {"wlan0", "DEVTYPE=wlan\n"}},
         NetworkReachability::ViaLocalAreaNetwork},
        {"local routes only",
         Route("eth0", "0002A8C0", "0001"),
         "",
         {{"eth0", ""}},
         NetworkReachability::NotReachable},
        {"default route down",
         Route("eth0", "00000000", "0002"),
         "",
         {{"eth0", ""}},
         NetworkReachability::NotReachable},
        {"ipv6 over mobile",
         "",
         Ipv6Default("wwan1"),
         {{"wwan1", "INTERFACE=wwan1\nDEVTYPE=wwan\n"}},
         NetworkReachability::ViaCarrierDataNetwork},
        {"no route files", "", "", {}, NetworkReachability::NotReachable},
    };
    for (const Case& c : cases) {
        // The index comes from the element's address, so the loop variable has to stay a
        // reference.
        testsupport::ScopedTempDir root(std::string("reach-") + std::to_string(&c - cases));
        // An empty string means that the file is not created at all, which also tests a missing
        // table.
        if (!c.ipv4.empty()) {
            ASSERT_TRUE(
                engine::WriteFileAtomically(root.Path() / "proc/net/route", kRouteHeader + c.ipv4));
        }
        if (!c.ipv6.empty()) {
            ASSERT_TRUE(engine::WriteFileAtomically(root.Path() / "proc/net/ipv6_route", c.ipv6));
        }
        for (const auto& [iface, uevent] : c.devtypes)
            ASSERT_TRUE(
                engine::WriteFileAtomically(root.Path() / "sys/class/net" / iface / "uevent",
                                            "INTERFACE=" + iface + "\n" + uevent));
        EXPECT_EQ(engine::ReadNetworkReachability(root.Path()), c.expected) << c.name;
    }
}
