/*
 * Checks a dictionary that parses lines of key, tab and value, then formats the stored templates
 * with arguments. The fixture loads four texts before each test; the tests then look at
 * formatting, at refused input and at changes to single entries.
 */
#include "framework/localization/LocalizationDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using GameFramework::LocalizationDictionary;

class LocalizationDictionaryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The text mixes line ends, has a comment and a blank line, and ends without a newline. A
        // fatal failure here keeps the test body from running on an incomplete dictionary.
        ASSERT_TRUE(
            dict.ParseData("# texts of the settings screen\r\n"
                           "Settings.Title\tSettings\r\n"
                           "\n"
                           "Update.Progress\tUpdating resources...({0}/{1})\n"
                           "Two.Lines\tfirst\\nsecond\n"
                           "Score\t{0:>5}"));
    }
    LocalizationDictionary dict;
};

TEST_F(LocalizationDictionaryTest, FormatsTemplatesAndReportsMissingKeysAndBadArguments) {
    EXPECT_EQ(dict.DictionaryCount(), 4u);
    EXPECT_EQ(dict.GetString("Settings.Title"), "Settings");
    EXPECT_EQ(dict.GetString("Update.Progress", 2, 5), "Updating resources...(2/5)");
    // The template asks for right alignment in five columns, so 42 gets three spaces in front.
    EXPECT_EQ(dict.GetString("Score", 42), "   42");
    // The source text holds a backslash followed by n, not a line break; the parser turns the pair
    // into one.
    EXPECT_EQ(dict.GetString("Two.Lines"), "first\nsecond");
    EXPECT_EQ(dict.GetString("Nope"), "<NoKey>Nope");
    EXPECT_EQ(dict.GetString("Nope", 1), "<NoKey>Nope");
    // One argument cannot fill {1}, so the result carries the key and the raw template instead of
    // a half-filled text.
    EXPECT_EQ(dict.GetString("Update.Progress", 2),
              "<Error>Update.Progress,Updating resources...({0}/{1})");
    const std::vector<std::string> args{"3", "9"};
    EXPECT_EQ(dict.GetStringWithArguments("Update.Progress", args), "Updating resources...(3/9)");
    EXPECT_EQ(dict.GetStringWithArguments("Update.Progress", std::vector<std::string>{"3"}),
              "<Error>Update.Progress,Updating resources...({0}/{1})");
}

TEST_F(LocalizationDictionaryTest, ABadLineAddsNothingFromThatText) {
    // The first line is valid, yet New.Key must be missing afterwards: a text is taken as a whole
    // or not at all.
    EXPECT_FALSE(dict.ParseData("New.Key\tvalue\nno tab on this line\n"));
    EXPECT_FALSE(dict.ParseData("\tvalue without key\n"));
    EXPECT_FALSE(dict.HasRawString("New.Key"));
    EXPECT_EQ(dict.DictionaryCount(), 4u);
}

TEST_F(LocalizationDictionaryTest, RawStringsCanBeReadAddedAndRemoved) {
    EXPECT_EQ(dict.GetRawString("Update.Progress"), "Updating resources...({0}/{1})");
    EXPECT_EQ(dict.GetRawString("Nope"), "");
    // Adding never overwrites: the second call gives false. Parsing does replace, as the new title
    // below shows.
    EXPECT_TRUE(dict.AddRawString("Toast", "Saved"));
    EXPECT_FALSE(dict.AddRawString("Toast", "again"));
    EXPECT_TRUE(dict.RemoveRawString("Toast"));
    EXPECT_FALSE(dict.RemoveRawString("Toast"));
    ASSERT_TRUE(dict.ParseData("Settings.Title\tRéglages\n"));  // a later text replaces
    EXPECT_EQ(dict.GetString("Settings.Title"), "Réglages");
    dict.RemoveAllRawStrings();
    EXPECT_EQ(dict.DictionaryCount(), 0u);
}

}  // namespace
