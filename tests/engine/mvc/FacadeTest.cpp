/*
 * Checks how a facade registers proxies and mediators by name and passes notifications to the
 * mediators that listed them. The recording classes write each hook and each delivery into one
 * shared list, so a single comparison covers both what happened and in what order. Mediators can
 * also run a function while handling, which lets tests remove, register, send or throw in the
 * middle of a delivery. Registering writes events too, so several tests clear the list before they
 * send.
 */
#include "engine/mvc/Facade.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace engine::mvc {
namespace {

using Events = std::vector<std::string>;

class RecordingProxy : public Proxy {
public:
    RecordingProxy(std::string name, Events& events) : Proxy(std::move(name)), _events(events) {}

    void OnRegister() override {
        // The suffix shows that the facade is already set when the hook runs, so OnRegister may
        // use it.
        _events.push_back(GetProxyName() + ".OnRegister" + (GetFacade() ? "+facade" : ""));
    }
    void OnRemove() override { _events.push_back(GetProxyName() + ".OnRemove"); }
    void Announce(int value) { SendNotification("changed", value); }

private:
    Events& _events;
};

class RecordingMediator : public Mediator {
public:
    RecordingMediator(std::string name, std::vector<std::string> interests, Events& events)
        : Mediator(std::move(name)), _interests(std::move(interests)), _events(events) {}

    std::vector<std::string> ListNotificationInterests() const override { return _interests; }
    // Written as name<notification, plus the body if it holds an int: "coin" with 120 gives
    // C<coin:120, and without a body C<coin. Noted before onHandle runs, so a handler that sends
    // or throws still leaves its own entry first.
    void HandleNotification(const INotification& notification) override {
        const int* body = notification.BodyAs<int>();
        _events.push_back(GetMediatorName() + "<" + notification.Name() +
                          (body ? ":" + std::to_string(*body) : ""));
        if (onHandle) onHandle(notification);
    }
    void OnRegister() override {
        _events.push_back(GetMediatorName() + ".OnRegister" + (GetFacade() ? "+facade" : ""));
    }
    void OnRemove() override {
        // The suffix shows whether the facade can still be reached during removal.
        _events.push_back(GetMediatorName() + ".OnRemove" + (GetFacade() ? "+facade" : ""));
    }

    std::function<void(const INotification&)> onHandle;

private:
    std::vector<std::string> _interests;
    Events& _events;
};

class FacadeTest : public ::testing::Test {
protected:
    // Registers under a name that must be free, or the check here fails. The returned pointer lets
    // a test set onHandle afterwards and keeps the mediator alive once the facade lets go of it.
    std::shared_ptr<RecordingMediator> AddMediator(const std::string& name,
                                                   std::vector<std::string> interests) {
        auto mediator = std::make_shared<RecordingMediator>(name, std::move(interests), _events);
        EXPECT_TRUE(_facade.RegisterMediator(mediator));
        return mediator;
    }

