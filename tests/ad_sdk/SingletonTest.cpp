/*
 * Tests a process-wide singleton made on first request, including requests from several threads,
 * and its refusal to come back after being destroyed. A counter in the test type's constructor
 * tells how many instances were really made. Destroy leaves a lasting mark that makes Instance
 * return null, and Reset clears it, so the fixture resets around each test.
 */
#include "ad_sdk/core/Singleton.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

struct Counted : ZQ::Singleton<Counted> {
    Counted() { ++made; }
    // Atomic because a failure of the once-only rule would run constructors on several threads at
    // once.
    static inline std::atomic<int> made{0};
};

class SingletonTest : public ::testing::Test {
  protected:
    SingletonTest() {
        Counted::Reset();
        // The counter belongs to the test type, so resetting the singleton does not clear it.
        Counted::made = 0;
    }
    ~SingletonTest() override { Counted::Reset(); }
};

TEST_F(SingletonTest, FirstUseMakesTheOneInstance) {
    engine::ScopedLogCapture log;
    Counted* first = Counted::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Counted::Instance(), first);
    EXPECT_EQ(Counted::made, 1);
    EXPECT_TRUE(log.Contains("'(singleton) Counted' was created"));
}

TEST_F(SingletonTest, ThreadsAskingAtOnceShareOneInstance) {
    std::vector<std::thread> threads;
    std::vector<Counted*> seen(8, nullptr);
    // Each thread writes only its own slot of a vector sized beforehand, so no lock is needed; i
    // is copied because the loop goes on changing it.
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = Counted::Instance(); });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(Counted::made, 1);
    for (Counted* p : seen)
        EXPECT_EQ(p, seen.front());
}

TEST_F(SingletonTest, AfterDestroyThereIsNoneAndNoNewOne) {
    ASSERT_NE(Counted::Instance(), nullptr);
    Counted::Destroy();
    engine::ScopedLogCapture log;
    EXPECT_EQ(Counted::Instance(), nullptr);
    EXPECT_EQ(Counted::made, 1);
    EXPECT_TRUE(Counted::IsApplicationQuitting());
    EXPECT_TRUE(log.Contains(
        "[Singleton] Instance 'Counted' already destroyed on application quit. Won't create "
        "again - returning null."));
}

TEST_F(SingletonTest, ResetStartsOver) {
    Counted::Destroy();
    Counted::Reset();
    EXPECT_NE(Counted::Instance(), nullptr);
    // Destroy ran before any request, so a count of 1 also shows that it made no instance just to
    // end it.
    EXPECT_EQ(Counted::made, 1);
}

}  // namespace
