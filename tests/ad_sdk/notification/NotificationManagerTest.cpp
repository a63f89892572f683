/*
 * Drives the notification manager from remote options to a recorded schedule. Options go into an
 * EngineRemoteConfig, the manager gets a recorder that keeps its reminders in a JSON file of the
 * test's folder, and the checks compare the recorder's memory, that file, or both. The clock
 * stands still at kNow, so expected times can be written out exactly. Most tests make the
 * configuration ready, hand over the platform and then call Init; one turns this round to watch
 * the manager wait. The manager is a process-wide instance, so it is reset around each test.
 */
#include "ad_sdk/notification/NotificationManager.h"

#include "ad_sdk/config/AdConfig.h"
#include "ad_sdk/config/EngineRemoteConfig.h"
#include "ad_sdk/notification/NotificationSchedule.h"
#include "ad_sdk/notification/RecordedNotificationScheduler.h"
#include "engine/core/Random.h"
#include "support/ParamName.h"
#include "support/ScopedTempDir.h"
#include "tests/ad_sdk/ScopedAdConfig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;
using ZQ::LocalNotification;
using ZQ::NotificationManager;
using ZQ::RecordedNotificationScheduler;

// 2026-12-29 15:30:00 on the player's clock.
const local_seconds kNow = local_days{year{2026} / December / 29} + hours(15) + minutes(30);

class NotificationManagerTest : public ScopedAdConfigTest {
  protected:
    NotificationManagerTest() { NotificationManager::Reset(); }
    // This body runs before the members are destroyed. The manager holds a pointer to `random` and
    // a callback into `reported`, and its recorder may still write into temp_, so it has to go
    // while all three are alive.
    ~NotificationManagerTest() override { NotificationManager::Reset(); }

    std::filesystem::path File() const {
        return temp_.Path() / std::string(RecordedNotificationScheduler::kFileName);
    }

    // A manager over a recorder of the test's folder; returns the recorder.
    RecordedNotificationScheduler& Platformed() {
        // The recorder stays at the same heap address when its unique_ptr is moved, so the
        // reference taken before the move remains good. It ends with the manager: after
        // NotificationManager::Reset the returned reference must not be used.
        auto scheduler = std::make_unique<RecordedNotificationScheduler>(File());
        RecordedNotificationScheduler& recorder = *scheduler;
        NotificationManager::Platform platform;
        platform.scheduler = std::move(scheduler);
        platform.productName = "Velmora Blocks";
        platform.report = [this](std::string_view name) { reported.emplace_back(name); };
        platform.localNow = [] { return kNow; };
        platform.random = &random;
        NotificationManager::Instance()->SetPlatform(std::move(platform));
        return recorder;
    }

    // Remote configuration, ready, with the options "notification" when given.
    static void ConfigReady(std::optional<std::string> options) {
        auto engine = std::make_unique<ZQ::EngineRemoteConfig>();
        // Settings that have arrived, with or without the key.
        if (options)
            engine->Settings().Replace({{"notification", *options}});
        else
            engine->Settings().Replace({{"game_way", "4119"}});
        ZQ::AdConfig::Sources sources;
        sources.push_back(std::move(engine));
        Config().Init(std::move(sources), ZQ::RemoteMode::Engine);
        // The bounded loop makes a configuration that never gets ready fail at the check below
        // instead of hanging the run.
        for (int i = 0; i < 3 && !Config().ready(); ++i)
            Config().Update(1.0);
        // A failed ASSERT leaves only this helper; the calling test goes on. It also needs a void
        // function, which is why the helper returns nothing.
        ASSERT_TRUE(Config().ready());
    }

    // Configuration ready with `options`, then the manager started.
    RecordedNotificationScheduler& Started(std::optional<std::string> options) {
        // With the configuration ready before Init, the schedule exists as soon as Init returns,
        // so tests built on Started need no Update.
        ConfigReady(std::move(options));
        RecordedNotificationScheduler& recorder = Platformed();
        NotificationManager::Instance()->Init();
        return recorder;
    }

    // Reads the disk rather than the recorder's memory, so it shows what a later launch would
    // find. A missing or broken file makes parse throw, which fails the test.
    nlohmann::json Recorded() const {
        std::ifstream in(File());
        return nlohmann::json::parse(in);
    }

    // Declared first of the members, so the folder is removed last.
    testsupport::ScopedTempDir temp_{"notifications"};
    // The fixed seed makes runs repeatable; the tests still accept any text of the list, not one
    // particular pick.
    engine::Random random{7};
    std::vector<std::string> reported;
};

