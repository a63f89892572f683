/*
 * Drives an event bus through pooled records and checks what its handlers heard. Records are
 * acquired from a pool, filled and given to the bus: Fire queues them for the next Update, while
 * FireNow delivers them before it returns. After the last handler a record goes back to the pool,
 * so pool counters serve as evidence next to the strings that handlers append to a shared vector.
 * Several tests change the subscriptions, or fire again, from inside a running handler, because
 * that is where the order of delivery matters most.
 */
#include "framework/events/EventBus.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using GameFramework::EventArgs;
using GameFramework::EventArgsOf;
using GameFramework::EventBus;
using GameFramework::ReferencePool;

// Clear matters because the pool hands the same object out again: without it a record that once
// carried 42 would come back with 42 instead of 0.
struct ScoreArgs final : EventArgsOf<ScoreArgs> {
    int Value = 0;
    void Clear() override { Value = 0; }
};

struct NameArgs final : EventArgsOf<NameArgs> {
    std::string Name;
    void Clear() override { Name.clear(); }
};

// A bus over its own pool, so pool reuse is visible and no test sees another's records.
class EventBusTest : public ::testing::Test {
  protected:
    // Ownership passes to the bus with the move, so args must be filled before Fire and not
    // touched after it. The fixture itself is the sender, which handlers receive as a plain
    // pointer.
    void FireScore(int value) {
        auto args = pool.Acquire<ScoreArgs>();
        args->Value = value;
        bus.Fire(this, std::move(args));
    }
    void FireName(std::string name) {
        auto args = pool.Acquire<NameArgs>();
        args->Name = std::move(name);
        bus.Fire(this, std::move(args));
    }
    // Records every delivery as "<key>:<value>".
    void Listen(const std::string& key, const void* subscriber = nullptr) {
        // With no subscriber given, the fixture stands in as one. Subscriber and key together with
        // the event id identify a handler, so calling this twice with the same arguments throws.
        // The key is captured by value, as the handler outlives this call.
        bus.Subscribe<ScoreArgs>(subscriber ? subscriber : this, key,
                                 [this, key](const void*, const ScoreArgs& a) {
                                     heard.push_back(key + ":" + std::to_string(a.Value));
                                 });
    }

    // The pool is declared before the bus and therefore destroyed after it. Records still queued
    // when the bus goes away can then be given back to a pool that exists.
    ReferencePool pool;
    EventBus bus{pool};
    std::vector<std::string> heard;
};

