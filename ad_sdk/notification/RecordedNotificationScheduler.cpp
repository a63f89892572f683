/*
 * Keeps reminders in a JSON file instead of showing them. Initialize restores the list, the
 * enabled flag and the badge; after that each change updates memory and calls Save, which rewrites
 * the whole document. It should run before any change, since the first Save replaces what the file
 * held. Save writes directly until WriteInBackground installs a writer, and then hands the text to
 * that.
 */
#include "ad_sdk/notification/RecordedNotificationScheduler.h"

#include "ad_sdk/notification/NotificationSchedule.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/BoundedJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace ZQ {

namespace {

using nlohmann::json;

// The formatted "fire_at" is for people reading the file; FromJson restores the time from
// "fire_at_seconds". Unset optionals are left out, not written as null, because FromJson tells
// them by whether the key exists.
json ToJson(const LocalNotification& n) {
    json item = {{"id", n.Id},
                 {"title", n.Title},
                 {"text", n.Text},
                 {"fire_at", NotificationSchedule::FormatLocalTime(n.FireAt)},
                 {"fire_at_seconds", n.FireAt.time_since_epoch().count()},
                 {"badge", n.BadgeNumber}};
    if (n.Delay) item["delay_seconds"] = n.Delay->count();
    if (n.RepeatInterval) item["repeat_seconds"] = n.RepeatInterval->count();
    if (!n.UserData.empty()) {
        json data = json::object();
        for (const auto& [key, value] : n.UserData)
            data[key] = value;
        item["user_data"] = data;
    }
    return item;
}

// Only the id is required. Without it at throws, and Initialize then gives up the whole recorded
// schedule, not just this item.
LocalNotification FromJson(const json& item) {
    LocalNotification n;
    n.Id = item.at("id").get<int>();
    n.Title = item.value("title", "");
    n.Text = item.value("text", "");
    n.FireAt = std::chrono::local_seconds(
        std::chrono::seconds(item.value("fire_at_seconds", std::int64_t{0})));
    n.BadgeNumber = item.value("badge", 1);
    if (item.contains("delay_seconds"))
        n.Delay = std::chrono::seconds(item.at("delay_seconds").get<std::int64_t>());
    if (item.contains("repeat_seconds"))
        n.RepeatInterval = std::chrono::seconds(item.at("repeat_seconds").get<std::int64_t>());
    if (item.contains("user_data"))
        for (const auto& [key, value] : item.at("user_data").items())
            n.UserData.emplace_back(key, value.get<std::string>());
    return n;
}

}  // namespace

RecordedNotificationScheduler::RecordedNotificationScheduler(std::filesystem::path file)
    : file_(std::move(file)) {}

bool RecordedNotificationScheduler::Initialize() {
    std::ifstream in(file_, std::ios::binary);
    // A file that cannot be opened, as before the first Save, leaves the members as they were and
    // still counts as success.
    if (!in) return true;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    const std::optional<json> doc =
        engine::BoundedJson::Parse(text, engine::kPlayerFileLimits, error);
    try {
        if (!doc || !doc->is_object()) throw std::runtime_error(doc ? "not an object" : error);
        enabled_ = doc->value("enabled", true);
        badge_ = doc->value("badge", 0);
        // Items are appended, so this expects to run once, on an empty list.
        for (const json& item : doc->value("notifications", json::array()))
            scheduled_.push_back(FromJson(item));
    } catch (const std::exception& e) {
        engine::Log::Warning("Notifications - recorded schedule {0} not read, started anew: {1}",
                             file_.string(), e.what());
        // An item that throws midway leaves the earlier ones already in the list, so all three
        // members are reset together.
        scheduled_.clear();
        enabled_ = true;
        badge_ = 0;
    }
    return true;
}

void RecordedNotificationScheduler::Schedule(const LocalNotification& notification) {
    // Removing the old entry first keeps one reminder per id; a replaced one moves to the end of
    // the list.
    std::erase_if(scheduled_, [&](const LocalNotification& n) { return n.Id == notification.Id; });
    scheduled_.push_back(notification);
    engine::Log::Info(
        "Notifications - recorded, not delivered on this desktop: id {0} at {1}{2}: {3}",
        notification.Id, NotificationSchedule::FormatLocalTime(notification.FireAt),
        notification.RepeatInterval
            ? fmt::format(", every {0} s", notification.RepeatInterval->count())
            : std::string(),
        notification.Text);
    Save();
}

void RecordedNotificationScheduler::CancelAllNotifications() {
    scheduled_.clear();
    Save();
}

void RecordedNotificationScheduler::SetBadgeNumber(int number) {
    badge_ = number;
    Save();
}

void RecordedNotificationScheduler::SetNotificationsEnabled(bool enabled) {
    enabled_ = enabled;
    Save();
}

void RecordedNotificationScheduler::Save() const {
    json list = json::array();
    for (const LocalNotification& n : scheduled_)
        list.push_back(ToJson(n));
    const json doc = {{"enabled", enabled_}, {"badge", badge_}, {"notifications", list}};
    if (writer_)
        writer_->Write(doc.dump(2));
    else
        WriteFile(doc.dump(2));
}

// A failed write changes nothing in memory, and the next Save writes the full state again.
bool RecordedNotificationScheduler::WriteFile(const std::string& text) const {
    if (engine::WriteFileAtomically(file_, text)) return true;
    engine::Log::Warning("Notifications - schedule not recorded in {0}", file_.string());
    return false;
}

void RecordedNotificationScheduler::WriteInBackground() {
    if (writer_) return;
    // The callback holds this, so the object must stay at its address while the writer exists. It
    // receives finished text and reads only file_, not the list that Schedule changes.
    writer_ = std::make_unique<engine::BackgroundFileWriter>(
        [this](const std::string& text) { return WriteFile(text); });
}

}  // namespace ZQ
