#include "ad_sdk/attribution/ZQAttribution.h"
#include "ad_sdk/notification/RecordedNotificationScheduler.h"
#include "app_shell/application/Application.h"
#include "app_shell/application/SdkRuntime.h"
#include "screens/app/GameScreens.h"
#include "support/ServedApplicationTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace Velmora::scripts;

// The game as it ships, headless: the SDK it starts schedules the reminders, recorded in the
// player's folder.
class ReminderScheduleTest : public test_support::ServedApplicationTest {
  protected:
    ReminderScheduleTest() : ServedApplicationTest("reminder-schedule") {
        options_.InstallComponents = UI::InstallGameScreens;
    }

    nlohmann::json Recorded() const {
        std::ifstream in(options_.DataFolder /
                         std::string(ZQ::RecordedNotificationScheduler::kFileName));
        return nlohmann::json::parse(in, nullptr, false);
    }
    std::size_t ScheduledCount() const {
        const nlohmann::json doc = Recorded();
        return doc.is_object() ? doc.value("notifications", nlohmann::json::array()).size() : 0;
    }
};

TEST_F(ReminderScheduleTest, TheRunningGameRecordsTheShippedDefaultScheduleAndStartsAttribution) {
    AppShell::Application app(options_);
    // No remote settings in the player's folder: the shipped default text takes over after ten
    // seconds of game time.
    for (int frame = 0; frame < 20 * 60 && ScheduledCount() < 6; ++frame)
        ASSERT_TRUE(app.Frame());

    const nlohmann::json recorded = Recorded();
    ASSERT_TRUE(recorded.is_object());
    EXPECT_EQ(recorded["badge"], 0);
    std::vector<int> delays;
    for (const nlohmann::json& n : recorded["notifications"]) {
        delays.push_back(n.value("delay_seconds", 0));
        EXPECT_EQ(n["title"], AppShell::SdkRuntime::kProductName);
    }
    EXPECT_EQ(delays,
              (std::vector<int>{86'400, 259'200, 432'000, 1'296'000, 1'728'000, 2'160'000}));

    // The reminder's event is a design event: the game-analytics service records it.
    std::ifstream analytics(options_.DataFolder / "analytics_progress.jsonl");
    const std::string lines{std::istreambuf_iterator<char>(analytics),
                            std::istreambuf_iterator<char>()};
    EXPECT_NE(lines.find(R"("name":"Notification:NtfOn")"), std::string::npos);
    EXPECT_TRUE(ZQ::ZQAttribution::Instance()->inited());
}

}  // namespace
