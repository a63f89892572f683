/*
 * Checks the helpers that turn data table text into numbers, vectors and cells. Blanks around a
 * number are allowed, but the rest of the text must be the number as a whole.
 */
#include "framework/datatable/DataTableExtension.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ext = GameFramework::DataTableExtension;

TEST(DataTableExtension, ParseIntReadsWholeNumbersAndGivesZeroForAnythingElse) {
    struct Case {
        std::string text;
        std::optional<int> parsed;
    };
    // Empty braces mean no value. 2147483648 is one above the largest int and is refused, not
    // wrapped.
    const Case cases[] = {
        {"42", 42},
        {" 42\t", 42},
        {"+7", 7},
        {"-3", -3},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", {}},
        {"", {}},
        {"   ", {}},
        {"abc", {}},
        {"1.5", {}},
        {"12abc", {}},
        {"1 2", {}},
        {"+-1", {}},
        {"+", {}},
        {"1,000", {}},
        {"0x10", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ext::TryParseInt(c.text), c.parsed) << "'" << c.text << "'";
        // ParseInt gives 0 for bad text, so only TryParseInt can tell that from a real zero.
        EXPECT_EQ(ext::ParseInt(c.text), c.parsed.value_or(0)) << "'" << c.text << "'";
    }
}

TEST(DataTableExtension, ParseFloatIsLocaleFreeAndRefusesNonNumbers) {
    struct Case {
        std::string text;
        std::optional<float> parsed;
    };
    // 1e50 is beyond the range of float and is refused instead of becoming infinity.
    const Case cases[] = {
        {"0.5", 0.5f},   {" 1.25 ", 1.25f}, {"-2", -2.0f}, {"+3.5", 3.5f}, {".5", 0.5f},
        {"1e2", 100.0f}, {"abc", {}},       {"", {}},      {"1,5", {}},    {"1.5x", {}},
        {"nan", {}},     {"inf", {}},       {"1e50", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ext::ParseFloat(c.text), c.parsed) << "'" << c.text << "'";
}

TEST(DataTableExtension, ParseVector2NeedsExactlyTwoNumbers) {
    EXPECT_EQ(ext::ParseVector2("1.5, -2"), (std::array<float, 2>{1.5f, -2.0f}));
    EXPECT_EQ(ext::ParseVector2("1"), std::nullopt);
    EXPECT_EQ(ext::ParseVector2("1,2,3"), std::nullopt);
    EXPECT_EQ(ext::ParseVector2("1,x"), std::nullopt);
}

TEST(DataTableExtension, SplitDataRowKeepsEmptyCellsAndTrimsEachCell) {
    // Three tabs make four cells, so the empty one between neighbouring tabs and the one after the
    // last tab both count.
    EXPECT_EQ(ext::SplitDataRow(" 1 \t\tName \t"), (std::vector<std::string>{"1", "", "Name", ""}));
    EXPECT_EQ(ext::SplitDataRow(""), (std::vector<std::string>{""}));
}
