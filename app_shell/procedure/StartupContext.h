#pragma once

#include "app_shell/analytics/IAnalyticsEventSink.h"
#include "app_shell/procedure/ILaunchView.h"
#include "engine/core/Stopwatch.h"
#include "engine/platform/NetworkReachability.h"
#include "framework/base/ComponentRegistry.h"

#include <chrono>
#include <functional>
#include <string>

namespace GameFramework {
class ResourceUpdateManager;
}

namespace Velmora::scripts::Procedure {

// What the start-up procedures need beyond the entry object's services. Everything is
// borrowed from the application and outlives the procedures.
struct StartupContext {
    // The components GameEntry::Init looks up.
    const GameFramework::ComponentRegistry& Registry;
    ILaunchView& View;
    Analytics::IAnalyticsEventSink& Analytics;
    // Times the version request.
    engine::IStopwatch& Stopwatch;
    // The updatable-resource road; without it that road goes straight to the preload.
    GameFramework::ResourceUpdateManager* Updates = nullptr;
    // The content server, as "http://host:port" (no trailing slash needed).
    std::string ServerAddress;
    // As the version file's name writes it: lower case.
    std::string PlatformName = "linux";
    std::chrono::milliseconds VersionRequestTimeout{15'000};
    // How the machine reaches the internet now; empty reads as a local network.
    std::function<engine::NetworkReachability()> Reachability;
    // Seconds since the app started, for the preload timings.
    std::function<double()> SecondsSinceStart;
};

}  // namespace Velmora::scripts::Procedure
