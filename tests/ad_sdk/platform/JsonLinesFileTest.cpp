/*
 * Checks that a JSON-lines file survives torn writes, stays within its size limit, and carries
 * service records in a fixed layout. The tests append through JsonLinesFile or
 * LocalAnalyticsService and read the result back with ReadJsonLines, which returns the lines as
 * text, so the comparisons are exact to the character.
 */
#include "ad_sdk/platform/JsonLinesFile.h"

#include "ad_sdk/platform/LocalAnalyticsService.h"
#include "engine/io/AtomicFile.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <fstream>

namespace {

using ZQ::JsonLinesFile;
using ZQ::ReadJsonLines;

// Goes past JsonLinesFile and adds no newline, which is how a half-written record looks on disk.
// Binary mode keeps the bytes as given.
void WriteRaw(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << bytes;
}

class JsonLinesFileTest : public ::testing::Test {
  protected:
    // No test creates the "svc" folder, so the first write has to.
    std::filesystem::path File() const { return temp_.Path() / "svc" / "records.jsonl"; }
    testsupport::ScopedTempDir temp_{"jsonlines"};
};

TEST_F(JsonLinesFileTest, ALineCutShortByACrashStaysAloneAndLaterRecordsReadWhole) {
    JsonLinesFile file(File());
    ASSERT_TRUE(file.Append(R"({"n":1})"));
    // The process died in the middle of its second record.
    WriteRaw(File(), R"({"n":2,"na)");
    // This record must begin on a new line. Glued to the torn tail it would be unreadable too, and
    // record 3 would be lost along with record 2.
    ASSERT_TRUE(file.Append(R"({"n":3})"));
    ASSERT_TRUE(file.Append(R"({"n":4})"));
    EXPECT_EQ(ReadJsonLines(File()),
              (std::vector<std::string>{R"({"n":1})", R"({"n":3})", R"({"n":4})"}));
}

TEST_F(JsonLinesFileTest, AFullFileRotatesAndKeepsOneOlderFile) {
    // Each record is 8 bytes with its newline: three fit in 24.
    JsonLinesFile file(File(), 24);
    // Records 1 to 3 fill the file, 4 would pass 24 bytes and rotates it, 5 and 6 fit, and 7
    // rotates again. The second rotation replaces the older file, so 1 to 3 are gone.
    for (int n = 1; n <= 7; ++n)
        ASSERT_TRUE(file.Append(fmt::format(R"({{"n":{0}}})", n)));
    EXPECT_EQ(ReadJsonLines(file.RotatedFile()),
              (std::vector<std::string>{R"({"n":4})", R"({"n":5})", R"({"n":6})"}));
    EXPECT_EQ(ReadJsonLines(File()), (std::vector<std::string>{R"({"n":7})"}));
    EXPECT_LE(std::filesystem::file_size(File()), 24u);
}

TEST_F(JsonLinesFileTest, AServiceRecordHoldsTimeServiceKindNameAndParametersInThatOrder) {
    const auto at = std::chrono::sys_days{std::chrono::year{2026} / 12 / 29} +
                    std::chrono::hours{19} + std::chrono::milliseconds{30'125};
    ZQ::LocalAnalyticsService service("app", File(), [at] { return at; });
    // ordered_json keeps the order of insertion, so "z" stays before "a"; plain nlohmann::json
    // would sort the keys.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    params["z"] = "1";
    params["a"] = "2";
    service.Record("event", "ClassicGameStart", params);
    EXPECT_EQ(
        ReadJsonLines(File()),
        (std::vector<std::string>{R"({"ts":"2026-12-29T19:00:30.125Z","svc":"app","kind":"event",)"
                                  R"("name":"ClassicGameStart","params":{"z":"1","a":"2"}})"}));
}

}  // namespace
