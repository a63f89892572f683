/*
 * Checks that BoundedJson::Parse refuses text over its size or depth limit or that is not valid
 * JSON, giving the reason in its error argument, and that Depth counts nested arrays and objects.
 */
#include "engine/io/BoundedJson.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::JsonLimits;
using nlohmann::json;
namespace BoundedJson = engine::BoundedJson;

// Nested(3) gives "[[[]]]", so the depth equals the argument and the innermost array is empty.
std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(BoundedJson, AcceptsUpToTheDepthAndRefusesOneMore) {
    const JsonLimits limits{1024, 8};
    std::string error;
    const auto atLimit = BoundedJson::Parse(Nested(8), limits, error);
    ASSERT_TRUE(atLimit.has_value()) << error;
    EXPECT_EQ(BoundedJson::Depth(*atLimit), 8);
    EXPECT_FALSE(BoundedJson::Parse(Nested(9), limits, error).has_value());
    EXPECT_EQ(error, "nesting deeper than 8 levels");
    // Objects count like arrays: two objects and seven arrays make nine levels, one above the
    // limit.
    EXPECT_FALSE(BoundedJson::Parse(R"({"a":{"b":[[[[[[[1]]]]]]]}})", limits, error));
}

TEST(BoundedJson, RefusesAHundredThousandLevelsWithoutBuildingThem) {
    std::string error;
    EXPECT_FALSE(BoundedJson::Parse(Nested(100'000), engine::kPlayerFileLimits, error));
    EXPECT_EQ(error, "nesting deeper than 64 levels");
}

TEST(BoundedJson, RefusesTextPastTheSizeAndInvalidText) {
    std::string error;
    EXPECT_FALSE(BoundedJson::Parse(R"({"a": "0123456789"})", {10, 8}, error));
    EXPECT_EQ(error, "larger than 10 bytes");
    EXPECT_FALSE(BoundedJson::Parse("{\"a\":", {100, 8}, error));
    EXPECT_NE(error.find("not valid JSON"), std::string::npos);
    EXPECT_FALSE(BoundedJson::Parse("{} {}", {100, 8}, error));
    const auto good = BoundedJson::Parse(R"({"a": [1, {"b": null}]})", {100, 8}, error);
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ(*good, json::parse(R"({"a": [1, {"b": null}]})"));
}

TEST(BoundedJson, DepthOfAValueBuiltInCodeNeedsNoRecursion) {
    // A scalar adds no level, while an empty container counts as one.
    EXPECT_EQ(BoundedJson::Depth(json(5)), 0);
    EXPECT_EQ(BoundedJson::Depth(json::object()), 1);
    EXPECT_EQ(BoundedJson::Depth(json{{"a", json::array({1, json::array({2})})}}), 3);
    json deep = json::array();
    for (int i = 0; i < 100'000; ++i) {
        json outer = json::array();
        // Moving hands over the inner value as it is; a copy would walk the whole chain at each
        // wrap. The innermost array is one level and the loop adds 100,000.
        outer.push_back(std::move(deep));
        deep = std::move(outer);
    }
    EXPECT_EQ(BoundedJson::Depth(deep), 100'001);
}

}  // namespace
