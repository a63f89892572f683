/*
 * Logs the start and each event in place of sending them; sent_ grows with every SendEvent,
 * whether or not Init or Start was called.
 */
#include "ad_sdk/attribution/IAttributionService.h"

#include "engine/core/Log.h"

namespace ZQ {

void LoggedAttributionService::Init(std::string_view /*devKey*/, std::string_view appId) {
    engine::Log::Info("Attribution - no attribution service on this desktop; app {0}", appId);
}

void LoggedAttributionService::SendEvent(std::string_view eventName,
                                         const AttributionParams& params) {
    ++sent_;
    std::string names;
    // The map is ordered by key, so b=2 and a=1 are logged as "a,b".
    for (const auto& entry : params)
        names += (names.empty() ? "" : ",") + entry.first;
    engine::Log::Debug("Attribution - event {0} ({1}), not sent", eventName, names);
}

}  // namespace ZQ
