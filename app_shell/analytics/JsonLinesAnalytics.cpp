/*
 * Turns events and user properties into JSON objects and appends them to a file, one per line. The
 * public calls build the object and pass its text to Append, which opens the file anew each time,
 * so no handle stays open in between. Ordinary property sets neither read nor change the record of
 * set-once names.
 */
#include "app_shell/analytics/JsonLinesAnalytics.h"

#include "engine/core/Log.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Velmora::scripts::Analytics {

namespace {

nlohmann::ordered_json ToJson(const UserPropertyValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
    return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", std::get<std::chrono::sys_seconds>(value));
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

void JsonLinesAnalytics::OnEvent(std::string_view eventName, const AnalyticsParams& params) {
    nlohmann::ordered_json line;
    line["event"] = eventName;
    // Starting from an empty object makes an event without parameters write {} rather than null; a
    // repeated key keeps its last value.
    auto& out = line["params"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params)
        out[key] = value;
    Append(line.dump());
}

void JsonLinesAnalytics::SetUserProperty(std::string_view name, UserPropertyValue value) {
    nlohmann::ordered_json line;
    line["user_property"] = name;
    line["value"] = ToJson(value);
    Append(line.dump());
}

void JsonLinesAnalytics::SetUserPropertyOnce(std::string_view name, UserPropertyValue value) {
    // The name is marked before the write, so a line that could not be written is not tried again
    // by a later call.
    if (!setOnce_.emplace(std::string(name), true).second) return;
    nlohmann::ordered_json line;
    line["user_property"] = name;
    line["value"] = ToJson(value);
    line["once"] = true;
    Append(line.dump());
}

void JsonLinesAnalytics::Append(const std::string& line) {
    std::error_code ignored;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ignored);
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line << '\n';
    out.flush();
    // Catches a failed open as well as a failed write; later lines are still tried, only the
    // message comes once.
    if (!out && !reportedFailure_) {
        reportedFailure_ = true;
        engine::Log::Error("Analytics - Cannot write {0}; events of this run are dropped.",
                           file_.string());
    }
}

}  // namespace Velmora::scripts::Analytics
