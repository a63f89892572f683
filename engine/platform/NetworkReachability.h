#pragma once

#include <filesystem>

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// How this machine reaches the internet, from its default routes: none, only through mobile
// broadband (a "wwan" device, paid by the byte), or otherwise a local network. The resource
// update asks before it downloads over a carrier network. `root` is "/" but for tests.
NetworkReachability ReadNetworkReachability(const std::filesystem::path& root = "/");

}  // namespace engine
