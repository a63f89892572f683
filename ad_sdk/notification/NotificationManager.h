#pragma once

#include "ad_sdk/core/Singleton.h"
#include "ad_sdk/notification/INotificationScheduler.h"

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Random;
}

namespace ZQ {

// The app's local "come back" reminders. Started once by the SDK's start-up: clears the badge
// and, when the remote options "notification" allow it, schedules one-time reminders some hours
// after the launch ("exe" 1, the default) or daily reminders at chosen hours ("exe" 2), titled
// with the product name and carrying one of five texts. Its state and the player's taps go to
// analytics as "Notification:..." events.
class NotificationManager : public Singleton<NotificationManager> {
  public:
    // An optional hook of the game: whether reminders are on, and a text of its own.
    struct NotificationSetting {
        bool on = true;
        std::optional<std::string> text;
    };
    using NotificationSettingCallback = std::function<NotificationSetting()>;
    using EventReporter = std::function<void(std::string_view eventName)>;
    using LocalClock = std::function<std::chrono::local_seconds()>;

    static constexpr std::array<std::string_view, 5> nofictionText = {
        "There is new game mode unlocked, come to play!", "I miss you so much. Please come back.",
        "Time to restart your daily challenge, good luck!", "Daily spin is ready! Good luck!",
        "Got tired? Now is the time to relax!"};
    // How often the routine looks whether remote configuration is ready.
    static constexpr double kConfigPollSeconds = 0.1;

    struct Platform {
        std::unique_ptr<INotificationScheduler> scheduler;
        std::string productName;
        EventReporter report;
        // The player's local wall-clock time; the system's when empty.
        LocalClock localNow;
        // Chooses the texts; the shared source when none.
        engine::Random* random = nullptr;
    };
    void SetPlatform(Platform platform);

    // Only the first call with a platform has effect.
    void Init(NotificationSettingCallback ntfSetting = {});
    // One frame of the scheduling routine.
    void Update(double elapsedSeconds);

    bool IsNtfOn() const;
    void SetNotificationsEnabled(bool enabled);
    bool IsNotificationsEnabled() const;
    void CancelAllNotifications();
    std::string GetNofictionText();

    // The service's answers.
    void OnNotificationClicked(std::string_view text);
    void OnNotificationsReceived(const std::vector<std::string>& texts);
    void OnNotificationsStateChanged();

    bool ready() const { return ready_; }
    bool alarmState() const { return alarmState_; }
    // Whether the routine is still waiting for remote configuration.
    bool scheduling() const { return scheduling_; }

  private:
    void ReportState();
    void Report(std::string_view eventName) const;
    void StartScheduling();
    void Schedule();
    void SetOneTimeNotification(std::string_view timespan,
                                const std::vector<std::pair<std::string, std::string>>& data);
    void SetRepeatNotification(std::string_view timespan,
                               const std::vector<std::pair<std::string, std::string>>& data);
    void Add(int id, std::chrono::local_seconds fireAt, std::optional<std::chrono::seconds> delay,
             std::optional<std::chrono::seconds> repeat,
             const std::vector<std::pair<std::string, std::string>>& data);
    std::chrono::local_seconds Now() const;

    std::optional<Platform> platform_;
    NotificationSettingCallback ntfSetting_;
    bool inited_ = false;
    bool ready_ = false;
    bool alarmState_ = true;
    bool scheduling_ = false;
    double sinceLastPoll_ = 0;
};

}  // namespace ZQ
