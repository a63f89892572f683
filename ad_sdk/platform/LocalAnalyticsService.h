#pragma once

#include "ad_sdk/platform/JsonLinesFile.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ZQ {

// The stand-in of one outside analytics service: what the service would have received is
// written, one record a line, to its own file in the player's folder.
//
//   {"ts":"2026-12-29T19:30:00.125Z","svc":"progress","kind":"design",
//    "name":"ClassicGameEnd:highest:120:31.5:false","params":{"value":1}}
//
// "kind" is what the service was asked to do: "event", "design", "progression", "ad",
// "recommend", "business", "dimension", "session" or "user_set"; "params" keeps the order the
// caller gave. Nothing leaves the machine. A build with a real network service would send from
// here, and only once the player's stored consent says yes (AdLogicManager::ConsentGiven).
class LocalAnalyticsService {
  public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // `service` is the record's "svc" value ("progress", "app", "tracking").
    LocalAnalyticsService(std::string service, std::filesystem::path file, Clock clock = {},
                          std::uintmax_t maxBytes = JsonLinesFile::kDefaultMaxBytes);

    const std::string& Service() const { return service_; }
    const std::filesystem::path& File() const { return file_.File(); }

    void Record(std::string_view kind, std::string_view name,
                const nlohmann::ordered_json& params = nlohmann::ordered_json::object());

  private:
    std::string service_;
    JsonLinesFile file_;
    Clock clock_;
};

// The three services of this build, shared by the backends that write to them (the event-tracking
// service also takes user properties from the game). Made by SDK start-up in the player's folder.
struct LocalAnalyticsServices {
    static constexpr std::string_view kProgressFileName = "analytics_progress.jsonl";
    static constexpr std::string_view kAppFileName = "analytics_app.jsonl";
    static constexpr std::string_view kTrackingFileName = "analytics_tracking.jsonl";

    static LocalAnalyticsServices InFolder(const std::filesystem::path& folder,
                                           const LocalAnalyticsService::Clock& clock = {});

    std::shared_ptr<LocalAnalyticsService> Progress;
    std::shared_ptr<LocalAnalyticsService> App;
    std::shared_ptr<LocalAnalyticsService> Tracking;
};

}  // namespace ZQ
