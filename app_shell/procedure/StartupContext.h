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
namespace zq_game_library::ZQ::SpriteAtlas {
class SpriteAtlasCacheLoader;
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
    std::chrono::milliseconds VersionRequestTimeout{15'000};
    // How the machine reaches the internet now; empty reads as a local network.
    std::function<engine::NetworkReachability()> Reachability;
    // Seconds since the app started, for the preload timings.
    std::function<double()> SecondsSinceStart;
    // The shared atlas cache the preload warms the main atlas in; without it that step is
    // skipped.
    zq_game_library::ZQ::SpriteAtlas::SpriteAtlasCacheLoader* Atlases = nullptr;
    // Whether the views the item pools are made of exist in this build (the screens register
    // them); empty reads as yes. Without them the pools' step is skipped.
    std::function<bool()> ItemPoolViewsAvailable;
};

}  // namespace Velmora::scripts::Procedure
