/*
 * Checks the delivery rules of the global event manager: which handlers receive an event, in what
 * order, and what Clear does to them. Register returns a stream for one event type, subscribing to
 * it adds a handler, and Send calls the handlers before it returns. Events are not stored for
 * later subscribers. Because the manager is shared state, the fixture clears it on both sides of
 * every test.
 */
#include "framework/EventManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using merrowin::EventManager;
using merrowin::engine::Subscription;

namespace {

struct Ping {
    int value = 0;
};
struct BasePing {
    int value = 0;
};
struct DerivedPing : BasePing {};

// The manager is global: every test starts from a clean one.
class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override { EventManager::Clear(); }
    void TearDown() override { EventManager::Clear(); }
};

} // namespace

TEST_F(EventManagerTest, AnEventSentBeforeAnyRegistrationIsLost) {
    EventManager::Send(Ping{1});
    std::vector<int> seen;
    Subscription subscription =
        EventManager::Register<Ping>().Subscribe([&](const Ping& p) { seen.push_back(p.value); });
    EventManager::Send(Ping{2});
    EXPECT_EQ(seen, std::vector<int>{2});
}

TEST_F(EventManagerTest, HandlersRunInSubscriptionOrderWithTheSameInstance) {
    std::vector<std::pair<std::string, const Ping*>> calls;
    Subscription first =
        EventManager::Register<Ping>().Subscribe([&](const Ping& p) { calls.emplace_back("first", &p); });
    Subscription second =
        EventManager::Register<Ping>().Subscribe([&](const Ping& p) { calls.emplace_back("second", &p); });
    // A named object, so its address can be compared with what the handlers received; equal
    // pointers prove that no copy was made on the way.
    const Ping sent{7};
    EventManager::Send(sent);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, "first");
    EXPECT_EQ(calls[1].first, "second");
    EXPECT_EQ(calls[0].second, &sent);
    EXPECT_EQ(calls[1].second, &sent);
}

TEST_F(EventManagerTest, AHandlerSubscribedDuringASendFirstRunsOnTheNextSend) {
    std::vector<std::string> calls;
    // Declared before the handler that captures it by reference and assigns it during the send.
    Subscription late;
    Subscription early = EventManager::Register<Ping>().Subscribe([&](const Ping& p) {
        calls.push_back("early " + std::to_string(p.value));
        // Without this guard the second send would subscribe another late handler. The one added
        // during Ping 1 misses that event and first hears Ping 2.
        if (!late.IsActive())
            late = EventManager::Register<Ping>().Subscribe(
                [&](const Ping& q) { calls.push_back("late " + std::to_string(q.value)); });
    });
    EventManager::Send(Ping{1});
    EventManager::Send(Ping{2});
    EXPECT_EQ(calls, (std::vector<std::string>{"early 1", "early 2", "late 2"}));
}

TEST_F(EventManagerTest, AfterClearOldHandlersHearNothingAndNewRegistrationsWork) {
    int oldCalls = 0, newCalls = 0;
    const auto oldStream = EventManager::Register<Ping>();
    Subscription old = oldStream.Subscribe([&](const Ping&) { ++oldCalls; });
    EventManager::Clear();
    EventManager::Send(Ping{});
    EXPECT_EQ(oldCalls, 0);
    // Clear disposes the stream itself, so one obtained earlier cannot be reused; callers have to
    // call Register again, as below.
    EXPECT_THROW((void)oldStream.Subscribe([](const Ping&) {}), merrowin::engine::ObjectDisposedError);

    Subscription fresh = EventManager::Register<Ping>().Subscribe([&](const Ping&) { ++newCalls; });
    EventManager::Send(Ping{});
    EXPECT_EQ(oldCalls, 0);
    EXPECT_EQ(newCalls, 1);
}

TEST_F(EventManagerTest, DeliveryIsByTheExactClass) {
    int baseCalls = 0, derivedCalls = 0;
    // Subscribed as the base type to show that inheritance plays no part: a DerivedPing is not
    // passed on to BasePing handlers.
    Subscription base = EventManager::Register<BasePing>().Subscribe([&](const BasePing&) { ++baseCalls; });
    Subscription derived =
        EventManager::Register<DerivedPing>().Subscribe([&](const DerivedPing&) { ++derivedCalls; });
    EventManager::Send(DerivedPing{});
    EXPECT_EQ(baseCalls, 0);
    EXPECT_EQ(derivedCalls, 1);
    EventManager::Send(BasePing{});
    EXPECT_EQ(baseCalls, 1);
    EXPECT_EQ(derivedCalls, 1);
}

TEST_F(EventManagerTest, AHandlerMayClearDuringASend) {
    int calls = 0;
    Subscription clearing = EventManager::Register<Ping>().Subscribe([&](const Ping&) {
        ++calls;
        // Takes effect within the running send: the handler subscribed after this one is skipped,
        // and the second send finds nobody. Two handlers over two sends would otherwise count 4
        // instead of 1.
        EventManager::Clear();
    });
    Subscription after = EventManager::Register<Ping>().Subscribe([&](const Ping&) { ++calls; });
    EventManager::Send(Ping{});
    EventManager::Send(Ping{});
    EXPECT_EQ(calls, 1);
}