    Facade _facade;
    Events _events;
};

TEST_F(FacadeTest, ProxiesAreFoundByNameWhileRegistered) {
    auto proxy = std::make_shared<RecordingProxy>("Player", _events);
    _facade.RegisterProxy(proxy);
    EXPECT_TRUE(_facade.HasProxy("Player"));
    EXPECT_EQ(_facade.RetrieveProxy("Player"), proxy);
    EXPECT_EQ(_facade.RetrieveProxyAs<RecordingProxy>("Player"), proxy);
    EXPECT_EQ(proxy->GetFacade(), &_facade);
    EXPECT_EQ(_facade.RetrieveProxy("Other"), nullptr);

    EXPECT_EQ(_facade.RemoveProxy("Player"), proxy);
    EXPECT_FALSE(_facade.HasProxy("Player"));
    EXPECT_EQ(_facade.RetrieveProxy("Player"), nullptr);
    EXPECT_EQ(proxy->GetFacade(), nullptr);
    // Removing an unknown name gives null and calls no hook, as the event list below confirms.
    EXPECT_EQ(_facade.RemoveProxy("Player"), nullptr);
    EXPECT_EQ(_events, (Events{"Player.OnRegister+facade", "Player.OnRemove"}));
}

TEST_F(FacadeTest, ARegisteredProxyNameIsTakenOverByTheNewProxy) {
    auto first = std::make_shared<RecordingProxy>("Player", _events);
    auto second = std::make_shared<RecordingProxy>("Player", _events);
    _facade.RegisterProxy(first);
    // The name is taken, so the old proxy is removed first: its OnRemove comes before the new
    // one's OnRegister, and it loses its facade.
    _facade.RegisterProxy(second);
    EXPECT_EQ(_facade.RetrieveProxy("Player"), second);
    EXPECT_EQ(first->GetFacade(), nullptr);
    EXPECT_EQ(_events,
              (Events{"Player.OnRegister+facade", "Player.OnRemove", "Player.OnRegister+facade"}));
}

TEST_F(FacadeTest, MediatorsAreFoundByNameAndANameIsRegisteredOnce) {
    auto main = AddMediator("MainUI", {});
    auto twin = std::make_shared<RecordingMediator>("MainUI", std::vector<std::string>{}, _events);
    LogCapture log;
    // Unlike a proxy, a second mediator under a taken name is refused. The first stays, a warning
    // names the clash, and the twin gets neither a facade nor an OnRegister.
    EXPECT_FALSE(_facade.RegisterMediator(twin));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "MainUI"));
    EXPECT_EQ(twin->GetFacade(), nullptr);
    EXPECT_TRUE(_facade.HasMediator("MainUI"));
    EXPECT_EQ(_facade.RetrieveMediator("MainUI"), main);
    EXPECT_EQ(_facade.RetrieveMediatorAs<RecordingMediator>("MainUI"), main);

    EXPECT_EQ(_facade.RemoveMediator("MainUI"), main);
    EXPECT_FALSE(_facade.HasMediator("MainUI"));
    EXPECT_EQ(_facade.RemoveMediator("MainUI"), nullptr);
    EXPECT_EQ(main->GetFacade(), nullptr);
    // OnRemove may still reach the facade (to look up a proxy, say).
    EXPECT_EQ(_events, (Events{"MainUI.OnRegister+facade", "MainUI.OnRemove+facade"}));
}

TEST_F(FacadeTest, NotificationsReachTheInterestedMediatorsInRegistrationOrder) {
    AddMediator("C", {"coin"});
    AddMediator("A", {"wave", "coin"});
    AddMediator("B", {"wave"});
    _events.clear();

    // C comes first because it registered first. The order in which A lists its own interests has
    // no effect.
    _facade.SendNotification("coin", 120);
    _facade.SendNotification("wave", 3);
    // Without an interested mediator the notification simply leaves no event.
    _facade.SendNotification("nobody", 1);
    _facade.SendNotification("coin");

    EXPECT_EQ(_events,
              (Events{"C<coin:120", "A<coin:120", "A<wave:3", "B<wave:3", "C<coin", "A<coin"}));
}

TEST_F(FacadeTest, TheBodyIsReadAsTheTypeItHolds) {
    auto mediator = AddMediator("M", {"text"});
    std::string seen;
    bool wrongTypeIsNull = false;
    mediator->onHandle = [&](const INotification& n) {
        // BodyAs gives a pointer, null when the body is of another type, so a handler tests it
        // before reading.
        if (const auto* text = n.BodyAs<std::string>()) seen = *text;
        wrongTypeIsNull = n.BodyAs<int>() == nullptr;
    };
    // Built as a std::string so that the body has the very type the handler asks for.
    _facade.SendNotification("text", std::string("hello"));
    EXPECT_EQ(seen, "hello");
    EXPECT_TRUE(wrongTypeIsNull);
}

TEST_F(FacadeTest, AMediatorRemovedDuringANotificationIsSkipped) {
    auto first = AddMediator("First", {"n"});
    auto second = AddMediator("Second", {"n"});
    auto third = AddMediator("Third", {"n"});
    // Second is removed before its turn and so is passed over, though it was registered when the
    // sending began. First removes itself while its handler still runs; the local pointer keeps it
    // alive until the handler returns. Third still gets its turn.
    first->onHandle = [&](const INotification&) {
        _facade.RemoveMediator("Second");
        _facade.RemoveMediator("First");  // itself, while handling
    };
    _events.clear();
    _facade.SendNotification("n", 1);
    EXPECT_EQ(_events, (Events{"First<n:1", "Second.OnRemove+facade", "First.OnRemove+facade",
                               "Third<n:1"}));
}

