/*
 * Tests what a start of the app does to the login records: the running totals, the streak of
 * consecutive days, the stored login time and the properties reported. Most tests launch the
 * account through the harness, move the hand-set clock between launches, and compare the recorded
 * reports with the stored values. The reported and the stored streak are checked apart, because
 * they differ on a second start of the same day. The streak rule is also called directly with
 * dates, and the system clock is tried under different time zones.
 */
#include "app_shell/account/LoginSeries.h"
#include "app_shell/utility/SystemDateTimeClock.h"
#include "tests/app_shell/AccountHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace appshelltest;
using namespace std::chrono;
using Call = RecordingUserPropertySink::Call;

// Whole seconds since the start of 1970 in UTC, the form in which last_login_time is stored.
std::int64_t UnixSeconds(sys_seconds t) {
    return t.time_since_epoch().count();
}

class LoginBookkeepingTest : public ::testing::Test {
  protected:
    // Starts the app once a day at the clock's time of day, for `count` days from now on, and
    // gives the reported streaks.
    std::vector<std::int64_t> LaunchOnDays(int count) {
        std::vector<std::int64_t> reported;
        for (int i = 0; i < count; ++i) {
            // The first launch happens at the current time, so a count of 3 ends two days later,
            // with the clock left at the last launch.
            if (i > 0) app.clock.Advance(days{1});
            app.Launch();
            reported.push_back(app.properties.LastNumber("series_login_count"));
        }
        return reported;
    }

    // The default of -1 tells a missing streak from a stored one.
    std::int32_t StoredSeries() { return app.Store().GetInt("series_login_count", -1); }

    AccountHarness app;
};

TEST_F(LoginBookkeepingTest, FirstStartCountsTheLoginAndReportsItInOrder) {
    const sys_seconds now = app.clock.UtcNow();
    app.Launch();
    // The whole list is compared, so an extra, missing or moved report fails the test. The total
    // is expected twice in one start, with the same value both times.
    EXPECT_EQ(app.properties.Calls(), (std::vector<Call>{
                                          {false, "series_login_count", std::int64_t{1}},
                                          {false, "acc_login_count", std::int64_t{1}},
                                          {true, "first_login", now},
                                          {false, "last_login", now},
                                          {false, "acc_login_count", std::int64_t{1}},
                                      }));
    // Every login value is saved at once: a start killed right after Init keeps them.
    app.Restart();
    EXPECT_EQ(app.Store().GetInt("login_count", 0), 1);
    EXPECT_EQ(app.Store().GetInt("total_login_count", 0), 1);
    EXPECT_EQ(app.Store().GetInt64("last_login_time", 0), UnixSeconds(now));
    EXPECT_EQ(app.Store().GetInt("FirstLoginReported", 0), 1);
}

TEST_F(LoginBookkeepingTest, FirstLoginIsReportedOnlyOnceAndCountersGrowEachStart) {
    app.Launch();
    app.clock.Advance(hours{1});
    app.Launch();
    app.clock.Advance(days{3});
    app.Launch();
    int once = 0;
    // The sink is not part of what Restart rebuilds, so it holds the reports of all three
    // launches.
    for (const Call& call : app.properties.Calls())
        once += call.Once ? 1 : 0;
    EXPECT_EQ(once, 1);
    EXPECT_EQ(app.properties.LastNumber("acc_login_count"), 3);
    EXPECT_EQ(app.Store().GetInt("login_count", 0), 3);
    EXPECT_EQ(app.Store().GetInt("total_login_count", 0), 3);
    EXPECT_EQ(app.Store().GetInt64("last_login_time", 0), UnixSeconds(app.clock.UtcNow()));
}

