/*
 * Checks small helpers that share no state: time formatting, parsing of parameter strings and
 * integers, a repeating timer, daily task progress and Bezier paths. The emphasis is on edge
 * cases, such as negative times, malformed items, an action that throws, targets of zero or less
 * and paths with no points. The timer is fed its elapsed time by the caller, so these tests need
 * no clock.
 */
#include "app_shell/utility/DailyTaskBase.h"
#include "app_shell/utility/PathUtils.h"
#include "app_shell/utility/UpdateTimer.h"
#include "app_shell/utility/Utils.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using OskaroGame::Utils;

struct FormatCase {
    int seconds;
    const char* text;
};

class FormatTime : public ::testing::TestWithParam<FormatCase> {};

// Minutes are not capped at two digits: 6000 s gives 100:00. Division and remainder both keep the
// sign, so -65 splits into -1 and -5 and is written as -01:-05.
TEST_P(FormatTime, WritesMinutesAndSecondsWithTwoDigitsEach) {
    EXPECT_EQ(Utils::FormatTime(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatTime,
                         ::testing::Values(FormatCase{125, "02:05"}, FormatCase{0, "00:00"},
                                           FormatCase{59, "00:59"}, FormatCase{60, "01:00"},
                                           FormatCase{5999, "99:59"}, FormatCase{6000, "100:00"},
                                           FormatCase{-65, "-01:-05"}),
                         [](const auto& info) {
                             // A minus sign may not appear in a test name, so -65 becomes
                             // "Minus65s".
                             const int seconds = info.param.seconds;
                             return (seconds < 0 ? "Minus" : "") +
                                    std::to_string(seconds < 0 ? -seconds : seconds) + "s";
                         });

TEST(UtilsTest, ParseParamStringKeepsOnlyItemsOfExactlyTwoParts) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(Utils::ParseParamString("a=1;b=2"), (Pairs{{"a", "1"}, {"b", "2"}}));
    // c=3=4 has three parts and junk has one, so both are dropped. An empty key or an empty value
    // still makes two parts and is kept.
    EXPECT_EQ(Utils::ParseParamString("a=1;junk;c=3=4;=v;k=;;"),
              (Pairs{{"a", "1"}, {"", "v"}, {"k", ""}}));
    EXPECT_TRUE(Utils::ParseParamString("").empty());
}

TEST(UtilsTest, ParserIntAndSplitStr) {
    EXPECT_EQ(Utils::ParserInt("42", 7), 42);
    EXPECT_EQ(Utils::ParserInt("-3", 7), -3);
    // The whole text must be a number that fits an int; otherwise the fallback 7 is returned.
    // Trailing letters, a leading space and a value beyond the int range all count as bad.
    for (const char* bad : {"", "4x", "x4", " 4", "99999999999"})
        EXPECT_EQ(Utils::ParserInt(bad, 7), 7) << bad;
    EXPECT_TRUE(Utils::SplitStr("").empty());
    EXPECT_EQ(Utils::SplitStr("a,,b"), (std::vector<std::string>{"a", "", "b"}));
    // A separator at the end produces a final empty part.
    EXPECT_EQ(Utils::SplitStr("a,"), (std::vector<std::string>{"a", ""}));
}

// The total goes 0.4, 0.8, 1.2 and first reaches the span of 1.0 at the third update. It then
// restarts from 0, not from 0.2, so the following 0.4 does not trigger a run.
TEST(UpdateTimerTest, SpanOneFedThreeTimesPointFourRunsOnceAtTheThird) {
    ZQ::Timer::UpdateTimer timer(1.0f);
    std::vector<int> runs;
    int update = 0;
    timer.executeAction = [&] { runs.push_back(update); };
    for (update = 1; update <= 3; ++update)
        timer.Update(0.4f);
    EXPECT_EQ(runs, std::vector<int>{3});
    EXPECT_FLOAT_EQ(timer.TotalElapseSeconds(), 0.0f) << "the left-over time is dropped";
    timer.Update(0.4f);
    EXPECT_EQ(runs.size(), 1u);
}

// The exception must not leave Update, or the first call would end the test. Feeding exactly the
// span of 0.5 is enough to run the action.
TEST(UpdateTimerTest, AFailingActionIsLoggedAndTheTimerGoesOn) {
    ZQ::Timer::UpdateTimer timer(0.5f);
    int calls = 0;
    timer.executeAction = [&] {
        ++calls;
        throw std::runtime_error("boom");
    };
    engine::ScopedLogCapture log;
    timer.Update(0.5f);
    timer.Update(0.6f);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log.Contains("boom"));
}

