#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ZQ {

// One local notification as the SDK asks for it. Times are the player's local wall-clock time.
struct LocalNotification {
    // A later notification of the same id replaces this one.
    int Id = 0;
    std::string Title;
    std::string Text;
    std::chrono::local_seconds FireAt{};
    // Set for a one-time reminder: its delay after the launch that scheduled it.
    std::optional<std::chrono::seconds> Delay;
    // Set for a repeating one: the time between two showings.
    std::optional<std::chrono::seconds> RepeatInterval;
    int BadgeNumber = 1;
    // "image_url" and "open_url" when the remote options give them.
    std::vector<std::pair<std::string, std::string>> UserData;

    bool operator==(const LocalNotification&) const = default;
};

// The platform's local-notification service, as the SDK uses it.
class INotificationScheduler {
  public:
    virtual ~INotificationScheduler() = default;

    // False when the service cannot be used; nothing is scheduled then.
    virtual bool Initialize() = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void SetBadgeNumber(int number) = 0;
    virtual void SetNotificationsEnabled(bool enabled) = 0;
    virtual bool IsNotificationsEnabled() const = 0;
    // Whether exact alarms may be set (a permission some systems ask the player for).
    virtual bool CanScheduleExactAlarms() const = 0;
};

}  // namespace ZQ
