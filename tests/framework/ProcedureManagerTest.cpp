/*
 * Checks a state machine whose states are procedures, each identified by its type. Procedures are
 * added, initialised together and started once; a change requested from a hook is carried out
 * after that hook returns. Test procedures write every hook call to a global journal, and
 * comparing it with the expected list proves the order. The last test covers the typed values the
 * manager stores by name.
 */
#include "framework/procedure/ProcedureManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using GameFramework::ProcedureBase;
using GameFramework::ProcedureManager;

// Global because the manager constructs the procedures itself, without arguments through which a
// journal could be passed.
std::vector<std::string> journal;

// Records its hooks; changes to Next on its first update when asked to.
template <int N>
struct Step : ProcedureBase {
    // Both callbacks are optional and checked before the call. They let a test request a change
    // from inside a hook without another procedure type.
    std::function<void(ProcedureManager&)> onEnter;
    std::function<void(ProcedureManager&)> onUpdate;
    std::string Name() const { return "S" + std::to_string(N); }
    void OnInit(ProcedureManager&) override { journal.push_back(Name() + ".init"); }
    void OnEnter(ProcedureManager& m) override {
        journal.push_back(Name() + ".enter");
        if (onEnter) onEnter(m);
    }
    void OnUpdate(ProcedureManager& m, double e, double r) override {
        // Tenths as whole numbers keep floating-point text out of the journal: 0.1 and 0.2 are
        // written as "1/2".
        journal.push_back(Name() + ".update " + std::to_string(int(e * 10)) + "/" +
                          std::to_string(int(r * 10)));
        if (onUpdate) onUpdate(m);
    }
    void OnLeave(ProcedureManager&, bool shutdown) override {
        journal.push_back(Name() + (shutdown ? ".leave(shutdown)" : ".leave"));
    }
    void OnDestroy(ProcedureManager&) override { journal.push_back(Name() + ".destroy"); }
};

class ProcedureManagerTest : public ::testing::Test {
  protected:
    void SetUp() override { journal.clear(); }
    ProcedureManager fsm;
    // These initialisers run in declaration order, after fsm. Adding 1, 2, 3 here sets the order
    // that the tests expect for init and destroy.
    Step<1>& s1 = fsm.AddProcedure<Step<1>>();
    Step<2>& s2 = fsm.AddProcedure<Step<2>>();
    Step<3>& s3 = fsm.AddProcedure<Step<3>>();
};

TEST_F(ProcedureManagerTest, ChangeInsideUpdateLeavesAfterTheUpdateReturns) {
    s1.onUpdate = [&](ProcedureManager& m) {
        m.ChangeState<Step<2>>();
        // Proves that ChangeState only records the request: this line lands in the journal before
        // "S1.leave".
        journal.push_back("S1.update continues");
    };
    fsm.Initialize();
    fsm.Start<Step<1>>();
    fsm.Update(0.1, 0.2);
    // The first update ends with S2 entered but not updated; S2 gets its own update only in this
    // second call.
    fsm.Update(0.1, 0.2);
    EXPECT_TRUE(fsm.IsCurrent<Step<2>>());
    EXPECT_EQ(journal, (std::vector<std::string>{"S1.init", "S2.init", "S3.init", "S1.enter",
                                                 "S1.update 1/2", "S1.update continues", "S1.leave",
                                                 "S2.enter", "S2.update 1/2"}));
}

TEST_F(ProcedureManagerTest, ChangeAskedInEnterIsTakenRightAfterIt) {
    // S2 asks for S3 while being entered. One Update thus goes through two changes, and S2 is left
    // without having been updated.
    s2.onEnter = [](ProcedureManager& m) { m.ChangeState<Step<3>>(); };
    s1.onUpdate = [](ProcedureManager& m) { m.ChangeState<Step<2>>(); };
    fsm.Initialize();
    fsm.Start<Step<1>>();
    journal.clear();
    fsm.Update(0, 0);
    EXPECT_TRUE(fsm.IsCurrent<Step<3>>());
    EXPECT_EQ(journal, (std::vector<std::string>{"S1.update 0/0", "S1.leave", "S2.enter",
                                                 "S2.leave", "S3.enter"}));
}

TEST_F(ProcedureManagerTest, ShutdownLeavesWithTheFlagThenDestroysAllOnce) {
    fsm.Initialize();
    fsm.Start<Step<2>>();
    journal.clear();
    fsm.Shutdown();
    // The second call adds nothing to the journal. Only S2, the current procedure, is left; S1 and
    // S3 were never entered and are just destroyed.
    fsm.Shutdown();
    EXPECT_EQ(journal, (std::vector<std::string>{"S2.leave(shutdown)", "S1.destroy", "S2.destroy",
                                                 "S3.destroy"}));
    EXPECT_EQ(fsm.CurrentProcedure(), nullptr);
}

TEST_F(ProcedureManagerTest, OutOfOrderCallsThrow) {
    // Overrides no hook, so the base class supplies them all. It is never added successfully,
    // which makes it an unknown target for ChangeState below.
    struct Unknown : ProcedureBase {};
    EXPECT_THROW(fsm.Start<Step<1>>(), std::logic_error);  // not initialised
    fsm.Initialize();
    EXPECT_THROW(fsm.AddProcedure<Unknown>(), std::logic_error);
    EXPECT_THROW(fsm.ChangeState<Step<1>>(), std::logic_error);  // not started
    fsm.Start<Step<1>>();
    EXPECT_THROW(fsm.Start<Step<1>>(), std::logic_error);
    EXPECT_THROW(fsm.ChangeState<Unknown>(), std::logic_error);
}

TEST(ProcedureManagerSetup, SecondProcedureOfOneTypeIsRefused) {
    ProcedureManager fsm;
    fsm.AddProcedure<Step<1>>();
    // The type is the key to a procedure, so a second one could not be told apart in Start or
    // ChangeState.
    EXPECT_THROW(fsm.AddProcedure<Step<1>>(), std::logic_error);
}

TEST(ProcedureData, ValuesReadBackOnlyAsTheirOwnType) {
    ProcedureManager fsm;
    fsm.SetData("VersionListLength", std::int32_t{1234});
    // Five billion does not fit into 32 bits, whose signed maximum is 2'147'483'647, so a value
    // cut short on the way would be noticed.
    fsm.SetData("UpdateResourceTotalCompressedLength", std::int64_t{5'000'000'000});
    fsm.SetData("Name", std::string("main"));
    EXPECT_EQ(fsm.GetData<std::int32_t>("VersionListLength"), 1234);
    EXPECT_EQ(fsm.GetData<std::int64_t>("UpdateResourceTotalCompressedLength"), 5'000'000'000);
    // The value would fit, but a stored 32-bit integer is not widened: asking for another type
    // gives nullopt, the same as a missing name.
    EXPECT_EQ(fsm.GetData<std::int64_t>("VersionListLength"), std::nullopt);
    EXPECT_EQ(fsm.GetData<std::string>("Name"), "main");
    fsm.SetData("VersionListLength", std::int32_t{7});  // overwrite
    EXPECT_EQ(fsm.GetData<std::int32_t>("VersionListLength"), 7);
    EXPECT_TRUE(fsm.RemoveData("VersionListLength"));
    EXPECT_FALSE(fsm.RemoveData("VersionListLength"));
    EXPECT_FALSE(fsm.HasData("VersionListLength"));
    EXPECT_EQ(fsm.GetData<std::int32_t>("VersionListLength"), std::nullopt);
}

}  // namespace
