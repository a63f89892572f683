/*
 * Pins down how a policy configuration record gets its values: from built-in defaults, from a JSON
 * text laid over them, or from a text looked up under a remote key. Parsing tests hand literal
 * texts to ParseConfig; loading tests fill a map of texts by key and call LoadConfig, which picks
 * the key and parses what it finds. Both are templates on the record type, which decides the
 * defaults an incomplete text leaves in place. An empty optional means that no usable
 * configuration was found.
 */
#include "block_generation/policy/BlockGeneratePolicyConfig.h"

#include "engine/core/Log.h"
#include "tests/block_generation/policy/PolicyTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Velmora::scripts::BlockGenerate::BlockGeneratePolicyConfig;
using Velmora::scripts::BlockGenerate::BlockGeneratePolicyConfig4119;
using Velmora::scripts::BlockGenerate::BlockGenerateScriptConfig31010;
using Range = BlockGeneratePolicyConfig::TimeRange;

TEST(BlockGeneratePolicyConfig, EachRecordStartsFromItsOwnDefaults) {
    const BlockGeneratePolicyConfig shared;
    EXPECT_EQ(shared.CompareScore, 1440);
    EXPECT_EQ(shared.DeathTimeRange, (Range{240, 360}));
    EXPECT_EQ(shared.HardTimeRange, (Range{1280, 180}));
    EXPECT_EQ(shared.RandomAlgoScore, 3000);

    const BlockGeneratePolicyConfig4119 way4119;
    EXPECT_EQ(way4119.CompareScore, 1440);
    EXPECT_EQ(way4119.DeathTimeRange, (Range{480, 600}));
    EXPECT_EQ(way4119.HardTimeRange, (Range{180, 240}));
    EXPECT_EQ(way4119.RandomAlgoScore, 3000);
    EXPECT_EQ(way4119.HardPlaceCount, 10);
    EXPECT_EQ(way4119.DeathPlaceCount, 15);
    EXPECT_EQ(way4119.HardMinScore, 1000);
    EXPECT_EQ(way4119.DeathMinScore, 1000);

    // Record 31010 has two sets of defaults. A newly constructed one matches the shared record in
    // the members they have in common, while DefaultConfig() carries its own ranges, such as {0,
    // 240} instead of {240, 360}. The cast limits the comparison to the shared part.
    EXPECT_EQ(static_cast<const BlockGeneratePolicyConfig&>(BlockGenerateScriptConfig31010()),
              shared);
    const auto& fallback = BlockGenerateScriptConfig31010::DefaultConfig();
    EXPECT_EQ(fallback.CompareScore, 1440);
    EXPECT_EQ(fallback.DeathTimeRange, (Range{0, 240}));
    EXPECT_EQ(fallback.HardTimeRange, (Range{120, 180}));
    EXPECT_EQ(fallback.RandomAlgoScore, 3000);
}

TEST(BlockGeneratePolicyConfig, ATextSettingOneMemberKeepsEveryOtherDefaultOfTheRecord) {
    const auto config = BlockGeneratePolicyConfig::ParseConfig<BlockGeneratePolicyConfig4119>(
        R"({"DeathMinScore":500})");
    ASSERT_TRUE(config);
    BlockGeneratePolicyConfig4119 expected;
    expected.DeathMinScore = 500;
    EXPECT_EQ(*config, expected);

    // The alternative record starts from the shared defaults, not from its fallback.
    const auto script = BlockGeneratePolicyConfig::ParseConfig<BlockGenerateScriptConfig31010>(
        R"({"DeathTimeRange":[30,60]})");
    ASSERT_TRUE(script);
    // The untouched range tells the two sets of defaults apart: the shared one is {1280, 180},
    // while the fallback would give {120, 180}.
    EXPECT_EQ(script->HardTimeRange, (Range{1280, 180}));
    EXPECT_EQ(script->DeathTimeRange, (Range{30, 60}));
}

