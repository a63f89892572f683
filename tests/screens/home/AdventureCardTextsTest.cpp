/*
 * Pins the wording on the adventure card and what a tap on it does. The time and percent functions
 * are called directly, without a screen or a clock, and each result depends on the argument alone.
 * Time spans run as a named parameter table; the percent and tap rules are listed in place.
 */
#include "screens/home/AdventureCardTexts.h"
#include "screens/home/AdventureResourceState.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using namespace std::chrono;
using namespace Velmora::scripts::UI;

struct TimeCase {
    const char* name;
    seconds left;
    const char* text;
};

// Each span keeps two neighbouring units and drops the rest without rounding: 3 days 5 h 10 min
// reads "3d 5h". Under an hour the pair is minutes and seconds, even at zero minutes.
class RemainingTimeFormat : public testing::TestWithParam<TimeCase> {};

TEST_P(RemainingTimeFormat, ReadsTheLargestTwoUnits) {
    EXPECT_EQ(FormatRemainingTime(GetParam().left), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Spans, RemainingTimeFormat,
    testing::Values(TimeCase{"DaysAndHours", days{3} + hours{5} + minutes{10}, "3d 5h"},
                    TimeCase{"HoursAndMinutes", hours{2} + minutes{30}, "2h 30m"},
                    TimeCase{"SecondsOnly", seconds{59}, "0m 59s"},
                    TimeCase{"FreshChallenge", hours{168} - seconds{1}, "6d 23h"},
                    TimeCase{"JustUnderADay", hours{24} - seconds{1}, "23h 59m"},
                    TimeCase{"JustUnderAnHour", minutes{60} - seconds{1}, "59m 59s"},
                    TimeCase{"PastReadsZero", seconds{-30}, "0m 0s"}),
    [](const testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.name); });

// 167 h is 6 * 24 + 23, and the 59 minutes are dropped.
TEST(RemainingTimeText, WrapsTheSpan) {
    EXPECT_EQ(RemainingTimeText(hours{167} + minutes{59}), "Time Remaining: 6d 23h");
}

TEST(DownloadProgressText, TruncatesTheFractionToAWholePercent) {
    EXPECT_EQ(DownloadProgressText(0.456F), "New Adventure Loading: 45%");
    // 0.29F is slightly below 0.29, so truncating an exact product with 100 would give 28; the
    // result must still be 29.
    EXPECT_EQ(DownloadPercent(0.29F), 29);
    // 100 is kept for a finished download, and fractions outside 0 to 1 are clamped.
    EXPECT_EQ(DownloadPercent(0.999F), 99);
    EXPECT_EQ(DownloadPercent(1.0F), 100);
    EXPECT_EQ(DownloadPercent(-0.2F), 0);
    EXPECT_EQ(DownloadPercent(3.0F), 100);
}

TEST(AdventureCardTap, OnlyAKnownStateActs) {
    EXPECT_EQ(TapActionFor(AdventureResourceState::NotReady), AdventureCardTap::Download);
    EXPECT_EQ(TapActionFor(AdventureResourceState::Ready), AdventureCardTap::OpenMap);
    EXPECT_EQ(TapActionFor(AdventureResourceState::Checking), AdventureCardTap::Nothing);
    EXPECT_EQ(TapActionFor(AdventureResourceState::Downloading), AdventureCardTap::Nothing);
    EXPECT_EQ(TapActionFor(AdventureResourceState::Unknown), AdventureCardTap::Nothing);
}

}  // namespace
