/*
 * Plans the local reminders and passes them to the platform's scheduler. Init prepares the
 * scheduler and, if reminders are on, arms a polling routine; Update polls until remote
 * configuration is ready and then runs Schedule, which picks a plan from the options and sends
 * each reminder through Add. SetPlatform has to come before Init, because the scheduler and
 * product name come from it. ready_ guards later calls to the scheduler, and scheduling_ tells
 * whether the poll is still running.
 */
#include "ad_sdk/notification/NotificationManager.h"

#include "ad_sdk/config/AdConfig.h"
#include "ad_sdk/core/ZQLog.h"
#include "ad_sdk/notification/NotificationSchedule.h"
#include "engine/core/Random.h"

#include <fmt/format.h>

#include <ctime>

namespace ZQ {

namespace {

using UserData = std::vector<std::pair<std::string, std::string>>;
using std::chrono::seconds;

constexpr seconds kDay{86'400};

// The C fields count years from 1900 and months from 0, hence the two offsets: tm_mon 0 becomes
// month 1.
std::chrono::local_seconds SystemLocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    using namespace std::chrono;
    const local_days day{year{local.tm_year + 1900} /
                         month{static_cast<unsigned>(local.tm_mon + 1)} /
                         static_cast<unsigned>(local.tm_mday)};
    return day + hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec);
}

}  // namespace

void NotificationManager::SetPlatform(Platform platform) {
    platform_ = std::move(platform);
}

std::chrono::local_seconds NotificationManager::Now() const {
    return platform_ && platform_->localNow ? platform_->localNow() : SystemLocalNow();
}

void NotificationManager::Report(std::string_view eventName) const {
    if (platform_ && platform_->report) platform_->report(eventName);
}

void NotificationManager::Init(NotificationSettingCallback ntfSetting) {
    if (inited_) return;
    if (!platform_ || !platform_->scheduler) {
        ZQLog::Error("NotificationManager - Init without a notification service");
        return;
    }
    // Set before the scheduler answers, so a failed Initialize is not tried again by a later Init.
    // The return above leaves it false, so Init can still succeed once a platform is set.
    inited_ = true;
    ntfSetting_ = std::move(ntfSetting);
    ready_ = platform_->scheduler->Initialize();
    // ntfSetting_ must be stored by now, because the reported state is read through it.
    ReportState();
    if (!ready_) {
        Report("Notification:InitFailed");
        ZQLog::IntegrationLog("Init...NotificationManager Failed!");
        return;
    }
    platform_->scheduler->SetBadgeNumber(0);
    if (IsNtfOn()) StartScheduling();
}

void NotificationManager::ReportState() {
    const bool on = IsNtfOn();
    ZQLog::Debug(fmt::format("NotificationManager init IsNtfOn : {0}", on));
    Report(fmt::format("Notification:{0}", on ? "NtfOn" : "NtfOff"));
}

// The hook is asked on each call and its answer is not cached, so the result can change between
// calls. Without a hook reminders are on.
bool NotificationManager::IsNtfOn() const {
    return ntfSetting_ ? ntfSetting_().on : true;
}

void NotificationManager::SetNotificationsEnabled(bool enabled) {
    ZQLog::Debug(fmt::format("NotificationManager SetNotificationsEnabled : {0}", enabled));
    ReportState();
    if (!ready_) return;
    platform_->scheduler->SetNotificationsEnabled(enabled);
    // The old plan is dropped whether reminders go on or off. When they go on, the new plan counts
    // its times from now, and no earlier reminder with another id is left beside it.
    platform_->scheduler->CancelAllNotifications();
    if (enabled) StartScheduling();
}

bool NotificationManager::IsNotificationsEnabled() const {
    return ready_ && platform_->scheduler->IsNotificationsEnabled();
}

void NotificationManager::CancelAllNotifications() {
    if (ready_) platform_->scheduler->CancelAllNotifications();
}

// The hook's text wins; an absent or empty one falls through to a random pick from nofictionText.
// Add calls this for each reminder, so the reminders of one plan can differ in text.
std::string NotificationManager::GetNofictionText() {
    std::string text;
    if (ntfSetting_)
        if (std::optional<std::string> own = ntfSetting_().text) text = *own;
    if (text.empty()) {
        engine::Random& random =
            platform_ && platform_->random ? *platform_->random : engine::Random::Shared();
        text = nofictionText[static_cast<std::size_t>(
            random.GetRandom(static_cast<int>(nofictionText.size())))];
    }
    ZQLog::Debug("GetNofictionText:" + text);
    return text;
}

// Without leave to set exact alarms the routine is not armed, and nothing is scheduled until a
// later call finds it granted.
void NotificationManager::StartScheduling() {
    alarmState_ = platform_->scheduler->CanScheduleExactAlarms();
    ZQLog::Debug(fmt::format("NotificationManager alarmState:{0}", alarmState_));
    if (!alarmState_) return;
    scheduling_ = true;
    sinceLastPoll_ = 0;
    // The zero step forces a poll at once, so if configuration is already ready the reminders are
    // scheduled within this call.
    Update(0);
}