TEST_F(LoginBookkeepingTest, ConsecutiveDaysGrowTheStreak) {
    EXPECT_EQ(LaunchOnDays(3), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(StoredSeries(), 3);
}

TEST_F(LoginBookkeepingTest, SecondStartOnTheSameDayReportsOneAndKeepsTheStreak) {
    LaunchOnDays(2);
    app.clock.Advance(hours{5});
    // After two days the stored streak is 2. This start reports 1 but must leave the 2 in the
    // store, or the next day would report 2 instead of 3.
    app.Launch();
    EXPECT_EQ(app.properties.LastNumber("series_login_count"), 1);
    EXPECT_EQ(StoredSeries(), 2);
    app.clock.Advance(days{1});
    app.Launch();
    EXPECT_EQ(app.properties.LastNumber("series_login_count"), 3);
}

TEST_F(LoginBookkeepingTest, GapRestartsTheStoredStreak) {
    LaunchOnDays(3);
    // Two days after the last launch means that one whole day had no start, which is enough to
    // break the streak.
    app.clock.Advance(days{2});
    app.Launch();
    EXPECT_EQ(app.properties.LastNumber("series_login_count"), 1);
    EXPECT_EQ(StoredSeries(), 1);
    // The old streak of 3 does not come back.
    app.clock.Advance(days{1});
    app.Launch();
    EXPECT_EQ(app.properties.LastNumber("series_login_count"), 2);
}

// Days are the player's local days: a start twenty minutes after the last one may be the next
// day, and one a whole UTC date later may be the same day.
TEST(LoginLocalDays, StreakFollowsTheLocalCalendarNotUtc) {
    struct Case {
        const char* name;
        hours offset;
        sys_seconds first;
        sys_seconds second;
        std::int64_t reported;
    };
    const Case cases[] = {
        // UTC-5: 23:50 and 00:10 local fall on one UTC date.
        {"local midnight between", hours{-5}, Utc(2024, 3, 2, 4, 50), Utc(2024, 3, 2, 5, 10), 2},
        // UTC+9: 08:50 and 09:10 local straddle UTC midnight.
        {"UTC midnight between", hours{9}, Utc(2024, 3, 1, 23, 50), Utc(2024, 3, 2, 0, 10), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own account: the offset is fixed when the clock is built, and a
        // shared store would carry the streak from one case to the next.
        AccountHarness app(c.offset);
        app.clock.Set(c.first);
        app.Launch();
        app.clock.Set(c.second);
        app.Launch();
        EXPECT_EQ(app.properties.LastNumber("series_login_count"), c.reported);
    }
}

TEST_F(LoginBookkeepingTest, LoginTimeAfter2038IsKeptWhole) {
    // This moment is past the largest signed 32-bit count of seconds, which is reached in January
    // 2038.
    app.clock.Set(Utc(2040, 6, 30, 12));
    app.Launch();
    app.Restart();
    EXPECT_EQ(app.Store().GetInt64("last_login_time", 0), UnixSeconds(Utc(2040, 6, 30, 12)));
    // Read back as the right day, so the streak continues.
    app.clock.Advance(days{1});
    app.Launch();
    EXPECT_EQ(app.properties.LastNumber("series_login_count"), 2);
}

TEST_F(LoginBookkeepingTest, LoginTimeStoredIn32BitsByAnEarlierVersionStillCounts) {
    app.Store().SetInt("last_login_time", static_cast<std::int32_t>(UnixSeconds(Utc(2024, 2, 29))));
    // The harness clock starts on 1 March 2024, the day after the stored 29 February, so a streak
    // of 4 has to become 5.
    app.Store().SetInt("series_login_count", 4);
    // Launch starts again from the file, so values that were only set in memory would be lost.
    ASSERT_TRUE(app.Store().Save());
    app.Launch();
    EXPECT_EQ(app.properties.LastNumber("series_login_count"), 5);
}

TEST(LoginSeriesRule, EdgesOfTheStreak) {
    const year_month_day today = 2024y / March / 1;
    struct Case {
        const char* name;
        std::optional<year_month_day> last;
        std::optional<year_month_day> today;
        std::int32_t stored;
        std::int32_t reported;
        // None means that the stored streak is left as it is, which happens only for a second
        // start on the same day.
        std::optional<std::int32_t> toStore;
    };
    // A login yesterday counts as at least one day, so a stored 0 or -9 gives 2 and not 1. At the
    // int limit the streak stays put instead of overflowing. A gap, a clock set back or an unknown
    // date for today starts again at 1.
    const Case cases[] = {
        {"never", std::nullopt, today, 0, 1, 1},
        {"yesterday across a leap day", 2024y / February / 29, today, 6, 7, 7},
        {"yesterday with nothing stored", 2024y / February / 29, today, 0, 2, 2},
        {"yesterday with a damaged count", 2024y / February / 29, today, -9, 2, 2},
        {"yesterday at the int limit", 2024y / February / 29, today,
         std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
         std::numeric_limits<std::int32_t>::max()},
        {"same day", today, today, 6, 1, std::nullopt},
        {"two days ago", 2024y / February / 28, today, 6, 1, 1},
        {"same day last year", 2023y / March / 1, today, 6, 1, 1},
        {"clock set back", 2024y / March / 2, today, 6, 1, 1},
        {"today unknown", 2024y / February / 29, std::nullopt, 6, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto series =
            Velmora::scripts::FrameworkComponents::CountLoginSeries(c.last, c.today, c.stored);
        EXPECT_EQ(series.Reported, c.reported);
        EXPECT_EQ(series.Stored, c.toStore);
    }
}

// Runs with the process's time zone set to `tz`, then puts the previous one back.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* tz) {
        // The value is copied before the variable is changed, because the pointer from getenv may
        // not stay valid after setenv.
        if (const char* previous = std::getenv("TZ")) previous_ = previous;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    // A variable that was not set before is removed again, not left empty. The tzset call makes
    // later local time conversions use the restored zone.
    ~ScopedTimeZone() {
        if (previous_) {
            ::setenv("TZ", previous_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    // A copy would restore the zone a second time, perhaps in the middle of another scope.
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

  private:
    std::optional<std::string> previous_;
};

TEST(SystemDateTimeClock, LocalDateFollowsTheTimeZone) {
    const Velmora::scripts::Utility::SystemDateTimeClock clock;
    const sys_seconds lateEvening = Utc(2024, 3, 1, 22);
    {
        ScopedTimeZone utc("UTC0");
        EXPECT_EQ(clock.LocalDate(lateEvening), std::optional{2024y / March / 1});
    }
    {
        // POSIX offsets are west-positive: this is UTC+9.
        ScopedTimeZone east("XST-9");
        // Nine hours after 22:00 UTC it is 07:00 on the next day.
        EXPECT_EQ(clock.LocalDate(lateEvening), std::optional{2024y / March / 2});
    }
}

TEST(SystemDateTimeClock, MomentBeyondTheCalendarHasNoDate) {
    const Velmora::scripts::Utility::SystemDateTimeClock clock;
    // This many seconds is over a hundred billion years, far past the year 32767 where the chrono
    // calendar ends, so the clock has to answer none and not a wrapped date.
    EXPECT_EQ(clock.LocalDate(sys_seconds{seconds{std::numeric_limits<std::int64_t>::max() / 2}}),
              std::nullopt);
}

}  // namespace
