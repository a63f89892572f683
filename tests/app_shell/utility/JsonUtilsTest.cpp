/*
 * Checks how JSON text is read into a typed value: a boolean tells whether the text was usable,
 * and the out value is overwritten either way, with the parsed result or with the caller's
 * default. A captured log shows which failures also leave a warning.
 */
#include "app_shell/utility/JsonUtils.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using ZQ::Json::JsonUtils;

// One input with the expected answer, out value and whether a warning is logged. JSON null counts
// as success yet yields the default, while empty text fails silently.
struct JsonCase {
    const char* name;
    const char* text;
    bool ok;
    int value;
    bool warned;
};

class TryGetJsonValue : public ::testing::TestWithParam<JsonCase> {};

TEST_P(TryGetJsonValue, AnswersTheValueOrTheDefault) {
    const JsonCase& c = GetParam();
    engine::ScopedLogCapture log;
    // Starts at 0, so a result of -7 proves that the default was written.
    int value = 0;
    EXPECT_EQ(JsonUtils::TryGetJsonValue<int>(c.text, value, -7), c.ok);
    EXPECT_EQ(value, c.value);
    const std::string expected = std::string(" content:") + c.text;
    bool warned = false;
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Warning &&
            line.text.find("TryGetJsonValue failed, error:") != std::string::npos &&
            line.text.ends_with(expected))
            warned = true;
    EXPECT_EQ(warned, c.warned);
}

INSTANTIATE_TEST_SUITE_P(Cases, TryGetJsonValue,
                         ::testing::Values(JsonCase{"Number", "42", true, 42, false},
                                           JsonCase{"Empty", "", false, -7, false},
                                           JsonCase{"Null", "null", true, -7, false},
                                           JsonCase{"Malformed", "{4", false, -7, true},
                                           JsonCase{"WrongType", "\"text\"", false, -7, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JsonUtilsTest, ReadsMapsAndReplacesWhateverTheOutValueHeld) {
    std::map<std::string, bool> switches = {{"old", true}};
    EXPECT_TRUE(JsonUtils::TryGetJsonValue(R"({"Click":false,"Good":true})", switches, {}));
    EXPECT_EQ(switches, (std::map<std::string, bool>{{"Click", false}, {"Good", true}}));
    // A number is not accepted for a bool. The entries read before must vanish, not survive the
    // failure.
    EXPECT_FALSE(JsonUtils::TryGetJsonValue(R"({"Click":1})", switches, {}));
    EXPECT_TRUE(switches.empty());
    std::vector<int> list = {1};
    EXPECT_FALSE(JsonUtils::TryGetJsonValue("[1,2", list, {9}));
    EXPECT_EQ(list, std::vector<int>{9});
}

}  // namespace
