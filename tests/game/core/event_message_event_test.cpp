/*
 * Checks how message and timer delegates compare, call and expire. A delegate comes either from
 * Bind, with a target and a method, or from a closure with or without an owner object, and the
 * cases then compare it or invoke it and read plain counters on the target. Targets that derive
 * from engine::Object can have their lifetime ended while the C++ object is still in scope, which
 * lets a case look at the counters afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "third/MessageEvent.h"
#include "third/TimeEvent/TimeTaskDelegate.h"

namespace Tezmo {
namespace {

struct Handler {
    void on_first(const MessageData&) { ++first; }
    void on_second(const MessageData&) { ++second; }
    void on_timer() { ++first; }
    int first = 0;
    int second = 0;
};

// Adds nothing of its own, so a method bound through this type is still the one in Handler and the
// two pointer types can be compared.
struct DerivedHandler : Handler {};

class SceneHandler : public engine::Object {
public:
    void on_message(const MessageData&) { ++calls; }
    void on_timer() { ++calls; }
    // Ends the engine lifetime without running the C++ destructor, so calls can still be read
    // after the target counts as destroyed.
    void Destroy() { EndLifetime(); }
    int calls = 0;
};

TEST(EventMessageEvent, EqualityFollowsTargetAndMethod) {
    Handler a;
    Handler b;
    DerivedHandler derived;
    // Kept in a variable because closures are equal only when one is a copy of the other; writing
    // the lambda out twice gives two unequal delegates.
    const auto closure = MessageEvent([](const MessageData&) {});
    struct Case {
        const char* name;
        MessageEvent left;
        MessageEvent right;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"same target, same method", MessageEvent::Bind(&a, &Handler::on_first),
         MessageEvent::Bind(&a, &Handler::on_first), true},
        {"same method, other target", MessageEvent::Bind(&a, &Handler::on_first),
         MessageEvent::Bind(&b, &Handler::on_first), false},
        {"same target, other method", MessageEvent::Bind(&a, &Handler::on_first),
         MessageEvent::Bind(&a, &Handler::on_second), false},
        {"inherited method through derived and base pointers",
         MessageEvent::Bind(&derived, &Handler::on_first),
         MessageEvent::Bind(static_cast<Handler*>(&derived), &Handler::on_first), true},
        {"closure and its copy", closure, closure, true},
        {"two closures with the same body", MessageEvent([](const MessageData&) {}),
         MessageEvent([](const MessageData&) {}), false},
        {"bound and closure", MessageEvent::Bind(&a, &Handler::on_first), closure, false},
        {"two empty delegates", MessageEvent(), MessageEvent(), true},
        {"empty and bound", MessageEvent(), MessageEvent::Bind(&a, &Handler::on_first), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.name;
        // Equality has to be symmetric, including the mixed rows such as bound against closure.
        EXPECT_EQ(c.right == c.left, c.equal) << c.name << " (reversed)";
    }
}

TEST(EventMessageEvent, BoundCallReachesTheTargetMethod) {
    Handler target;
    const MessageEvent first = MessageEvent::Bind(&target, &Handler::on_first);
    first(EmptyMessageData());
    first(EmptyMessageData());
    EXPECT_EQ(target.first, 2);
    EXPECT_EQ(target.second, 0);
}

TEST(EventMessageEvent, NullTargetOrMethodGivesAnEmptyDelegate) {
    Handler target;
    // The cast gives Bind a typed null, since a bare nullptr would not tell it the target class.
    EXPECT_FALSE(MessageEvent::Bind(static_cast<Handler*>(nullptr), &Handler::on_first));
    EXPECT_FALSE(
        MessageEvent::Bind(&target, static_cast<void (Handler::*)(const MessageData&)>(nullptr)));
    EXPECT_FALSE(MessageEvent().Invoke(EmptyMessageData()));
}

TEST(EventMessageEvent, DestroyedSceneTargetIsNeverCalled) {
    SceneHandler target;
    const MessageEvent listener = MessageEvent::Bind(&target, &SceneHandler::on_message);
    EXPECT_TRUE(listener.Invoke(EmptyMessageData()));
    target.Destroy();
    EXPECT_TRUE(listener.IsExpired());
    // Invoke reports whether a call took place, so the count stays at the 1 from before Destroy.
    EXPECT_FALSE(listener.Invoke(EmptyMessageData()));
    EXPECT_EQ(target.calls, 1);
}

TEST(EventMessageEvent, BindingADestroyedTargetAgainStillMatchesTheOriginal) {
    // Owners remove their listeners in their destruction step, after their life has ended.
    SceneHandler target;
    const MessageEvent added = MessageEvent::Bind(&target, &SceneHandler::on_message);
    target.Destroy();
    // Bound after the end of the target's life, this delegate is expired from the start, yet it
    // must equal the earlier one or a late removal would find nothing.
    const MessageEvent removal = MessageEvent::Bind(&target, &SceneHandler::on_message);
    EXPECT_TRUE(removal == added);
    EXPECT_TRUE(removal.IsExpired());
}

TEST(EventMessageEvent, ClosureOwnedBySceneObjectIsDroppedWithIt) {
    SceneHandler owner;
    int calls = 0;
    // The closure itself holds no scene pointer; the owner passed beside it decides how long it
    // may run.
    const MessageEvent listener(owner, [&calls](const MessageData&) { ++calls; });
    listener(EmptyMessageData());
    owner.Destroy();
    listener(EmptyMessageData());
    EXPECT_EQ(calls, 1);
}

TEST(EventMessageEvent, TimerDelegateUsesTheSameRules) {
    Handler a;
    SceneHandler scene;
    EXPECT_TRUE(TimeTaskDelegate::Bind(&a, &Handler::on_timer) ==
                TimeTaskDelegate::Bind(&a, &Handler::on_timer));
    const TimeTaskDelegate timer = TimeTaskDelegate::Bind(&scene, &SceneHandler::on_timer);
    timer();
    scene.Destroy();
    // Calling an expired delegate does nothing and raises no error, so calls remains 1.
    timer();
    EXPECT_EQ(scene.calls, 1);
}

}  // namespace
}  // namespace Tezmo
