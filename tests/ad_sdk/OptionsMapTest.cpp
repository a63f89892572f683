/*
 * Checks how option text such as "a=1;b=2" becomes an ordered map or a plain list of pairs, and
 * how values are then read as int, double or string. The map keeps one value per name at the place
 * where the name was first seen, while the pair list keeps repeats. Size limits are tested by
 * generating long texts and capturing the log. The last tests cover the readers' defaults and the
 * masking of keys before text is logged.
 */
#include "ad_sdk/config/AdConfig.h"
#include "ad_sdk/config/OptionsMap.h"
#include "support/ParamName.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include <limits>

using ZQ::AdConfig;
using ZQ::OptionsMap;
using Items = std::vector<OptionsMap::Item>;

namespace {

// Copies the map in iteration order, so that a comparison checks order as well as content.
Items ItemsOf(const OptionsMap& options) {
    return Items(options.begin(), options.end());
}

struct ParseCase {
    const char* text;
    Items expected;
    // GoogleTest finds this by argument-dependent lookup and prints the text when it reports a
    // case.
    friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class OptionsParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(OptionsParse, GivesTheItemsInFirstSeenOrder) {
    EXPECT_EQ(ItemsOf(AdConfig::ParserParams2Dict(GetParam().text)), GetParam().expected)
        << "text: \"" << GetParam().text << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    OptionsStrings, OptionsParse,
    ::testing::Values(ParseCase{"a=1;b=2;a=3",
                                {{"a", "3"}, {"b", "2"}}},         // later value, first position
                      ParseCase{"url=x?y=1", {{"url", "x?y=1"}}},  // split at the first "=" only
                      ParseCase{";=5;c", {}},                      // empty, nameless, no "="
                      ParseCase{"", {}}, ParseCase{"a=", {{"a", ""}}},  // an empty value is a value
                      ParseCase{" a = 1 ;b=2", {{" a ", " 1 "}, {"b", "2"}}},  // nothing is trimmed
                      ParseCase{"own=2;medm=1", {{"own", "2"}, {"medm", "1"}}},
                      ParseCase{"a=1;;;b=2;", {{"a", "1"}, {"b", "2"}}}),
    [](const auto& info) { return testsupport::ParamName(info.index, info.param.text); });

TEST(OptionPairs, KeepRepeatsAndOnlyItemsOfExactlyTwoParts) {
    // Here every "=" splits: "url=x?y=1" has three parts and "d" has one, so both are dropped,
    // while "=c" has two and stays with an empty name.
    EXPECT_EQ(AdConfig::ParserParams("a=1;b=;=c;url=x?y=1;d;a=2"),
              (Items{{"a", "1"}, {"b", ""}, {"", "c"}, {"a", "2"}}));
    EXPECT_TRUE(AdConfig::ParserParams("").empty());
}

// "n0=0;n1=1;...": `count` distinct names.
std::string ManyOptions(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += "n" + std::to_string(i) + "=" + std::to_string(i) + ";";
    return text;
}

TEST(OptionsLimits, ItemsPastTheLimitAreIgnoredAndLogged) {
    // This makes 4596 names counting from n0, so n4095 is the last one kept and n4096 the first
    // one dropped.
    const std::string text = ManyOptions(ZQ::kMaxOptionItems + 500);
    // Makes sure the item limit is what gets tested; a text over the byte limit would give no
    // options at all.
    ASSERT_LE(text.size(), ZQ::kMaxOptionsTextBytes);
    engine::ScopedLogCapture log;
    const OptionsMap options = AdConfig::ParserParams2Dict(text);
    EXPECT_EQ(options.size(), ZQ::kMaxOptionItems);
    EXPECT_EQ(options.Find("n4095"), "4095");
    EXPECT_FALSE(options.Contains("n4096"));
    EXPECT_TRUE(log.Contains("only the first 4096"));
    EXPECT_EQ(AdConfig::ParserParams(text).size(), ZQ::kMaxOptionItems);
}

TEST(OptionsLimits, TextPastTheLimitGivesNoOptions) {
    // The "a=" in front puts the text two bytes over the limit. It is refused whole, not cut to
    // fit.
    const std::string text = "a=" + std::string(ZQ::kMaxOptionsTextBytes, 'x');
    engine::ScopedLogCapture log;
    EXPECT_TRUE(AdConfig::ParserParams2Dict(text).empty());
    EXPECT_TRUE(AdConfig::ParserParams(text).empty());
    EXPECT_TRUE(log.Contains("ignored"));
}

TEST(OptionsLimits, ManyNamesKeepFirstSeenOrderAndTheLaterValue) {
    // The repeated n17 takes the new value in its old slot, so the size stays 4000 and position 17
    // still holds n17.
    OptionsMap options = AdConfig::ParserParams2Dict(ManyOptions(4000) + "n17=late;");
    ASSERT_EQ(options.size(), 4000u);
    EXPECT_EQ(options.Find("n17"), "late");
    EXPECT_EQ(std::next(options.begin(), 17)->first, "n17");
    EXPECT_EQ(std::next(options.begin(), 3999)->first, "n3999");
    // A name set after parsing goes to the end and must be found there as well, not only names
    // that came from the text.
    options.Set("added", "1");
    EXPECT_EQ(std::prev(options.end())->first, "added");
    EXPECT_EQ(options.Find("added"), "1");
}

TEST(OptionReaders, IntOptionsReadOnlyWholeDecimalIntegers) {
    // The parser keeps the blanks of " 5 " and the int reader accepts them. A fraction, a word, a
    // hex form, an empty value or 99999999999, too large for a 32-bit int, gives the default.
    const OptionsMap opts = OptionsMap::Parse(
        "n=42;neg=-7;plus=+3;blank= 5 ;frac=1.5;word=abc;big=99999999999;empty=;hex=0x10");
    const struct {
        const char* name;
        int expected;
    } cases[] = {{"n", 42},    {"neg", -7}, {"plus", 3},   {"blank", 5}, {"frac", -1},
                 {"word", -1}, {"big", -1}, {"empty", -1}, {"hex", -1},  {"missing", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(AdConfig::GetOptAsInt(opts, c.name, -1), c.expected) << c.name;
}

TEST(OptionReaders, DoubleOptionsRefuseNonFiniteAndOutOfRangeNumbers) {
    const OptionsMap opts =
        OptionsMap::Parse("d=2.5;e=1e3;nan=nan;inf=inf;ninf=-Infinity;huge=1e400;word=x");
    EXPECT_DOUBLE_EQ(AdConfig::GetOptAsDoublt(opts, "d", 0), 2.5);
    EXPECT_DOUBLE_EQ(AdConfig::GetOptAsDoublt(opts, "e", 0), 1000.0);
    // The default is 7 here so that a refused value cannot be mistaken for a conversion that
    // yields 0; 1e400 is beyond the range of a double.
    for (const char* name : {"nan", "inf", "ninf", "huge", "word", "missing"})
        EXPECT_DOUBLE_EQ(AdConfig::GetOptAsDoublt(opts, name, 7), 7.0) << name;
}

TEST(OptionReaders, StringOptionsGiveTheValueOrTheDefaultWhenAbsent) {
    const OptionsMap opts = OptionsMap::Parse("a=;b=x");
    // A name with an empty value counts as present, so the default is not used.
    EXPECT_EQ(AdConfig::GetOptAsString(opts, "a", "d"), "");
    EXPECT_EQ(AdConfig::GetOptAsString(opts, "b", "d"), "x");
    EXPECT_EQ(AdConfig::GetOptAsString(opts, "c", "d"), "d");
}

TEST(RedactForLog, HidesKeysButKeepsEverythingElse) {
    // Both app_key and App_Key2 lose their values, so neither letter case nor a suffix prevents
    // masking; names, separators and the bare "x" come through unchanged.
    EXPECT_EQ(ZQ::RedactForLog("medm_f=unit1;app_key=SECRET;App_Key2=S2;x"),
              "medm_f=unit1;app_key=***;App_Key2=***;x");
    EXPECT_EQ(ZQ::RedactForLog("4119"), "4119");
    EXPECT_EQ(ZQ::RedactForLog(""), "");
}

}  // namespace