void NotificationManager::Update(double elapsedSeconds) {
    if (!scheduling_) return;
    sinceLastPoll_ += elapsedSeconds;
    // A step of 0 is due whatever has accumulated. Otherwise time adds up over frames: steps of
    // 0.04 s poll on the third one, at 0.12 s.
    const bool due = elapsedSeconds == 0 || sinceLastPoll_ >= kConfigPollSeconds;
    if (!due) return;
    sinceLastPoll_ = 0;
    const AdConfig* config = AdConfig::Instance();
    if (config == nullptr || !config->ready()) return;
    // The routine ends here, so Schedule runs once for each arming, even when the options turn out
    // to ask for no reminders.
    scheduling_ = false;
    Schedule();
}

void NotificationManager::Schedule() {
    const OptionsMap opts = AdConfig::GetOpts("notification");
    // "exe" selects the plan: absent counts as 1, 0 stops here, and a value without a case below
    // schedules nothing.
    const int exe = AdConfig::GetOptAsInt(opts, "exe", 1);
    if (exe == 0) return;

    UserData data;
    if (std::string img = AdConfig::GetOptAsString(opts, "img", ""); !img.empty()) {
        ZQLog::Debug("SetLocalNotification image url: " + img);
        data.emplace_back("image_url", std::move(img));
    }
    if (std::string open = AdConfig::GetOptAsString(opts, "open", ""); !open.empty()) {
        ZQLog::Debug("SetLocalNotification open url: " + open);
        data.emplace_back("open_url", std::move(open));
    }
    const std::string timespan = AdConfig::GetOptAsString(opts, "timespan", "");
    const auto now = Now();
    switch (exe) {
        case 1:
            SetOneTimeNotification(timespan, data);
            break;
        case 2:
            SetRepeatNotification(timespan, data);
            break;
        case 9001:
            for (int minutes : {5, 10, 20, 30}) {
                const seconds delay = std::chrono::minutes(minutes);
                // The delay in seconds doubles as the id: 5 minutes gives 300 and 30 minutes gives
                // 1800, so the four reminders do not replace one another.
                Add(static_cast<int>(delay.count()), now + delay, delay, std::nullopt, data);
            }
            break;
        case 9002:
            Add(NotificationSchedule::kRepeatId, now + std::chrono::minutes(5), std::nullopt,
                seconds(300), data);
            break;
        default:
            break;
    }
    // Read as the options have it; this build subscribes to no push topic.
    (void)AdConfig::GetOptAsString(opts, "push_topic", "");
    ZQLog::IntegrationLog("Init...NotificationManager Ready");
}

void NotificationManager::SetOneTimeNotification(std::string_view timespan, const UserData& data) {
    ZQLog::Debug("NotificationManager SetOneTimeNotification");
    const auto now = Now();
    for (const seconds delay : NotificationSchedule::OneTimeDelays(timespan)) {
        ZQLog::Debug(fmt::format("SetOneTimeNotification :{0}", delay.count()));
        // As the id is the delay, 24 hours becomes id 86400, and a delay listed twice ends as one
        // reminder.
        Add(static_cast<int>(delay.count()), now + delay, delay, std::nullopt, data);
    }
}

void NotificationManager::SetRepeatNotification(std::string_view timespan, const UserData& data) {
    ZQLog::Debug("NotificationManager SetRepeatNotification");
    const auto now = Now();
    if (timespan.empty()) {
        Add(NotificationSchedule::kRepeatId, now + kDay, std::nullopt, kDay, data);
        return;
    }
    // With "9,21" this adds two daily reminders. Both start tomorrow, even if the hour is still
    // ahead today.
    for (int hour : NotificationSchedule::DailyHours(timespan)) {
        const auto first = NotificationSchedule::TomorrowAt(now, hour);
        Add(NotificationSchedule::DailyReminderId(hour), first, std::nullopt, kDay, data);
    }
}

// Reached only through the routine StartScheduling arms, which needs a successful Init, so
// platform_ and its scheduler have been checked by then.
void NotificationManager::Add(int id, std::chrono::local_seconds fireAt,
                              std::optional<seconds> delay, std::optional<seconds> repeat,
                              const UserData& data) {
    LocalNotification n{id,  platform_->productName, GetNofictionText(), fireAt, delay, repeat, 1,
                        data};
    if (repeat && !delay)
        ZQLog::Debug("SetRepeatNotification:" + NotificationSchedule::FormatLocalTime(fireAt));
    platform_->scheduler->Schedule(n);
}

void NotificationManager::OnNotificationClicked(std::string_view text) {
    Report("Notification:OnNotificationClicked");
    ZQLog::Debug(fmt::format("NotificationManager {0} clicked", text));
}

void NotificationManager::OnNotificationsReceived(const std::vector<std::string>& texts) {
    ZQLog::Debug("NotificationManager OnNotificationsReceived");
    Report("Notification:OnNotificationsReceived");
    for (const std::string& text : texts)
        ZQLog::Debug(text + " received/triggered");
}

void NotificationManager::OnNotificationsStateChanged() {
    ZQLog::Debug("OnNotificationsStateChanged");
}

}  // namespace ZQ
