/*
 * Checks the time helpers: comparing two instants by calendar day, converting between time points
 * and whole-second stamps, and reading the current time. At builds the sample instants from a
 * calendar date. The clock test brackets the helpers' readings between two of its own.
 */
#include "app_shell/utility/TimeUtil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

namespace {

using ZQ::Util::TimeUtil;
using namespace std::chrono;

TimeUtil::DateTime At(int y, unsigned m, unsigned d, int h = 0, int min = 0) {
    return sys_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min};
}

struct SameDateCase {
    const char* name;
    TimeUtil::DateTime a;
    TimeUtil::DateTime b;
    bool same;
};

class IsSameDate : public ::testing::TestWithParam<SameDateCase> {};

TEST_P(IsSameDate, ComparesOnlyYearMonthAndDay) {
    EXPECT_EQ(TimeUtil::IsSameDate(GetParam().a, GetParam().b), GetParam().same);
    EXPECT_EQ(TimeUtil::IsSameDate(GetParam().b, GetParam().a), GetParam().same);
}

// Case names become part of the test names, so they must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsSameDate,
    ::testing::Values(
        SameDateCase{"JustBeforeAndAfterMidnight", At(2024, 3, 1, 23, 59), At(2024, 3, 2, 0, 1),
                     false},
        SameDateCase{"MorningAndEvening", At(2024, 3, 1, 0, 0), At(2024, 3, 1, 23, 59), true},
        SameDateCase{"SameDayOtherMonth", At(2024, 3, 1, 12), At(2024, 4, 1, 12), false},
        SameDateCase{"SameDayOtherYear", At(2023, 3, 1, 12), At(2024, 3, 1, 12), false},
        SameDateCase{"BeforeTheEpoch", At(1969, 12, 31, 1), At(1969, 12, 31, 23), true},
        SameDateCase{"AcrossTheEpoch", At(1969, 12, 31, 23, 59), At(1970, 1, 1, 0, 1), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimeUtilTest, TheEpochIsZeroBothWays) {
    EXPECT_EQ(TimeUtil::GetDateTime(0), TimeUtil::Epoch);
    EXPECT_EQ(TimeUtil::GetDateTimeTimestamp(TimeUtil::Epoch), 0);
    // Ties stamp zero to 1 January 1970; the two checks above would also pass with another origin.
    EXPECT_EQ(TimeUtil::GetDateTime(0), At(1970, 1, 1));
}

TEST(TimeUtilTest, StampsPastTwentyThirtyEightRoundTrip) {
    const TimeUtil::DateTime later = At(2040, 6, 1, 8, 30);
    const std::int64_t stamp = TimeUtil::GetDateTimeTimestamp(later);
    EXPECT_GT(stamp, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(TimeUtil::GetDateTime(stamp), later);
    // 19783 days of 86400 seconds give this number, so it pins unit and origin, which a round trip
    // alone cannot.
    EXPECT_EQ(TimeUtil::GetDateTimeTimestamp(At(2024, 3, 1)), 1709251200);
}

TEST(TimeUtilTest, NowAgreesWithTheSystemClockInSecondsAndMilliseconds) {
    // The local named seconds, declared next, hides the chrono type, so the later floor must spell
    // out its namespace.
    const auto before = floor<seconds>(system_clock::now()).time_since_epoch().count();
    const std::int64_t seconds = TimeUtil::GetTimeStamp();
    const std::int64_t millis = TimeUtil::GetTimeStampMilliseconds();
    const auto after = floor<std::chrono::seconds>(system_clock::now()).time_since_epoch().count();
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, after);
    // Millis is read after seconds and may already lie in the next second, hence GE rather than
    // EQ.
    EXPECT_GE(millis / 1000, seconds);
    EXPECT_LE(millis / 1000, after);
}

}  // namespace
