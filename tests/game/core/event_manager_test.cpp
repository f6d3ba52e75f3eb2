/*
 * Fixes the delivery rules of the EventManager bus, a singleton that maps names to ordered lists
 * of listeners. SendMessage works through the list as it stood when the send began, so adding,
 * removing or clearing from inside a listener affects later sends, while a target whose life has
 * ended is skipped at once. Listener writes its tag into the fixture's log, which shows who ran
 * and in what order, and its hook lets a test act in the middle of a delivery. The fixture clears
 * the bus around each test, since registrations would otherwise carry over.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/MessageType.h"
#include "engine/core/Object.h"
#include "third/EventManager.h"

namespace Tezmo {
namespace {

constexpr const char* kName = "TEST_MESSAGE";

// Writes "<tag>" into a shared log each time it is called; an optional hook runs afterwards.
class Listener : public engine::Object {
public:
    // The log is held by reference and must outlive the listener; the fixture's log does, as the
    // listeners are locals of the test bodies.
    Listener(std::string tag, std::vector<std::string>& log) : _tag(std::move(tag)), _log(log) {}

    void on_message(const MessageData&) {
        _log.push_back(_tag);
        // The tag is written before the hook runs, so a hook that reads log.size() already sees
        // this call.
        if (hook) {
            hook();
        }
    }
    void on_other(const MessageData&) { _log.push_back(_tag + ".other"); }

    // Builds a new event on each call. Removal compares target and method, so the caller need not
    // keep the event it registered.
    MessageEvent Event() { return MessageEvent::Bind(this, &Listener::on_message); }
    // Ends the engine-side life while the C++ object stays on the stack, so a test can still use
    // the listener afterwards.
    void Destroy() { EndLifetime(); }

    std::function<void()> hook;

private:
    std::string _tag;
    std::vector<std::string>& _log;
};

class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Bus().Clear(); }
    void TearDown() override { Bus().Clear(); }

    static EventManager& Bus() { return EventManager::Instance(); }

    std::vector<std::string> log;
};

TEST_F(EventManagerTest, DeliversInRegistrationOrderWithTheSamePayload) {
    std::vector<const MessageData*> seen;
    // These lambdas capture locals by reference and stay registered until TearDown clears the bus,
    // so nothing may send this message once the body has returned.
    Bus().AddListener(kName, MessageEvent([&](const MessageData& d) { seen.push_back(&d); }));
    Bus().AddListener(kName, MessageEvent([&](const MessageData& d) { seen.push_back(&d); }));
    const MessageData payload{7, true};
    Bus().SendMessage(kName, payload);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], &payload);
    EXPECT_EQ(seen[1], &payload);
}

TEST_F(EventManagerTest, ListenersReadPayloadValuesByPosition) {
    int gold = 0;
    bool bonus = false;
    std::string reward;
    Bus().AddListener(MessageType::LOCAL_GET_GOLD, MessageEvent([&](const MessageData& d) {
                          // any_cast needs the exact stored type and throws std::bad_any_cast
                          // otherwise, so sender and listener must agree on both position and
                          // type.
                          gold = std::any_cast<int>(d[0]);
                          bonus = std::any_cast<bool>(d[1]);
                      }));
    Bus().AddListener(MessageType::AD_REWARD_ISSUED, MessageEvent([&](const MessageData& d) {
                          reward = std::any_cast<std::string>(d[0]);
                      }));
    Bus().SendMessage(MessageType::LOCAL_GET_GOLD, {25, true});
    // Wrapped in std::string because a bare literal would be stored as const char*, and the cast
    // in the listener would throw.
    Bus().SendMessage(MessageType::AD_REWARD_ISSUED, {std::string("DoubleGold")});
    EXPECT_EQ(gold, 25);
    EXPECT_TRUE(bonus);
    EXPECT_EQ(reward, "DoubleGold");
}

TEST_F(EventManagerTest, MessageWithoutPayloadCarriesTheSharedEmptyArray) {
    const MessageData* seen = nullptr;
    Bus().AddListener(kName, MessageEvent([&](const MessageData& d) { seen = &d; }));
    Bus().SendMessage(kName);
    EXPECT_EQ(seen, &EmptyMessageData());
    EXPECT_TRUE(seen->empty());
}

TEST_F(EventManagerTest, ListenerAddedTwiceRunsTwiceUntilOneIsRemoved) {
    Listener a("a", log);
    Bus().AddListener(kName, a.Event());
    Bus().AddListener(kName, a.Event());
    Bus().SendMessage(kName);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a"}));

    log.clear();
    Bus().RemoveListener(kName, MessageEvent::Bind(&a, &Listener::on_message));
    Bus().SendMessage(kName);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST_F(EventManagerTest, RemoveTakesTheLastEqualOccurrence) {
    Listener a("a", log);
    Listener b("b", log);
    Bus().AddListener(kName, a.Event());
    Bus().AddListener(kName, b.Event());
    Bus().AddListener(kName, a.Event());
    Bus().RemoveListener(kName, a.Event());
    Bus().SendMessage(kName);
    // Removing the first occurrence instead would give b, a.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventManagerTest, RemovingTheLastListenerRemovesTheName) {
    Listener a("a", log);
    Listener b("b", log);
    Bus().AddListener(kName, a.Event());
    Bus().RemoveListener(kName, a.Event());
    EXPECT_FALSE(Bus().HasListener(kName));
    Bus().SendMessage(kName);
    EXPECT_TRUE(log.empty());

    Bus().AddListener(kName, b.Event());
    EXPECT_EQ(Bus().ListenerCount(kName), 1u);
    Bus().SendMessage(kName);
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

TEST_F(EventManagerTest, NoOpsOnUnknownNamesAndAbsentListeners) {
    Listener a("a", log);
    Listener b("b", log);
    Bus().SendMessage("NOBODY_LISTENS");
    Bus().RemoveListener("NOBODY_LISTENS", a.Event());
    EXPECT_FALSE(Bus().HasListener("NOBODY_LISTENS"));

    Bus().AddListener(kName, a.Event());
    // An event matches only if both parts are equal: b has the right method on another object, and
    // on_other is another method on the right object, so the entry for a stays.
    Bus().RemoveListener(kName, b.Event());
    Bus().RemoveListener(kName, MessageEvent::Bind(&a, &Listener::on_other));
    EXPECT_EQ(Bus().ListenerCount(kName), 1u);
}

TEST_F(EventManagerTest, SameMethodOnDifferentObjectsAreDistinct) {
    Listener a("a", log);
    Listener b("b", log);
    Bus().AddListener(kName, a.Event());
    Bus().AddListener(kName, b.Event());
    Bus().RemoveListener(kName, MessageEvent::Bind(&a, &Listener::on_message));
    Bus().SendMessage(kName);
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

TEST_F(EventManagerTest, ListenerRemovingItselfCompletesAndMissesTheNextMessage) {
    Listener a("a", log);
    Listener b("b", log);
    // The entry is removed while its own callable is running. The line logged after the removal
    // shows that the call still completes.
    a.hook = [&] {
        Bus().RemoveListener(kName, a.Event());
        log.push_back("a.after-remove");
    };
    Bus().AddListener(kName, a.Event());
    Bus().AddListener(kName, b.Event());
    Bus().SendMessage(kName);
    Bus().SendMessage(kName);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a.after-remove", "b", "b"}));
}

TEST_F(EventManagerTest, ListenerRemovedDuringDeliveryStillGetsTheCurrentMessage) {
    Listener a("a", log);
    Listener b("b", log);
    // b was in the list when the send began, so it gets this message and misses the second. On the
    // second send the hook removes b again, which does nothing.
    a.hook = [&] { Bus().RemoveListener(kName, b.Event()); };
    Bus().AddListener(kName, a.Event());
    Bus().AddListener(kName, b.Event());
    Bus().SendMessage(kName);
    Bus().SendMessage(kName);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(EventManagerTest, ListenerAddedDuringDeliveryWaitsForTheNextMessage) {
    Listener a("a", log);
    Listener late("late", log);
    a.hook = [&] {
        // Registers on the first call only, when the log holds one entry; otherwise the second
        // send would add late again.
        if (log.size() == 1) {
            Bus().AddListener(kName, late.Event());
        }
    };
    Bus().AddListener(kName, a.Event());
    Bus().SendMessage(kName);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    Bus().SendMessage(kName);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "late"}));
}

TEST_F(EventManagerTest, NestedSendIsDeliveredBeforeTheOuterDeliveryContinues) {
    Listener outerFirst("outer1", log);
    Listener outerSecond("outer2", log);
    Listener inner("inner", log);
    // The inner send returns only after its listeners have run, so inner lands between the two
    // outer entries; it is not queued.
    outerFirst.hook = [&] { Bus().SendMessage("INNER"); };
    Bus().AddListener(kName, outerFirst.Event());
    Bus().AddListener(kName, outerSecond.Event());
    Bus().AddListener("INNER", inner.Event());
    Bus().SendMessage(kName);
    EXPECT_EQ(log, (std::vector<std::string>{"outer1", "inner", "outer2"}));
}

TEST_F(EventManagerTest, NestedSendOfTheSameNameUsesItsOwnSnapshot) {
    Listener a("a", log);
    Listener b("b", log);
    Listener late("late", log);
    a.hook = [&] {
        // Stops the recursion: the nested send calls a again, but by then the log has two entries.
        if (log.size() == 1) {
            Bus().AddListener(kName, late.Event());
            Bus().SendMessage(kName);  // sees a, b, late
        }
    };
    Bus().AddListener(kName, a.Event());
    Bus().AddListener(kName, b.Event());
    Bus().SendMessage(kName);
    // The first a belongs to the outer send; a, b, late come from the nested one; the last b
    // finishes the outer one, whose list was fixed before late was added.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "b", "late", "b"}));
}

TEST_F(EventManagerTest, CoinUpdateReachesListenersOfGoldUpdate) {
    int total = 0;
    // The name behind this constant is LOCAL_COIN_UPDATE although its identifier says gold, so a
    // send with the literal LOCAL_GOLD_UPDATE would not reach this listener.
    Bus().AddListener(MessageType::LOCAL_GOLD_UPDATE, MessageEvent([&](const MessageData& d) {
                          total = std::any_cast<int>(d[0]);
                      }));
    Bus().SendMessage("LOCAL_COIN_UPDATE", {120});
    EXPECT_EQ(total, 120);
    EXPECT_TRUE(Bus().HasListener("LOCAL_COIN_UPDATE"));
    EXPECT_FALSE(Bus().HasListener("LOCAL_GOLD_UPDATE"));
}

TEST_F(EventManagerTest, ThrowingListenerEndsTheDeliveryAndReachesTheSender) {
    Listener a("a", log);
    Listener c("c", log);
    Bus().AddListener(kName, a.Event());
    Bus().AddListener(kName, MessageEvent([](const MessageData&) {
                          throw std::runtime_error("listener failed");
                      }));
    Bus().AddListener(kName, c.Event());
    // The exception leaves SendMessage before c is reached, and the failing listener stays
    // registered, so a repeated send would throw again.
    EXPECT_THROW(Bus().SendMessage(kName), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_EQ(Bus().ListenerCount(kName), 3u);

    // The bus keeps working: changes made after the failure apply as usual.
    Bus().RemoveListener(kName, a.Event());
    EXPECT_EQ(Bus().ListenerCount(kName), 2u);
}

TEST_F(EventManagerTest, DestroyedTargetIsSkippedAndPruned) {
    Listener a("a", log);
    Listener b("b", log);
    Bus().AddListener(kName, a.Event());
    Bus().AddListener(kName, b.Event());
    a.Destroy();
    Bus().SendMessage(kName);
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
    // The send itself dropped the dead entry; no RemoveListener was needed.
    EXPECT_EQ(Bus().ListenerCount(kName), 1u);
}

TEST_F(EventManagerTest, TargetDestroyedDuringDeliveryIsNotCalled) {
    Listener a("a", log);
    Listener b("b", log);
    // Unlike a removal, ending the target's life affects the delivery already running, so life has
    // to be checked right before the call and not just when the list is taken.
    a.hook = [&] { b.Destroy(); };
    Bus().AddListener(kName, a.Event());
    Bus().AddListener(kName, b.Event());
    Bus().SendMessage(kName);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST_F(EventManagerTest, OwnerRemovesItsListenerAfterItsLifeHasEnded) {
    Listener a("a", log);
    Bus().AddListener(kName, a.Event());
    a.Destroy();
    // An event bound after the target's life has ended still equals the stored one, so an owner
    // can unregister this late.
    Bus().RemoveListener(kName, a.Event());
    EXPECT_FALSE(Bus().HasListener(kName));
}

TEST_F(EventManagerTest, ClearRemovesEveryNameAlsoDuringDelivery) {
    Listener a("a", log);
    Listener b("b", log);
    a.hook = [&] { Bus().Clear(); };
    Bus().AddListener(kName, a.Event());
    Bus().AddListener(kName, b.Event());
    Bus().AddListener("OTHER", b.Event());
    Bus().SendMessage(kName);
    // Clear acts like a removal here: b still gets the current message although the names are
    // already gone.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(Bus().HasListener(kName));
    EXPECT_FALSE(Bus().HasListener("OTHER"));
}

TEST_F(EventManagerTest, AcceptsNamesBuiltAtRunTime) {
    Listener a("a", log);
    const std::string hidden = std::string("Hide") + "MainUI";
    // Names match by content, so a string put together at run time and an equal literal reach the
    // same listeners.
    Bus().AddListener(hidden, a.Event());
    Bus().SendMessage("HideMainUI");
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

}  // namespace
}  // namespace Tezmo
