/*
 * Turns each analytics call into one JSON object and hands it to a JsonLinesFile as a single line.
 * The time comes from an injectable clock, which lets a caller fix the timestamps. InFolder builds
 * the three services over separate files in one folder, all with the same clock.
 */
#include "ad_sdk/platform/LocalAnalyticsService.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace ZQ {

namespace {

std::string Timestamp(std::chrono::system_clock::time_point when) {
    const auto ms = std::chrono::time_point_cast<std::chrono::milliseconds>(when);
    // Splitting off whole seconds leaves the milliseconds as a remainder, padded to three digits:
    // 42 ms prints as .042.
    const auto seconds = std::chrono::time_point_cast<std::chrono::seconds>(ms);
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03d}Z", seconds,
                       static_cast<int>((ms - seconds).count()));
}

}  // namespace

LocalAnalyticsService::LocalAnalyticsService(std::string service, std::filesystem::path file,
                                             Clock clock, std::uintmax_t maxBytes)
    : service_(std::move(service)), file_(std::move(file), maxBytes), clock_(std::move(clock)) {
    // Calling an empty std::function throws, so a missing clock becomes the system clock.
    if (!clock_) clock_ = [] { return std::chrono::system_clock::now(); };
}

// The dump is compact and escapes newlines inside strings, so the text meets Append's rule of no
// newline in a record. Append's result is dropped, so callers don't learn of a failed write.
void LocalAnalyticsService::Record(std::string_view kind, std::string_view name,
                                   const nlohmann::ordered_json& params) {
    nlohmann::ordered_json record;
    record["ts"] = Timestamp(clock_());
    record["svc"] = service_;
    record["kind"] = kind;
    record["name"] = name;
    record["params"] = params.is_null() ? nlohmann::ordered_json::object() : params;
    // Names and values come from the game; text that is not UTF-8 is replaced, never thrown.
    file_.Append(record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

LocalAnalyticsServices LocalAnalyticsServices::InFolder(const std::filesystem::path& folder,
                                                        const LocalAnalyticsService::Clock& clock) {
    LocalAnalyticsServices services;
    services.Progress = std::make_shared<LocalAnalyticsService>(
        "progress", folder / std::string(kProgressFileName), clock);
    services.App =
        std::make_shared<LocalAnalyticsService>("app", folder / std::string(kAppFileName), clock);
    services.Tracking = std::make_shared<LocalAnalyticsService>(
        "tracking", folder / std::string(kTrackingFileName), clock);
    return services;
}

}  // namespace ZQ