TEST_F(EventBusTest, NothingIsDeliveredInsideFire) {
    // Fire only adds to the queue: heard stays empty and the count is 1 until Update delivers the
    // record and brings the count back to 0.
    Listen("a");
    FireScore(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(bus.QueuedCount(), 1u);
    bus.Update();
    EXPECT_EQ(heard, (std::vector<std::string>{"a:1"}));
    EXPECT_EQ(bus.QueuedCount(), 0u);
}

TEST_F(EventBusTest, DeliversInFiringOrderAcrossRecordTypes) {
    Listen("score");
    bus.Subscribe<NameArgs>(this, "name", [this](const void*, const NameArgs& a) {
        heard.push_back("name:" + a.Name);
    });
    // The two types are fired alternately on purpose. A bus that kept one queue per type would
    // deliver both scores before the first name and fail here.
    FireScore(1);
    FireName("x");
    FireScore(2);
    FireName("y");
    bus.Update();
    EXPECT_EQ(heard, (std::vector<std::string>{"score:1", "name:x", "score:2", "name:y"}));
}

TEST_F(EventBusTest, EveryHandlerGetsTheSenderAndTheFilledRecord) {
    const void* seenSender = nullptr;
    // The untyped overload takes an event id and passes the base type. The cast is valid because
    // the handler is registered under the id of ScoreArgs. It also shows that typed and untyped
    // handlers share one order, that of subscription.
    bus.Subscribe(ScoreArgs::EventId(), this, "raw", [&](const void* sender, const EventArgs& a) {
        seenSender = sender;
        heard.push_back("raw:" + std::to_string(static_cast<const ScoreArgs&>(a).Value));
    });
    Listen("typed");
    FireScore(7);
    bus.Update();
    EXPECT_EQ(seenSender, this);
    EXPECT_EQ(heard, (std::vector<std::string>{"raw:7", "typed:7"}));
}

TEST_F(EventBusTest, RecordIsClearedAndPooledOnlyAfterTheLastHandler) {
    // Only the address is kept for later. The value must be copied inside the handler, since by
    // the time Update returns the record has been cleared to 0.
    const ScoreArgs* delivered = nullptr;
    int valueSeenByLast = -1;
    Listen("first");
    // Subscribed after "first", so it runs last. Seeing 42 here proves that the record was not
    // cleared between two handlers.
    bus.Subscribe<ScoreArgs>(this, "last", [&](const void*, const ScoreArgs& a) {
        delivered = &a;
        valueSeenByLast = a.Value;
    });
    FireScore(42);
    bus.Update();
    EXPECT_EQ(valueSeenByLast, 42);
    const auto info = pool.GetInfo<ScoreArgs>();
    EXPECT_EQ(info.Unused, 1u);
    EXPECT_EQ(info.Using, 0u);

    // The same address with Value 0 and a Created count of 1 shows that the pool handed back the
    // delivered object after clearing it, rather than making a new one.
    auto reused = pool.Acquire<ScoreArgs>();
    EXPECT_EQ(reused.get(), delivered);
    EXPECT_EQ(reused->Value, 0);
    EXPECT_EQ(pool.GetInfo<ScoreArgs>().Created, 1u);
}

TEST_F(EventBusTest, RecordWithoutSubscribersGoesBackToThePool) {
    // Delivery to nobody must still end in the pool, otherwise each unheard event would cost one
    // record.
    FireName("nobody listens");
    bus.Update();
    EXPECT_EQ(pool.GetInfo<NameArgs>().Unused, 1u);
    EXPECT_TRUE(pool.Acquire<NameArgs>()->Name.empty());
}

TEST_F(EventBusTest, SteadyFiringReusesOneRecordPerType) {
    Listen("a");
    // Each Update returns the record before the next Fire asks for one, so five rounds get by with
    // a single object. Firing twice before an Update would need two.
    for (int frame = 0; frame < 5; ++frame) {
        FireScore(frame);
        bus.Update();
    }
    EXPECT_EQ(heard.size(), 5u);
    EXPECT_EQ(pool.GetInfo<ScoreArgs>().Created, 1u);
}

TEST_F(EventBusTest, RecordsFiredDuringDispatchWaitForTheNextUpdate) {
    bus.Subscribe<ScoreArgs>(this, "chain", [this](const void*, const ScoreArgs& a) {
        heard.push_back(std::to_string(a.Value));
        FireScore(a.Value + 1);  // would never end if delivered in the same dispatch
    });
    // The first Update delivers 1 and leaves the record with 2 queued; the second delivers 2 and
    // queues 3. The final record is never delivered, as the test ends first.
    FireScore(1);
    bus.Update();
    EXPECT_EQ(heard, (std::vector<std::string>{"1"}));
    EXPECT_EQ(bus.QueuedCount(), 1u);
    bus.Update();
    EXPECT_EQ(heard, (std::vector<std::string>{"1", "2"}));
}

TEST_F(EventBusTest, SecondIdenticalHandlerIsRefused) {
    // Only the address of this variable is used, as a second subscriber distinct from the fixture.
    int other = 0;
    Listen("OnScore");
    EXPECT_THROW(Listen("OnScore"), std::logic_error);
    // Another key, another subscriber, another event: all different handlers.
    EXPECT_NO_THROW(Listen("OnScoreAgain"));
    EXPECT_NO_THROW(Listen("OnScore", &other));
    EXPECT_NO_THROW(
        bus.Subscribe(NameArgs::EventId(), this, "OnScore", [](const void*, const EventArgs&) {}));
    // The count is per event id: "OnScore" and "OnScoreAgain" of the fixture plus "OnScore" of the
    // other subscriber make 3, and the NameArgs handler is not among them.
    EXPECT_EQ(bus.Count(ScoreArgs::EventId()), 3u);

    FireScore(1);
    bus.Update();
    EXPECT_EQ(heard.size(), 3u);  // the refused one was not added
}

TEST_F(EventBusTest, HandlerCanSubscribeAgainAfterUnsubscribing) {
    Listen("a");
    // Removal has to free the combination of id, subscriber and key, or the second Listen would be
    // refused as a duplicate.
    EXPECT_TRUE(bus.Unsubscribe(ScoreArgs::EventId(), this, "a"));
    EXPECT_FALSE(bus.Check(ScoreArgs::EventId(), this, "a"));
    EXPECT_NO_THROW(Listen("a"));
    EXPECT_TRUE(bus.Check(ScoreArgs::EventId(), this, "a"));
}

TEST_F(EventBusTest, EmptyHandlerAndEmptyRecordAreRejected) {
    // Both overloads are checked, because a typed handler has another signature than the untyped
    // one. The count of 0 at the end shows that a refused handler leaves no entry behind.
    EXPECT_THROW(bus.Subscribe(ScoreArgs::EventId(), this, "none", nullptr), std::invalid_argument);
    EXPECT_THROW(bus.Subscribe<ScoreArgs>(this, "none", nullptr), std::invalid_argument);
    EXPECT_THROW(bus.Fire(this, nullptr), std::invalid_argument);
    EXPECT_EQ(bus.Count(ScoreArgs::EventId()), 0u);
}

TEST_F(EventBusTest, UnsubscribeByTokenRemovesOnlyThatHandlerOnce) {
    auto token = bus.Subscribe<ScoreArgs>(
        this, "gone", [this](const void*, const ScoreArgs&) { heard.push_back("gone"); });
    Listen("stays");
    EXPECT_TRUE(bus.Unsubscribe(token));
    // A used token and a default-constructed one both give false rather than throwing, so giving
    // up a subscription twice has no further effect.
    EXPECT_FALSE(bus.Unsubscribe(token));
    EXPECT_FALSE(bus.Unsubscribe(GameFramework::SubscriptionToken{}));
    FireScore(1);
    bus.Update();
    EXPECT_EQ(heard, (std::vector<std::string>{"stays:1"}));
}

TEST_F(EventBusTest, HandlerUnsubscribingItselfAndALaterOneDuringDispatch) {
    // The token is declared first and captured by reference, because its value exists only once
    // Subscribe has returned. The handler reads it during Update, when it has been assigned.
    GameFramework::SubscriptionToken self;
    self = bus.Subscribe<ScoreArgs>(this, "once", [&](const void*, const ScoreArgs& a) {
        heard.push_back("once:" + std::to_string(a.Value));
        EXPECT_TRUE(bus.Unsubscribe(self));
        EXPECT_TRUE(bus.Unsubscribe(ScoreArgs::EventId(), this, "later"));
    });
    Listen("later");
    // Two records are queued to show both effects: the first reaches "once" alone, as "later" is
    // removed before its turn, and the second finds no handler at all.
    FireScore(1);
    FireScore(2);
    bus.Update();
    // "later" is gone before its turn for the first record already.
    EXPECT_EQ(heard, (std::vector<std::string>{"once:1"}));
    EXPECT_EQ(bus.Count(ScoreArgs::EventId()), 0u);
}

TEST_F(EventBusTest, HandlerSubscribedDuringDispatchHearsOnlyLaterRecords) {
    engine::ScopedLogCapture log;
    bus.Subscribe<ScoreArgs>(this, "adder", [this](const void*, const ScoreArgs& a) {
        // Without this return the second record would subscribe "added" again, which throws, and
        // the empty log checked at the end would then have an entry.
        if (a.Value != 1) return;
        Listen("added");
        // New ids make the bus's table grow while it is being walked.
        for (int i = 0; i < 64; ++i) {
            bus.Subscribe(1'000'000 + i, this, "filler", [](const void*, const EventArgs&) {});
        }
    });
    FireScore(1);
    FireScore(2);
    bus.Update();
    // "added" misses record 1, which was being delivered when it subscribed, and hears record 2,
    // although both were queued before the same Update.
    EXPECT_EQ(heard, (std::vector<std::string>{"added:2"}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventBusTest, ThrowingHandlerIsLoggedAndTheOthersStillRun) {
    engine::ScopedLogCapture log;
    bus.Subscribe<ScoreArgs>(
        this, "Broken", [](const void*, const ScoreArgs&) { throw std::runtime_error("boom"); });
    // An int is not derived from std::exception and has no message, so the log is expected to name
    // only the key here, while for "Broken" it also holds the text "boom".
    bus.Subscribe<ScoreArgs>(this, "Weird", [](const void*, const ScoreArgs&) { throw 5; });
    Listen("after");
    FireScore(3);
    bus.Update();
    EXPECT_EQ(heard, (std::vector<std::string>{"after:3"}));
    EXPECT_TRUE(log.Contains("Broken"));
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_TRUE(log.Contains("Weird"));
    // The record returns to the pool even though two of its handlers threw.
    EXPECT_EQ(pool.GetInfo<ScoreArgs>().Unused, 1u);
}

TEST_F(EventBusTest, UpdateFromInsideAHandlerIsRefused) {
    engine::ScopedLogCapture log;
    // The nested call ends in a log line instead of an exception out of the outer Update, and
    // "after" still gets the same record.
    bus.Subscribe<ScoreArgs>(this, "Nested",
                             [this](const void*, const ScoreArgs&) { bus.Update(); });
    Listen("after");
    FireScore(1);
    bus.Update();
    EXPECT_EQ(heard, (std::vector<std::string>{"after:1"}));
    EXPECT_TRUE(log.Contains("Already dispatching"));
}

TEST_F(EventBusTest, QueuedRecordsGoBackToThePoolWhenTheBusIsDestroyed) {
    // A separate pool that outlives the inner block, so its counters can be read once the bus is
    // gone.
    ReferencePool own;
    {
        EventBus shortLived(own);
        shortLived.Fire(this, own.Acquire<ScoreArgs>());
        shortLived.Fire(this, own.Acquire<NameArgs>());
    }
    EXPECT_EQ(own.GetInfo<ScoreArgs>().Unused, 1u);
    EXPECT_EQ(own.GetInfo<NameArgs>().Unused, 1u);
}

// Ids from a counter: a table of types, each with one id of its own for the whole run.
struct ThirdArgs final : EventArgsOf<ThirdArgs> {
    // No fields, so there is nothing to reset; the type only supplies a third id.
    void Clear() override {}
};

TEST(EventId, EachTypeHasItsOwnStableId) {
    // The ids are read once into the list and asked for again below, so an id that changed between
    // calls would be noticed. The inner loop starts at i + 1 and thus compares each pair once:
    // three pairs for three types.
    const std::vector<int> ids{ScoreArgs::EventId(), NameArgs::EventId(), ThirdArgs::EventId()};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_GT(ids[i], 0);
        for (std::size_t j = i + 1; j < ids.size(); ++j)
            EXPECT_NE(ids[i], ids[j]);
    }
    EXPECT_EQ(ScoreArgs::EventId(), ids[0]);
    EXPECT_EQ(ScoreArgs{}.Id(), ids[0]);
    EXPECT_EQ(NameArgs{}.Id(), ids[1]);
    EXPECT_EQ(GameFramework::EventIdOf<ThirdArgs>(), ids[2]);
}

}  // namespace

namespace {

// Record 1 waits in the queue while record 2 overtakes it. Two records exist at that point, so
// Unused is 1 after FireNow: the delivered one is back and the queued one is still out.
TEST_F(EventBusTest, FireNowDeliversBeforeReturningAndPassesQueuedRecords) {
    Listen("a");
    FireScore(1);
    auto now = pool.Acquire<ScoreArgs>();
    now->Value = 2;
    bus.FireNow(this, std::move(now));
    EXPECT_EQ(heard, (std::vector<std::string>{"a:2"}));
    EXPECT_EQ(bus.QueuedCount(), 1u);
    EXPECT_EQ(pool.GetInfo<ScoreArgs>().Unused, 1u);  // given back at once
    bus.Update();
    EXPECT_EQ(heard, (std::vector<std::string>{"a:2", "a:1"}));
}

TEST_F(EventBusTest, HandlerUnsubscribingDuringFireNowDoesNotSkipTheNextHandler) {
    // The handler removes itself while the list is being walked. If the later entries moved up
    // under the walk, "second" would be missed in the first call. The values are 0 because the
    // records are fired unfilled.
    bus.Subscribe<ScoreArgs>(this, "first", [this](const void*, const ScoreArgs&) {
        heard.push_back("first");
        bus.Unsubscribe(ScoreArgs::EventId(), this, "first");
    });
    Listen("second");
    bus.FireNow(this, pool.Acquire<ScoreArgs>());
    bus.FireNow(this, pool.Acquire<ScoreArgs>());
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second:0", "second:0"}));
    EXPECT_EQ(bus.Count(ScoreArgs::EventId()), 1u);
}

TEST_F(EventBusTest, FireNowInsideUpdateDeliversNestedRecordFirst) {
    bus.Subscribe<NameArgs>(this, "name", [this](const void*, const NameArgs& a) {
        heard.push_back(a.Name);
        auto score = pool.Acquire<ScoreArgs>();
        score->Value = 7;
        // Unlike a nested Update, FireNow is allowed during a dispatch. It finishes completely
        // inside the outer handler, which is why "score:7" stands between "n" and "after".
        bus.FireNow(this, std::move(score));
        heard.push_back("after");
    });
    Listen("score");
    FireName("n");
    bus.Update();
    EXPECT_EQ(heard, (std::vector<std::string>{"n", "score:7", "after"}));
}

TEST_F(EventBusTest, FireNowRefusesAnEmptyRecord) {
    EXPECT_THROW(bus.FireNow(this, nullptr), std::invalid_argument);
}

}  // namespace