TEST(BlockGeneratePolicyConfig, EveryMemberIsReadByItsName) {
    // Each value differs from its member's default, so a name that is not matched shows up as a
    // failure. Zero and negative counts are taken as given, and an unknown name does not spoil the
    // text.
    const auto config = BlockGeneratePolicyConfig::ParseConfig<BlockGeneratePolicyConfig4119>(R"({
        "CompareScore": 2000, "DeathTimeRange": [10, 20, 30], "HardTimeRange": [300, 100],
        "RandomAlgoScore": 5000, "HardPlaceCount": 0, "DeathPlaceCount": -3,
        "HardMinScore": 700, "DeathMinScore": 800, "SomethingElse": "ignored"})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->CompareScore, 2000);
    EXPECT_EQ(config->DeathTimeRange, (Range{10, 20})) << "entries past the second are not read";
    EXPECT_EQ(config->HardTimeRange, (Range{300, 100})) << "kept as given; the draw orders them";
    EXPECT_EQ(config->RandomAlgoScore, 5000);
    EXPECT_EQ(config->HardPlaceCount, 0);
    EXPECT_EQ(config->DeathPlaceCount, -3);
    EXPECT_EQ(config->HardMinScore, 700);
    EXPECT_EQ(config->DeathMinScore, 800);
}

TEST(BlockGeneratePolicyConfig, ARangeWithoutTwoBoundsKeepsItsDefault) {
    // Too few entries or a null leaves just this member at its default. A null for CompareScore is
    // treated more strictly and rejects the text.
    for (const char* text :
         {R"({"HardTimeRange":[200]})", R"({"HardTimeRange":[]})", R"({"HardTimeRange":null})"}) {
        SCOPED_TRACE(text);
        engine::ScopedLogCapture log;
        // text + 1 drops the opening brace of the case, so the first one becomes
        // {"CompareScore":900,"HardTimeRange":[200]}. The added member shows that the fallback is
        // limited to the range.
        const auto config = BlockGeneratePolicyConfig::ParseConfig<BlockGeneratePolicyConfig4119>(
            std::string(R"({"CompareScore":900,)") + (text + 1));
        ASSERT_TRUE(config);
        EXPECT_EQ(config->HardTimeRange, (Range{180, 240}));
        EXPECT_EQ(config->CompareScore, 900) << "the rest of the text still counts";
        EXPECT_TRUE(log.Contains("HardTimeRange")) << "the kept default is reported";
    }
}