TEST_F(FacadeTest, AMediatorRegisteredDuringANotificationGetsOnlyLaterOnes) {
    auto first = AddMediator("First", {"n"});
    first->onHandle = [&](const INotification&) {
        // Without the check the second notification would register Late again, and the taken name
        // would fail the expectation in AddMediator.
        if (!_facade.HasMediator("Late")) AddMediator("Late", {"n"});
    };
    _events.clear();
    _facade.SendNotification("n", 1);
    _facade.SendNotification("n", 2);
    EXPECT_EQ(_events, (Events{"First<n:1", "Late.OnRegister+facade", "First<n:2", "Late<n:2"}));
}

TEST_F(FacadeTest, AMediatorRegisteredAgainComesLast) {
    auto a = AddMediator("A", {"n"});
    AddMediator("B", {"n"});
    _facade.RemoveMediator("A");
    // The place in the order comes from the latest registration, so A now stands behind B.
    ASSERT_TRUE(_facade.RegisterMediator(a));
    _events.clear();
    _facade.SendNotification("n");
    EXPECT_EQ(_events, (Events{"B<n", "A<n"}));
}

TEST_F(FacadeTest, ANestedNotificationIsDeliveredAtOnce) {
    auto outer = AddMediator("Outer", {"outer"});
    AddMediator("Inner", {"inner", "outer"});
    // The inner notification is delivered in full before this handler returns. Inner therefore
    // sees inner:2 before outer:1, although outer was sent first.
    outer->onHandle = [&](const INotification&) { _facade.SendNotification("inner", 2); };
    _events.clear();
    _facade.SendNotification("outer", 1);
    EXPECT_EQ(_events, (Events{"Outer<outer:1", "Inner<inner:2", "Inner<outer:1"}));
}

TEST_F(FacadeTest, AThrowingHandlerIsLoggedAndTheOthersStillGetTheNotification) {
    auto bad = AddMediator("Bad", {"n"});
    AddMediator("Good", {"n"});
    // Bad<n:5 is noted before the throw, so its entry shows only that the handler was called;
    // Good's entry shows that the delivery went on.
    bad->onHandle = [](const INotification&) { throw std::runtime_error("boom"); };
    _events.clear();
    LogCapture log;
    _facade.SendNotification("n", 5);
    EXPECT_EQ(_events, (Events{"Bad<n:5", "Good<n:5"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
}

TEST_F(FacadeTest, AProxyNotifiesThroughTheFacadeOnlyWhileRegistered) {
    auto proxy = std::make_shared<RecordingProxy>("Player", _events);
    AddMediator("View", {"changed"});
    proxy->Announce(1);  // not registered yet: goes nowhere
    _facade.RegisterProxy(proxy);
    proxy->Announce(2);
    _facade.RemoveProxy("Player");
    // After the removal the proxy has no facade again, so this adds no event, just like the first
    // call.
    proxy->Announce(3);
    EXPECT_EQ(_events, (Events{"View.OnRegister+facade", "Player.OnRegister+facade",
                               "View<changed:2", "Player.OnRemove"}));
}

TEST(FacadeLifetimeTest, ObjectsOutlivingTheFacadeSeeNoFacade) {
    // Declared before the proxy and the mediator, which keep a reference to it, so it is destroyed
    // after them.
    Events events;
    auto proxy = std::make_shared<RecordingProxy>("P", events);
    auto mediator = std::make_shared<RecordingMediator>("M", std::vector<std::string>{}, events);
    {
        // The inner scope ends the facade while the test still holds both objects. Its destruction
        // must clear their facade pointers, or Announce would follow a dangling one.
        Facade facade;
        facade.RegisterProxy(proxy);
        facade.RegisterMediator(mediator);
    }
    EXPECT_EQ(proxy->GetFacade(), nullptr);
    EXPECT_EQ(mediator->GetFacade(), nullptr);
    proxy->Announce(1);  // must not reach the destroyed facade
}

}  // namespace
}  // namespace engine::mvc
