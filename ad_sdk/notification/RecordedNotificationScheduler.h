#pragma once

#include "ad_sdk/notification/INotificationScheduler.h"

#include "engine/io/BackgroundFileWriter.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ZQ {

// The notification service of this desktop build. Nothing here wakes a closed game, so
// reminders are not shown: the schedule the SDK asks for is kept in a JSON file in the
// player's folder (what a device would now hold, a later one of an id replacing the earlier)
// and each request is written to the log.
//
//   {"enabled":true,"badge":0,"notifications":[{"id":86400,"title":"Velmora Blocks",
//    "text":"...","fire_at":"2026-12-30 19:00:00","delay_seconds":86400,"badge":1}]}
class RecordedNotificationScheduler final : public INotificationScheduler {
  public:
    static constexpr std::string_view kFileName = "notifications.json";

    explicit RecordedNotificationScheduler(std::filesystem::path file);

    // Reads what earlier runs recorded; a file that does not read is logged and started anew.
    bool Initialize() override;
    void Schedule(const LocalNotification& notification) override;
    void CancelAllNotifications() override;
    void SetBadgeNumber(int number) override;
    void SetNotificationsEnabled(bool enabled) override;
    bool IsNotificationsEnabled() const override { return enabled_; }
    bool CanScheduleExactAlarms() const override { return true; }

    const std::vector<LocalNotification>& Scheduled() const { return scheduled_; }
    int BadgeNumber() const { return badge_; }

    // From now on the schedule goes to disk on a worker: a launch records six reminders one
    // save at a time, and each atomic write's fsync held a window's first frame (up to 80 ms
    // on a busy disk). The newest schedule is written before this scheduler goes.
    void WriteInBackground();

  private:
    void Save() const;
    bool WriteFile(const std::string& text) const;

    std::filesystem::path file_;
    std::vector<LocalNotification> scheduled_;
    bool enabled_ = true;
    int badge_ = 0;
    // Last: it goes first, writing what still waits while the file's name is there.
    std::unique_ptr<engine::BackgroundFileWriter> writer_;
};

}  // namespace ZQ
