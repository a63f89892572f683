/*
 * Feeds update events by hand to the resource-update procedure and checks how it turns them into
 * the bar and the status line. The fixture enters the procedure with a file count and a byte
 * total, and its helpers put start, progress, success and failure events on the bus. Tests that
 * fire events call rig.bus.Update() before they read the view. The bar follows 0.3 + 0.5 *
 * received / total, which the expected values spell out. A separate test covers the byte-size text
 * shown to the player.
 */
#include "app_shell/procedure/StartupRig.h"

#include "app_shell/procedure/ProcedureCheckResources.h"
#include "app_shell/procedure/ProcedureUpdateResources.h"
#include "framework/resource/update/ResourceUpdateEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace Velmora::scripts::Procedure;
using appshelltest::StartupRig;
using GameFramework::ProcedureManager;

// The resource-update step on its own, held before its download (a carrier network asks
// first), so a test can feed it the updater's events and read the bar and the status line.
class UpdateResourcesProgress : public ::testing::Test {
  protected:
    UpdateResourcesProgress() {
        rig.reachability = [] { return engine::NetworkReachability::ViaCarrierDataNetwork; };
        rig.Register();
        Velmora::scripts::GameEntry::Init(rig.registry);
        // The context is built from the rig's own members, so what the procedure shows ends up in
        // rig.view, where the tests read it.
        context = std::make_unique<StartupContext>(StartupContext{rig.registry,
                                                                  rig.view,
                                                                  rig.analytics,
                                                                  rig.stopwatch,
                                                                  &rig.updates,
                                                                  "",
                                                                  std::chrono::milliseconds(15'000),
                                                                  rig.reachability,
                                                                  {},
                                                                  nullptr,
                                                                  {}});
        // This is the only procedure added, so the tests must stay within it: there is no next one
        // to change to.
        procedures.AddProcedure<ProcedureUpdateResources>(*context);
        procedures.Initialize();
    }
    // Both values have to be set before Start, because the procedure takes them out of the manager
    // when it is entered.
    void Enter(int count, std::int64_t totalBytes) {
        procedures.SetData(ProcedureCheckResources::kUpdateResourceCount, count);
        procedures.SetData(ProcedureCheckResources::kUpdateResourceTotalCompressedLength,
                           totalBytes);
        procedures.Start<ProcedureUpdateResources>();
    }
    template <class T>
    void Fire(const std::function<void(T&)>& fill) {
        // The event object comes from the bus, is filled in and then handed back by move, so args
        // must not be used after Fire.
        auto args = rig.bus.Acquire<T>();
        fill(*args);
        rig.bus.Fire(this, std::move(args));
    }
    void Start(const std::string& name) {
        Fire<GameFramework::ResourceUpdateStartEventArgs>([&](auto& e) { e.Name = name; });
    }
    void Changed(const std::string& name, std::uint64_t current) {
        Fire<GameFramework::ResourceUpdateChangedEventArgs>([&](auto& e) {
            e.Name = name;
            e.CurrentLength = current;
        });
    }
    void Success(const std::string& name, std::uint64_t length) {
        Fire<GameFramework::ResourceUpdateSuccessEventArgs>([&](auto& e) {
            e.Name = name;
            e.Length = length;
        });
    }
    void Failure(const std::string& name, int retriesLeft) {
        Fire<GameFramework::ResourceUpdateFailureEventArgs>([&](auto& e) {
            e.Name = name;
            e.RetriesLeft = retriesLeft;
        });
    }
    // The last value reported to the view. At least one report must have been made, since back()
    // needs a non-empty list.
    float Bar() const { return rig.view.progress.back(); }

    // The order of these three members matters: they are destroyed from last to first, so the
    // procedures go before the context they use, and the context before the rig it refers to.
    StartupRig rig;
    std::unique_ptr<StartupContext> context;
    ProcedureManager procedures;
};

TEST_F(UpdateResourcesProgress, ReadsAndRemovesItsTwoValues) {
    Enter(5, 1000);
    EXPECT_FALSE(procedures.HasData(ProcedureCheckResources::kUpdateResourceCount));
    EXPECT_FALSE(procedures.HasData(ProcedureCheckResources::kUpdateResourceTotalCompressedLength));
    EXPECT_THAT(rig.view.problem, ::testing::HasSubstr("5 new files (1000 Bytes)"));
}

// 400 of 1000 bytes put the bar at 0.3 + 0.5 * 0.4 = 0.5. The second start sets the name back to 0
// bytes, so the bar returns to 0.3.
TEST_F(UpdateResourcesProgress, SecondStartOfOneNameResetsItsBytesAndMovesTheBarBack) {
    Enter(2, 1000);
    Start("a");
    Changed("a", 400);
    rig.bus.Update();
    EXPECT_FLOAT_EQ(Bar(), 0.3f + 0.5f * 0.4f);
    Start("a");
    rig.bus.Update();
    EXPECT_FLOAT_EQ(Bar(), 0.3f);
    // The second start reuses the entry. A second one for the same name would count its bytes
    // twice.
    ASSERT_EQ(procedures.GetProcedure<ProcedureUpdateResources>()->UpdateLengthList().size(), 1u);
}

// Finished and running files both add bytes: 100 + 100 + 50 = 250 of 500, so the bar stands at
// 0.55. Only the two successes raise the count.
TEST_F(UpdateResourcesProgress, AfterTwoOfFiveTheLineCountsThemInParentheses) {
    Enter(5, 500);
    for (const char* name : {"a", "b", "c"})
        Start(name);
    Success("a", 100);
    Success("b", 100);
    Changed("c", 50);
    rig.bus.Update();
    EXPECT_EQ(rig.view.statuses.back(), "Updating resources...(2/5)");
    EXPECT_FLOAT_EQ(Bar(), 0.3f + 0.5f * (250.0f / 500.0f));
}

// 300 + 200 bytes give 0.55. When "a" fails with retries left, its 300 bytes are taken back and
// 200 of 1000 give 0.4. The failure of "b" with none left brings no new report, and its entry
// stays in the list.
TEST_F(UpdateResourcesProgress,
       FailureWithRetriesLeftTakesBackItsBytesAndTheLastOneChangesNothing) {
    Enter(2, 1000);
    Start("a");
    Start("b");
    Changed("a", 300);
    Changed("b", 200);
    rig.bus.Update();
    EXPECT_FLOAT_EQ(Bar(), 0.3f + 0.5f * 0.5f);
    Failure("a", 2);
    rig.bus.Update();
    EXPECT_FLOAT_EQ(Bar(), 0.3f + 0.5f * 0.2f);
    const auto shownBefore = rig.view.progress.size();
    Failure("b", 0);
    rig.bus.Update();
    EXPECT_EQ(rig.view.progress.size(), shownBefore);
    EXPECT_EQ(procedures.GetProcedure<ProcedureUpdateResources>()->UpdateLengthList().size(), 1u);
}

// With a total of 0 the share counts as nothing done, so the bar stays at 0.3 although 10 bytes
// have arrived.
TEST_F(UpdateResourcesProgress, NothingAnnouncedNeverDividesByZero) {
    Enter(1, 0);
    Start("a");
    Changed("a", 10);
    rig.bus.Update();
    EXPECT_FLOAT_EQ(Bar(), 0.3f);
}

// 400 of 100 bytes would give 0.3 + 0.5 * 4 = 2.3, so the share is capped at 1 and the bar stops
// at 0.8.
TEST_F(UpdateResourcesProgress, BarNeverPassesItsShareWhenMoreArrivesThanAnnounced) {
    Enter(1, 100);
    Start("a");
    Changed("a", 400);
    rig.bus.Update();
    EXPECT_FLOAT_EQ(Bar(), 0.8f);
}

// The cases sit on the edges between units: 1023 is still whole bytes without decimals, 1024 turns
// into 1.00 KB, and 2 to the power 62 is 4 times 2 to the power 60, hence 4.00 EB.
TEST(ByteLengthString, PowersOf1024WithTwoDecimals) {
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "0 Bytes"},
        {1023, "1023 Bytes"},
        {1024, "1.00 KB"},
        {1536, "1.50 KB"},
        {1048576, "1.00 MB"},
        {5LL << 30, "5.00 GB"},
        {3LL << 40, "3.00 TB"},
        {std::int64_t{1} << 50, "1.00 PB"},
        {std::int64_t{1} << 62, "4.00 EB"}};
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(GetByteLengthString(bytes), text) << bytes;
}

}  // namespace