// Whole numbers an int holds are read (also when written as 500.0); anything else makes the
// text unusable, so the whole record keeps its defaults rather than a half-read mixture.
TEST(BlockGeneratePolicyConfig, AMemberOfTheWrongTypeOrRangeRejectsTheWholeText) {
    struct Case {
        const char* text;
        std::optional<int> compareScore;  // none: the text is rejected
    };
    // The rows step over both ends of int: 2147483647 is read and 2147483648 is not, and likewise
    // on the negative side. Quoted digits, true and null are not converted to numbers. A range
    // entry of the wrong type also rejects the text, unlike a range that is merely too short.
    const Case cases[] = {
        {R"({"CompareScore":500.0,"DeathMinScore":1})", 500},
        {R"({"CompareScore":-2147483648,"DeathMinScore":1})", -2147483648},
        {R"({"CompareScore":2147483647,"DeathMinScore":1})", 2147483647},
        {R"({"CompareScore":2147483648,"DeathMinScore":1})", std::nullopt},
        {R"({"CompareScore":-2147483649,"DeathMinScore":1})", std::nullopt},
        {R"({"CompareScore":1e20,"DeathMinScore":1})", std::nullopt},
        {R"({"CompareScore":99999999999999999999,"DeathMinScore":1})", std::nullopt},
        {R"({"CompareScore":1e400,"DeathMinScore":1})", std::nullopt},
        {R"({"CompareScore":3.5,"DeathMinScore":1})", std::nullopt},
        {R"({"CompareScore":"1500","DeathMinScore":1})", std::nullopt},
        {R"({"CompareScore":true,"DeathMinScore":1})", std::nullopt},
        {R"({"CompareScore":null,"DeathMinScore":1})", std::nullopt},
        {R"({"DeathMinScore":1,"HardTimeRange":[1,"2"]})", std::nullopt},
        {R"({"DeathMinScore":1,"HardTimeRange":[1,2.5]})", std::nullopt},
        {R"({"DeathMinScore":1,"HardTimeRange":"1,2"})", std::nullopt},
        {R"({"DeathMinScore":1,"HardTimeRange":{"0":1,"1":2}})", std::nullopt},
        {R"([1, 2])", std::nullopt},
        {R"(4119)", std::nullopt},
        {R"(not json)", std::nullopt},
        {R"({"CompareScore":1500,)", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::ScopedLogCapture log;
        const auto config =
            BlockGeneratePolicyConfig::ParseConfig<BlockGeneratePolicyConfig4119>(c.text);
        if (c.compareScore) {
            ASSERT_TRUE(config);
            EXPECT_EQ(config->CompareScore, *c.compareScore);
            EXPECT_EQ(config->DeathMinScore, 1);
        } else {
            // No record comes back at all, so a caller cannot mistake bare defaults for a text
            // that was read. The empty text takes this path too and is logged like the others.
            EXPECT_EQ(config, std::nullopt);
            EXPECT_TRUE(log.Contains("BlockGeneratePolicyConfig - ParseConfig failed:"));
        }
    }
}

class LoadConfigTest : public policy_test::RemoteConfigTest {};

TEST_F(LoadConfigTest, TheWaysOwnKeyComesFirstThenTheGenericKey) {
    // An unset text means that the key is absent, an empty string that it exists with nothing in
    // it. The lookup treats both alike and moves on to the generic key.
    struct Case {
        const char* name;
        std::optional<std::string> wayText;
        std::optional<std::string> genericText;
        std::optional<int> compareScore;  // none: no configuration
    };
    const Case cases[] = {
        {"own key", R"({"CompareScore":1})", R"({"CompareScore":2})", 1},
        {"own key empty", "", R"({"CompareScore":2})", 2},
        {"own key absent", std::nullopt, R"({"CompareScore":2})", 2},
        // A text that does not read does not fall through to the generic key.
        {"own key unreadable", "{", R"({"CompareScore":2})", std::nullopt},
        {"both empty", "", "", std::nullopt},
        {"neither", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The map outlives a row, and unset texts are skipped below rather than erased. Without
        // the clear, the row for an absent key would still find the empty text of the row before.
        remote->texts.clear();
        if (c.wayText) remote->texts["block_generate_script_4119"] = *c.wayText;
        if (c.genericText) remote->texts["block_generate_script"] = *c.genericText;
        const auto config =
            BlockGeneratePolicyConfig::LoadConfig<BlockGeneratePolicyConfig4119>(4119);
        if (c.compareScore) {
            ASSERT_TRUE(config);
            EXPECT_EQ(config->CompareScore, *c.compareScore);
        } else {
            EXPECT_EQ(config, std::nullopt);
        }
    }
}

TEST_F(LoadConfigTest, AWayOfZeroOrBelowReadsOnlyTheGenericKey) {
    // These two keys are decoys: if a suffix were built from 0 or -5, the result would be 1
    // instead of 2.
    remote->texts["block_generate_script_0"] = R"({"CompareScore":1})";
    remote->texts["block_generate_script_-5"] = R"({"CompareScore":1})";
    remote->texts["block_generate_script"] = R"({"CompareScore":2})";
    for (const int way : {0, -5}) {
        const auto config = BlockGeneratePolicyConfig::LoadConfig<BlockGeneratePolicyConfig>(way);
        ASSERT_TRUE(config) << way;
        EXPECT_EQ(config->CompareScore, 2) << way;
    }
    // A positive way does use its suffixed key, and its 3 wins over the generic 2 still in the
    // map.
    remote->texts["block_generate_script_31010"] = R"({"CompareScore":3})";
    EXPECT_EQ(
        BlockGeneratePolicyConfig::LoadConfig<BlockGenerateScriptConfig31010>(31010)->CompareScore,
        3);
}

TEST(BlockGeneratePolicyConfig, WithoutRemoteConfigurationThereIsNoText) {
    // No fixture is used here, so the test removes the configuration source itself. The text is
    // then empty rather than an error, and LoadConfig turns that into an empty optional.
    ZQ::AdConfig::Reset();
    EXPECT_EQ(BlockGeneratePolicyConfig::LoadConfigText(4119), "");
    EXPECT_EQ(BlockGeneratePolicyConfig::LoadConfig<BlockGeneratePolicyConfig4119>(4119),
              std::nullopt);
}

}  // namespace
