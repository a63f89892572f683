/*
 * Checks how a server's version record is parsed and when it makes the local version list out of
 * date. The tests start from one valid JSON record, spoil one member at a time or replace the
 * whole body, and expect either a filled Info or an Error that says what was refused.
 */
#include "framework/resource/update/VersionInfo.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace GameFramework;

namespace {

// Returns a fresh record on each call, so a test may change its copy freely. The list hash,
// 4000000000, is above the signed 32-bit maximum and shows that hashes are read as unsigned.
nlohmann::json GoodRecord() {
    return {{"ForceUpdateGame", false},
            {"LatestGameVersion", "1.4.2"},
            {"InternalResourceVersion", 12},
            {"UpdatePrefixUri", "https://cdn.example.test/res/12/"},
            {"VersionListLength", 3456},
            {"VersionListHashCode", 4000000000u},
            {"VersionListCompressedLength", 1200},
            {"VersionListCompressedHashCode", 77}};
}

TEST(VersionInfoTest, ReadsAllEightMembers) {
    const auto parsed = ParseVersionInfo(GoodRecord().dump());
    ASSERT_TRUE(parsed.Info) << parsed.Error;
    EXPECT_EQ(*parsed.Info, (VersionInfo{false, "1.4.2", 12, "https://cdn.example.test/res/12/",
                                         3456, 4000000000u, 1200, 77}));
    // Takes the values of the unpacked list, 3456 and 4000000000, not the compressed pair 1200 and
    // 77.
    const auto expected = ExpectedList(*parsed.Info);
    EXPECT_EQ(expected.Length, 3456u);
    EXPECT_EQ(expected.Hash, 4000000000u);
}

TEST(VersionInfoTest, MalformedRecordsAreRefusedNamingTheMember) {
    // Covers missing members, wrong types, negative numbers, a fraction, and 4294967296, which is
    // 2^32 and so one more than a 32-bit hash can hold. A number is not accepted as a boolean, nor
    // a quoted number as an integer.
    const struct {
        const char* member;
        nlohmann::json value;  // null: the member is left out
    } cases[] = {
        {"ForceUpdateGame", nullptr},
        {"ForceUpdateGame", 1},
        {"LatestGameVersion", 142},
        {"InternalResourceVersion", "12"},
        {"InternalResourceVersion", -1},
        {"InternalResourceVersion", 1.5},
        {"UpdatePrefixUri", nullptr},
        {"VersionListLength", -3},
        {"VersionListHashCode", 4294967296u},
        {"VersionListCompressedLength", "1200"},
        {"VersionListCompressedHashCode", nullptr},
    };
    for (const auto& c : cases) {
        auto record = GoodRecord();
        if (c.value.is_null()) {
            record.erase(c.member);
        } else {
            record[c.member] = c.value;
        }
        const auto parsed = ParseVersionInfo(record.dump());
        EXPECT_FALSE(parsed.Info) << record.dump();
        // The error has to contain the member's name, so a bad record can be traced to the field
        // at fault.
        EXPECT_NE(parsed.Error.find(c.member), std::string::npos) << parsed.Error;
    }
}

TEST(VersionInfoTest, BodiesThatAreNotARecordAreRefused) {
    // An empty body, a web page, valid JSON that is no object, and a record cut off after 40
    // characters. All share one error prefix, whatever the cause.
    for (const std::string& body :
         std::vector<std::string>{"", "<html>Sign in to the hotel wifi</html>", "[1,2]",
                                  GoodRecord().dump().substr(0, 40)}) {
        const auto parsed = ParseVersionInfo(body);
        EXPECT_FALSE(parsed.Info) << body;
        EXPECT_NE(parsed.Error.find("version record refused"), std::string::npos);
    }
}

TEST(VersionInfoTest, ListIsOutOfDateWhenMissingOrOfAnotherVersion) {
    VersionInfo info;
    info.InternalResourceVersion = 12;
    // No local list at all counts as out of date, which covers a first start.
    EXPECT_TRUE(IsVersionListOutOfDate(info, std::nullopt));
    EXPECT_TRUE(IsVersionListOutOfDate(info, VersionList{11, {}}));
    // Older or newer: the server's version wins, so a rolled-back release is fetched too.
    EXPECT_TRUE(IsVersionListOutOfDate(info, VersionList{13, {}}));
    EXPECT_FALSE(IsVersionListOutOfDate(info, VersionList{12, {}}));
}

}  // namespace
