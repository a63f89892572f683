/*
 * Exercises the static message bus, where callbacks are filed under a name together with one
 * argument signature, and pins down what adding, broadcasting, removing and cleaning up do, also
 * when signatures disagree. The bus is process-wide, so the fixture empties it around every test.
 * Listeners write into locals they capture by reference, and the tests read those locals to see
 * who ran and in what order.
 */
#include "ad_sdk/core/Messenger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ZQ::Messenger;

class MessengerTest : public ::testing::Test {
  protected:
    MessengerTest() { Messenger::Reset(); }
    // The test body's locals are gone by now, so this drops listeners whose captured references
    // dangle before a later broadcast could reach them.
    ~MessengerTest() override { Messenger::Reset(); }
};

TEST_F(MessengerTest, BroadcastCallsEveryListenerInTheOrderAdded) {
    std::vector<std::string> calls;
    Messenger::AddListener<int, std::string>(
        "m", [&](int n, std::string s) { calls.push_back("first " + std::to_string(n) + s); });
    Messenger::AddListener<int, std::string>(
        "m", [&](int n, std::string s) { calls.push_back("second " + std::to_string(n) + s); });
    // The types are spelled out so that "x" travels as std::string; deduced from the literal they
    // would not match the listeners' signature.
    Messenger::Broadcast<int, std::string>("m", 3, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"first 3x", "second 3x"}));
}

TEST_F(MessengerTest, NamesNobodyListensToDoNothing) {
    EXPECT_NO_THROW(Messenger::Broadcast("nobody"));
    EXPECT_NO_THROW(Messenger::Broadcast<int>("nobody", 1));
    // An unknown name is passed over quietly; only a name with listeners of another signature
    // makes removal throw.
    EXPECT_NO_THROW(Messenger::RemoveListener<int>("nobody", 12345));
}

TEST_F(MessengerTest, ListenerOfAnotherSignatureIsRefusedAndTheChainKept) {
    int calls = 0;
    Messenger::AddListener<int, float>("m", [&](int, float) { ++calls; });
    try {
        Messenger::AddListener<int>("m", [](int) {});
        FAIL() << "no exception";
    } catch (const Messenger::ListenerException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Attempting to add listener with inconsistent signature for event type m. "
                  "Current listeners have type Callback<int, float> and listener being added has "
                  "type Callback<int>");
    }
    // The count of 1 shows that the refused add neither replaced nor damaged the existing chain.
    Messenger::Broadcast<int, float>("m", 1, 2.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(MessengerTest, BroadcastOrRemovalWithAnotherSignatureThrows) {
    Messenger::AddListener<std::string>("m", [](std::string) {});
    try {
        Messenger::Broadcast<int>("m", 1);
        FAIL() << "no exception";
    } catch (const Messenger::BroadcastException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Broadcasting message \"m\" but listeners have a different signature than the "
                  "broadcaster.");
    }
    // The empty signature differs from the stored std::string one, so removal throws and the
    // listener stays.
    EXPECT_THROW(Messenger::RemoveListener<>("m", 1), Messenger::ListenerException);
    EXPECT_TRUE(Messenger::HasListeners("m"));
}

TEST_F(MessengerTest, RemovingTheLastListenerDropsTheName) {
    int calls = 0;
    const auto a = Messenger::AddListener<>("m", [&] { ++calls; });
    const auto b = Messenger::AddListener<>("m", [&] { calls += 10; });
    Messenger::RemoveListener<>("m", a);
    Messenger::Broadcast("m");
    // The first listener adds 1 and the second 10, so 10 means that only the second ran; 11 would
    // mean the removal had no effect.
    EXPECT_EQ(calls, 10);
    Messenger::RemoveListener<>("m", b);
    EXPECT_FALSE(Messenger::HasListeners("m"));
    // With the name gone, another signature is welcome.
    EXPECT_NO_THROW(Messenger::AddListener<int>("m", [](int) {}));
}

TEST_F(MessengerTest, ListenerThatRemovesItselfDuringABroadcastDoesNotDisturbIt) {
    std::vector<int> calls;
    // Declared ahead of the lambda and captured by reference, because the id is known only once
    // AddListener has returned.
    Messenger::ListenerId self = 0;
    self = Messenger::AddListener<>("m", [&] {
        calls.push_back(1);
        Messenger::RemoveListener<>("m", self);
    });
    Messenger::AddListener<>("m", [&] { calls.push_back(2); });
    Messenger::Broadcast("m");
    Messenger::Broadcast("m");
    // The first broadcast gives 1 and 2, so the removal does not skip the next listener; the
    // second gives only 2.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST_F(MessengerTest, CleanupKeepsOnlyPermanentNames) {
    Messenger::AddListener<>("kept", [] {});
    Messenger::AddListener<>("dropped", [] {});
    Messenger::MarkAsPermanent("kept");
    Messenger::Cleanup();
    EXPECT_TRUE(Messenger::HasListeners("kept"));
    EXPECT_FALSE(Messenger::HasListeners("dropped"));
}

}  // namespace