// Supplies fixed numbers for the two virtual getters from which the base class derives progress
// and completion.
struct Counted final : ZQ::DailyTask::DailyTaskBase {
    Counted(int current, int target) : current_(current), target_(target) {}
    int CurrentNum() const override { return current_; }
    int TargetNum() const override { return target_; }
    int current_;
    int target_;
};

// Completion compares current with target, while progress also needs a target above zero. So 3 of
// 0 is completed with progress 0, and -1 of -2 likewise. 9 of 4 is capped at 1.
TEST(DailyTaskTest, ProgressIsCappedAndZeroWithoutATarget) {
    struct Case {
        int current, target;
        float progress;
        bool completed;
    };
    for (const Case& c :
         {Case{0, 4, 0.0f, false}, Case{1, 4, 0.25f, false}, Case{4, 4, 1.0f, true},
          Case{9, 4, 1.0f, true}, Case{3, 0, 0.0f, true}, Case{-1, -2, 0.0f, true}}) {
        const Counted task(c.current, c.target);
        EXPECT_FLOAT_EQ(task.Progress(), c.progress) << c.current << "/" << c.target;
        EXPECT_EQ(task.Completed(), c.completed) << c.current << "/" << c.target;
    }
    const ZQ::DailyTask::DailyTaskBase base;
    EXPECT_EQ(base.TargetNum(), 1);
    EXPECT_FALSE(base.Completed());
    EXPECT_FALSE(base.Rewarded());
}

TEST(PathUtilsTest, BezierPathsLeaveOutTheStartAndEndOnTheEnd) {
    using ZQ::Move::PathUtils;
    const engine::Vector2 start{0, 0}, control{10, 20}, end{20, 0};
    const auto one = PathUtils::Bezier2Path(1, start, control, end);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_FLOAT_EQ(one[0].x, 20.0f);
    EXPECT_FLOAT_EQ(one[0].y, 0.0f);
    const auto four = PathUtils::Bezier2Path(4, start, control, end);
    ASSERT_EQ(four.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        // Point k lies at t = (k + 1) / 4, so the path runs 0.25, 0.5, 0.75, 1. With a count of 1
        // the single point is the end itself.
        const auto expected = PathUtils::Bezier2(start, control, end, 0.25f * (k + 1));
        EXPECT_FLOAT_EQ(four[static_cast<std::size_t>(k)].x, expected.x);
        EXPECT_FLOAT_EQ(four[static_cast<std::size_t>(k)].y, expected.y);
    }
    EXPECT_FLOAT_EQ(four[1].x, 10.0f);  // t = 0.5: halfway along x, half the control's pull
    EXPECT_FLOAT_EQ(four[1].y, 10.0f);
    EXPECT_TRUE(PathUtils::Bezier2Path(0, start, control, end).empty());
    // At t = 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8. That gives x = 11.25 + 3.75 = 15 and
    // y = 11.25 + 11.25 = 22.5.
    const auto mid = PathUtils::Bezier3({0, 0}, {0, 30}, {30, 30}, {30, 0}, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 15.0f);
    EXPECT_FLOAT_EQ(mid.y, 22.5f);
}

}  // namespace