// The id of a default reminder is its delay in seconds: 24 h * 3600 = 86,400 for the first and 600
// h * 3600 = 2,160,000 for the last. The four between stand at 72, 120, 360 and 480 hours.
TEST_F(NotificationManagerTest, WithoutRemoteOptionsSixOneTimeRemindersGoFrom24To600Hours) {
    const RecordedNotificationScheduler& recorder = Started(std::nullopt);

    std::vector<int> ids;
    for (const LocalNotification& n : recorder.Scheduled()) {
        ids.push_back(n.Id);
        // ASSERT, not EXPECT, because the following lines dereference Delay.
        ASSERT_TRUE(n.Delay);
        EXPECT_EQ(n.Delay->count(), n.Id);
        EXPECT_EQ(n.FireAt, kNow + *n.Delay);
        EXPECT_FALSE(n.RepeatInterval);
        EXPECT_EQ(n.Title, "Velmora Blocks");
        // The text is drawn at random, so membership in the list is all that can be checked.
        EXPECT_NE(std::find(NotificationManager::nofictionText.begin(),
                            NotificationManager::nofictionText.end(), n.Text),
                  NotificationManager::nofictionText.end());
        EXPECT_EQ(n.BadgeNumber, 1);
        EXPECT_TRUE(n.UserData.empty());
    }
    EXPECT_EQ(ids, (std::vector<int>{86'400, 259'200, 432'000, 1'296'000, 1'728'000, 2'160'000}));
    // One report for the whole schedule, not one per reminder.
    EXPECT_EQ(reported, std::vector<std::string>{"Notification:NtfOn"});

    // The file holds the same schedule, with the badge cleared.
    const nlohmann::json file = Recorded();
    // This is the badge shown now, apart from the BadgeNumber of 1 that each reminder carries for
    // the time it fires.
    EXPECT_EQ(file["badge"], 0);
    ASSERT_EQ(file["notifications"].size(), 6u);
    EXPECT_EQ(file["notifications"][0]["fire_at"], "2026-12-30 15:30:00");
    EXPECT_EQ(file["notifications"][5]["delay_seconds"], 2'160'000);
}

// Ids follow from the delays, so a second launch yields the same six ids and overwrites the
// entries read from the file. If ids differed between launches, the file would hold twelve.
TEST_F(NotificationManagerTest, TheNextLaunchReplacesTheRemindersOfTheSameIds) {
    Started(std::nullopt);
    // Ends the first launch and its recorder; the file and the ready configuration stay, so the
    // Init below schedules at once.
    NotificationManager::Reset();
    RecordedNotificationScheduler& recorder = Platformed();
    NotificationManager::Instance()->Init();
    EXPECT_EQ(recorder.Scheduled().size(), 6u);
    EXPECT_EQ(Recorded()["notifications"].size(), 6u);
}

TEST_F(NotificationManagerTest,
       AWindowsRecorderWritesOnAWorkerAndTheWholeScheduleIsOnDiskAtTheEnd) {
    ConfigReady(std::nullopt);
    // Switched on before Init, so that the writes Init causes already go through the worker.
    Platformed().WriteInBackground();
    NotificationManager::Instance()->Init();
    // The manager's end takes the recorder with it, which writes what still waits.
    NotificationManager::Reset();
    // Read only after the Reset: until the recorder has ended, the worker may still have writes
    // waiting and the file may be behind.
    const nlohmann::json file = Recorded();
    EXPECT_EQ(file["badge"], 0);
    ASSERT_EQ(file["notifications"].size(), 6u);
    EXPECT_EQ(file["notifications"][5]["delay_seconds"], 2'160'000);
    // And the next launch reads it back.
    RecordedNotificationScheduler reread(File());
    ASSERT_TRUE(reread.Initialize());
    EXPECT_EQ(reread.Scheduled().size(), 6u);
}

// Init without a ready configuration leaves the manager waiting, which scheduling() shows, and
// Update then looks again every 0.1 s. Once the configuration is found ready, the two hours of
// "timespan=1,2" give two reminders and the waiting ends.
TEST_F(NotificationManagerTest, NothingIsScheduledBeforeRemoteConfigurationIsReady) {
    RecordedNotificationScheduler& recorder = Platformed();
    NotificationManager& manager = *NotificationManager::Instance();
    manager.Init();
    manager.Update(0.1);
    EXPECT_TRUE(recorder.Scheduled().empty());
    EXPECT_TRUE(manager.scheduling());

    ConfigReady("exe=1;timespan=1,2");
    manager.Update(0.05);  // half a poll: not looked yet
    EXPECT_TRUE(recorder.Scheduled().empty());
    // 0.05 + 0.05 completes the 0.1 s poll, and this look finds the configuration.
    manager.Update(0.05);
    EXPECT_EQ(recorder.Scheduled().size(), 2u);
    EXPECT_FALSE(manager.scheduling());
}

TEST_F(NotificationManagerTest, ExeZeroSchedulesNothingButStillClearsTheBadge) {
    // The file starts with badge 1, so the 0 expected below can only come from this launch and not
    // from a default. The temporary stream closes at the end of the statement, before the recorder
    // reads the file.
    std::ofstream(File()) << R"({"badge":1,"notifications":[]})";
    const RecordedNotificationScheduler& recorder = Started("exe=0");
    EXPECT_TRUE(recorder.Scheduled().empty());
    EXPECT_EQ(recorder.BadgeNumber(), 0);
    EXPECT_EQ(Recorded()["badge"], 0);
}

TEST_F(NotificationManagerTest, AnImageWithoutALinkGivesOnlyTheImageEntry) {
    const RecordedNotificationScheduler& recorder =
        Started("exe=1;timespan=24;img=http://127.0.0.1/p.png");
    ASSERT_EQ(recorder.Scheduled().size(), 1u);
    using Entry = std::pair<std::string, std::string>;
    // The whole list is compared, so a link entry with an empty value would fail here too.
    EXPECT_EQ(recorder.Scheduled()[0].UserData,
              (std::vector<Entry>{{"image_url", "http://127.0.0.1/p.png"}}));
}

// A record that does not parse must not stop scheduling: the manager goes on as with an empty one,
// and the next write replaces the damaged text with valid JSON.
TEST_F(NotificationManagerTest, ADamagedRecordIsStartedAnew) {
    std::ofstream(File()) << "{not json";
    const RecordedNotificationScheduler& recorder = Started("exe=1;timespan=24");
    EXPECT_EQ(recorder.Scheduled().size(), 1u);
    EXPECT_EQ(Recorded()["notifications"].size(), 1u);
}

// What the options give: the first showing of each reminder (local time) and the seconds
// between showings (0 for one-time reminders).
struct ScheduleCase {
    std::string name;
    std::string options;
    // In the order of the schedule, which follows the options and not the clock: "timespan=x,7"
    // gives 18:00 before 07:00.
    std::vector<std::string> firstShowings;
    int repeatSeconds;
};

class NotificationSchedules : public NotificationManagerTest,
                              public ::testing::WithParamInterface<ScheduleCase> {};

TEST_P(NotificationSchedules, FollowTheRemoteOptions) {
    const RecordedNotificationScheduler& recorder = Started(GetParam().options);
    std::vector<std::string> showings;
    std::vector<int> ids;
    for (const LocalNotification& n : recorder.Scheduled()) {
        showings.push_back(ZQ::NotificationSchedule::FormatLocalTime(n.FireAt));
        ids.push_back(n.Id);
        // A reminder without an interval counts as 0, so one-time and repeating cases share one
        // check.
        EXPECT_EQ(n.RepeatInterval.value_or(seconds(0)).count(), GetParam().repeatSeconds);
    }
    EXPECT_EQ(showings, GetParam().firstShowings);
    // Each reminder has its own id, so none replaces another of the same launch.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

// All times count from kNow, 15:30 on the 29th. Daily reminders (exe=2) start on the next day even
// if the hour is still ahead: 21 gives the 30th at 21:00, and the second 9 of "9,9,21" is dropped.
// One-time hours (exe=1) are added to now: 2 gives 17:30 the same day and 48 gives 15:30 on the
// 31st. A word is skipped in one-time mode but becomes 18:00 in daily mode.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotificationSchedules,
    ::testing::Values(
        ScheduleCase{"DailyRepeatedHourOnce",
                     "exe=2;timespan=9,9,21",
                     {"2026-12-30 09:00:00", "2026-12-30 21:00:00"},
                     86400},
        ScheduleCase{
            "DailyFirstHourZeroSkipped", "exe=2;timespan=0,12", {"2026-12-30 12:00:00"}, 86400},
        ScheduleCase{
            "DailyHourAbove23IsMidnight", "exe=2;timespan=30", {"2026-12-30 00:00:00"}, 86400},
        ScheduleCase{"DailyNotANumberIs18",
                     "exe=2;timespan=x,7",
                     {"2026-12-30 18:00:00", "2026-12-30 07:00:00"},
                     86400},
        ScheduleCase{"DailyWithoutHoursIsADayFromNow", "exe=2", {"2026-12-30 15:30:00"}, 86400},
        ScheduleCase{"OneTimeSkipsNonNumbers",
                     "exe=1;timespan=2,soon,48",
                     {"2026-12-29 17:30:00", "2026-12-31 15:30:00"},
                     0},
        ScheduleCase{"TestScheduleMinutes",
                     "exe=9001",
                     {"2026-12-29 15:35:00", "2026-12-29 15:40:00", "2026-12-29 15:50:00",
                      "2026-12-29 16:00:00"},
                     false},
        ScheduleCase{"TestScheduleRepeating", "exe=9002", {"2026-12-29 15:35:00"}, 300},
        ScheduleCase{"UnknownExeNothing", "exe=5", {}, false}),
    [](const auto& info) { return testsupport::ParamName(info.param.name); });

}  // namespace
