/*
 * Tests how remote numbers, which arrive as doubles, become 32-bit ints under two different rules.
 * The fixture gives the ad config a source it can still reach, and each case puts one number
 * there, or none, before reading. The unlock count is kept in range at both ends, while the game
 * way turns whatever does not fit into the smallest int.
 */
#include "ad_sdk/config/RemoteConfigProvider.h"
#include "app_shell/constant/AppConstant.h"
#include "tests/ad_sdk/ScopedAdConfig.h"
#include "tests/app_shell/AccountHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using namespace appshelltest;
namespace AppConstant = Velmora::scripts::Constant::AppConstant;

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t IntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t IntMin = std::numeric_limits<std::int32_t>::min();

// A ready remote source that answers the numbers it is given; with `failing` set every read
// fails as a value that does not read as a number.
class NumberSource final : public ZQ::RemoteConfigProvider {
  public:
    bool Ready() override { return true; }
    ZQ::RemoteMode GetMode() const override { return ZQ::RemoteMode::Local; }
    std::optional<double> DoubleValue(std::string_view key) override {
        if (failing) throw std::runtime_error("not a number");
        auto it = numbers.find(std::string(key));
        // An absent key is answered with none, which is a different case from a stored zero and
        // from a failed read.
        if (it == numbers.end()) return std::nullopt;
        return it->second;
    }

    std::map<std::string, double, std::less<>> numbers;
    bool failing = false;
};

class RemoteNumbersTest : public ScopedAdConfigTest {
  protected:
    RemoteNumbersTest() {
        auto owned = std::make_unique<NumberSource>();
        // The config takes ownership of the source below, so this plain pointer is kept to change
        // the numbers after Init. It is valid only while the config holds the source.
        source = owned.get();
        ZQ::AdConfig::Sources sources;
        sources.push_back(std::move(owned));
        Config().Init(std::move(sources), ZQ::RemoteMode::Local);
    }

    NumberSource* source = nullptr;
};

struct NumberCase {
    const char* name;
    std::optional<double> remote;  // none: the key is absent
    std::int32_t expected;
};

TEST_F(RemoteNumbersTest, AdventureUnlockGameTimesIsTruncatedAndAtLeastOneUnlessBelowOne) {
    // 0.5 is cut to 0 and stays 0, while an exact 0 gives 1, so the rule has to look at the value
    // before cutting it. 2147483647.9 still fits once its fraction is gone.
    const NumberCase cases[] = {
        {"absent", std::nullopt, 1},
        {"3.7", 3.7, 3},
        {"2.9", 2.9, 2},
        {"0.5 opens at the next new game", 0.5, 0},
        {"0", 0.0, 1},
        {"-4", -4.0, 1},
        {"NaN", NaN, 1},
        {"-infinity", -Infinity, 1},
        {"infinity", Infinity, IntMax},
        {"1e300", 1e300, IntMax},
        {"just below the limit", 2147483647.9, IntMax},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the absent case would depend on what an earlier case left behind.
        source->numbers.clear();
        if (c.remote) source->numbers["adventure_unlock_game_times"] = *c.remote;
        EXPECT_EQ(AppConstant::GetAdventureUnlockGameTimes(), c.expected);
    }
}

TEST_F(RemoteNumbersTest, GameWayIsTruncatedAndAnUnrepresentableValueGivesTheSmallestInt) {
    AccountHarness app;
    // Cutting goes toward zero, so -2.5 gives -2 and not -3. Positive infinity gives the smallest
    // int here, unlike the unlock count, where it gives the largest.
    const NumberCase cases[] = {
        {"absent", std::nullopt, 0},    {"31010.9", 31010.9, 31010},
        {"4119", 4119.0, 4119},         {"-2.5", -2.5, -2},
        {"infinity", Infinity, IntMin}, {"-infinity", -Infinity, IntMin},
        {"NaN", NaN, IntMin},           {"1e300", 1e300, IntMin},
        {"-1e300", -1e300, IntMin},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.name);
        source->numbers.clear();
        if (c.remote) source->numbers["game_way"] = *c.remote;
        EXPECT_EQ(app.Account().GameWay(), c.expected);
    }
}

TEST_F(RemoteNumbersTest, ReadFailureGivesTheDefaults) {
    AccountHarness app;
    // Both keys hold good values that differ from the defaults, so the 0 and the 1 below can only
    // come from the failed read.
    source->numbers = {{"game_way", 31010}, {"adventure_unlock_game_times", 5}};
    source->failing = true;
    EXPECT_EQ(app.Account().GameWay(), 0);
    EXPECT_EQ(AppConstant::GetAdventureUnlockGameTimes(), 1);
}

}  // namespace
