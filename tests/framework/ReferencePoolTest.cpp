/*
 * Checks how a pool lends, takes back and drops objects, reading the results from the counters of
 * GetInfo. A released object is cleared, moves from Using to Unused, and is what the next Acquire
 * of the same type hands out. Each test builds its own pool, so its counts start from zero.
 */
#include "framework/pool/ReferencePool.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using GameFramework::IReference;
using GameFramework::ReferencePool;

struct Counter final : IReference {
    int Value = 0;
    void Clear() override { Value = 0; }
};

struct Other final : IReference {
    int Value = 0;
    void Clear() override { Value = 0; }
};

struct FailsToClear final : IReference {
    void Clear() override { throw std::runtime_error("cannot clear"); }
};

TEST(ReferencePool, GivenBackReferenceIsClearedAndHandedOutAgain) {
    ReferencePool pool;
    auto first = pool.Acquire<Counter>();
    first->Value = 9;
    // Noted before the release, which takes ownership away from first.
    const Counter* address = first.get();
    pool.Release(std::move(first));

    auto again = pool.Acquire<Counter>();
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->Value, 0);
    const auto info = pool.GetInfo<Counter>();
    // One object served both acquires: built once, given back once, lent out now.
    EXPECT_EQ(info.Created, 1u);
    EXPECT_EQ(info.Acquired, 2u);
    EXPECT_EQ(info.Released, 1u);
    EXPECT_EQ(info.Using, 1u);
    EXPECT_EQ(info.Unused, 0u);
}

TEST(ReferencePool, EachTypeHasItsOwnFreeList) {
    ReferencePool pool;
    pool.Release(pool.Acquire<Counter>());
    auto other = pool.Acquire<Other>();  // must not get the Counter
    EXPECT_EQ(pool.GetInfo<Other>().Created, 1u);
    EXPECT_EQ(pool.GetInfo<Counter>().Unused, 1u);
    pool.Release(std::move(other));
    EXPECT_EQ(pool.GetInfo<Other>().Unused, 1u);
}

TEST(ReferencePool, ReferenceThatFailsToClearIsNotPooled) {
    ReferencePool pool;
    auto bad = pool.Acquire<FailsToClear>();
    // The exception reaches the caller, yet the object ends up counted neither as lent nor as
    // free.
    EXPECT_THROW(pool.Release(std::move(bad)), std::runtime_error);
    const auto info = pool.GetInfo<FailsToClear>();
    EXPECT_EQ(info.Unused, 0u);
    EXPECT_EQ(info.Using, 0u);
}

TEST(ReferencePool, EmptyReleaseIsIgnoredAndClearAllDropsUnused) {
    ReferencePool pool;
    pool.Release(nullptr);
    pool.Release(pool.Acquire<Counter>());
    pool.ClearAll();
    EXPECT_EQ(pool.GetInfo<Counter>().Unused, 0u);
    // The free list is empty by now, so this builds a second object.
    pool.Acquire<Counter>();
    EXPECT_EQ(pool.GetInfo<Counter>().Created, 2u);
}

}  // namespace
