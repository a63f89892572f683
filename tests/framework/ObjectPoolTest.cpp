/*
 * Checks object pools that lend out registered entries, take them back and destroy free ones by
 * capacity or age. Entries write each hook call to a shared log, which shows what the pool did and
 * in which order. The last test covers the manager that creates and finds such pools.
 */
#include "framework/objectpool/ObjectPoolManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using GameFramework::ObjectBase;
using GameFramework::ObjectPool;
using GameFramework::ObjectPoolManager;

// The pooled target. Its address is what entries are returned and looked up by, and its id makes
// log lines readable.
struct View {
    int id = 0;
};

// Logs its releases so a test sees which views a pool destroyed.
struct ViewEntry final : ObjectBase {
    // All entries share the name "view", so Spawn can pick any free one. The entry refers to the
    // view and the log without owning them.
    ViewEntry(View& view, std::vector<std::string>& log)
        : ObjectBase("view", &view), view(view), log(log) {}
    void OnSpawn() override { log.push_back("spawn " + std::to_string(view.id)); }
    void OnUnspawn() override { log.push_back("unspawn " + std::to_string(view.id)); }
    void Release(bool isShutdown) override {
        log.push_back((isShutdown ? "shutdown " : "release ") + std::to_string(view.id));
    }
    View& view;
    std::vector<std::string>& log;
};

class ObjectPoolTest : public ::testing::Test {
  protected:
    View& Register(bool spawned) {
        // The size is read before the push, so ids start at 1. Each view is allocated on its own,
        // which keeps the returned reference valid when the vector grows.
        views.push_back(std::make_unique<View>(View{static_cast<int>(views.size()) + 1}));
        pool.Register(std::make_unique<ViewEntry>(*views.back(), log), spawned);
        return *views.back();
    }
    std::vector<std::unique_ptr<View>> views;
    std::vector<std::string> log;
    // Declared last and so destroyed first, while the views and the log that its entries refer to
    // still exist.
    ObjectPool<ViewEntry> pool{"BlockPiece", 2};
};

TEST_F(ObjectPoolTest, SingleSpawnHandsOutAFreeEntryOnlyOnce) {
    View& a = Register(true);
    EXPECT_EQ(pool.Spawn("view"), nullptr);  // the only entry is out
    pool.Unspawn(&a);
    ViewEntry* again = pool.Spawn("view");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(&again->view, &a);
    EXPECT_EQ(pool.Spawn("view"), nullptr);
    EXPECT_EQ(pool.Spawn("other"), nullptr);
}

TEST_F(ObjectPoolTest, OnlyAnEntryInUseCanBeGivenBack) {
    View& a = Register(true);
    pool.Unspawn(&a);
    // A second return throws, and so does an unknown target. Neither reaches the hook: the log has
    // a single "unspawn 1".
    EXPECT_THROW(pool.Unspawn(&a), std::logic_error);
    View stranger;
    EXPECT_THROW(pool.Unspawn(&stranger), std::logic_error);
    EXPECT_EQ(log, (std::vector<std::string>{"spawn 1", "unspawn 1"}));
}

TEST_F(ObjectPoolTest, ReleaseDropsOnlyFreeEntriesBeyondCapacityLongestUnusedFirst) {
    // Raised above the fixture's 2 so that four entries fit before releasing is tested.
    pool.SetCapacity(10);
    View& a = Register(true);
    Register(true);
    View& c = Register(true);
    Register(true);
    pool.Unspawn(&c);
    // Puts one second between the two returns, so c has been free longer than a.
    pool.Update(1);
    pool.Unspawn(&a);
    // Four entries against a capacity of 3 leave one to drop. Later three entries against 1 are
    // two over, but the entries in use stay, so the pool ends at 2, still above its capacity.
    pool.SetCapacity(3);
    log.clear();
    EXPECT_EQ(pool.Release(), 1u);  // one over: c, free longer than a, goes
    EXPECT_EQ(log, (std::vector<std::string>{"release 3"}));
    pool.SetCapacity(1);
    log.clear();
    EXPECT_EQ(pool.Release(), 1u);  // two over, but only a is free
    EXPECT_EQ(log, (std::vector<std::string>{"release 1"}));
    EXPECT_EQ(pool.Count(), 2u);
}

TEST_F(ObjectPoolTest, RegisteringATargetTwiceIsRefused) {
    View& a = Register(false);
    EXPECT_THROW(pool.Register(std::make_unique<ViewEntry>(a, log), false), std::invalid_argument);
}

TEST_F(ObjectPoolTest, ExpiredFreeEntriesAreReleasedInUseOnesAreNot) {
    ObjectPool<ViewEntry> expiring("fx", 10, false, 5.0);
    View free{1}, used{2};
    expiring.Register(std::make_unique<ViewEntry>(free, log), false);
    expiring.Register(std::make_unique<ViewEntry>(used, log), true);
    // 4.9 is just under the limit of 5.0 and 4.9 + 0.2 is just over it. With room for 10 entries,
    // capacity cannot be the cause of the release.
    expiring.Update(4.9);
    EXPECT_EQ(expiring.Count(), 2u);
    expiring.Update(0.2);
    EXPECT_EQ(expiring.Count(), 1u);
    EXPECT_NE(expiring.Find(&used), nullptr);
}

TEST_F(ObjectPoolTest, DestroyingThePoolReleasesEverythingAsShutdown) {
    {
        ObjectPool<ViewEntry> shortLived("x", 1);
        View v{9};
        shortLived.Register(std::make_unique<ViewEntry>(v, log), true);
        log.clear();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"shutdown 9"}));
}

TEST(ObjectPoolManager, PoolsAreKeyedByTypeAndNameAndCreatedOnce) {
    ObjectPoolManager manager;
    auto& pool = manager.CreateSingleSpawnObjectPool<ViewEntry>("BlockCell", 100);
    EXPECT_EQ(manager.GetObjectPool<ViewEntry>("BlockCell"), &pool);
    EXPECT_EQ(pool.Capacity(), 100u);
    EXPECT_FALSE(pool.AllowMultiSpawn());
    EXPECT_EQ(manager.GetObjectPool<ViewEntry>("BlockPiece"), nullptr);
    // The different capacity does not make it another pool: type and name alone decide.
    EXPECT_THROW(manager.CreateSingleSpawnObjectPool<ViewEntry>("BlockCell", 5), std::logic_error);
    EXPECT_TRUE(manager.DestroyObjectPool<ViewEntry>("BlockCell"));
    EXPECT_FALSE(manager.HasObjectPool<ViewEntry>("BlockCell"));
}

}  // namespace
