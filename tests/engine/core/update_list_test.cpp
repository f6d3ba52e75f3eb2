/*
 * Checks which components get an Update in a frame and in what order, while they are switched,
 * moved, created, destroyed or put to sleep, also from within an Update. Actors append their tag
 * to the fixture's journal, and FrameJournal returns what exactly one frame wrote. To act in the
 * middle of a pass, a test hands an actor a function that runs once, after the tag is noted. The
 * last test leaves the updates aside and checks the world's searches by type.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::World;

// Notes its Update, then runs what the test asked for in that Update.
class Actor : public engine::Component {
public:
    std::vector<std::string>* journal = nullptr;
    std::string tag;
    std::function<void()> onUpdate;

protected:
    void Update() override {
        if (journal) journal->push_back(tag);
        if (onUpdate) {
            // Moved into a local first, so the function stays alive while it runs, even if it
            // gives this actor a new action or destroys it. It also makes the action run for one
            // Update only.
            const auto act = std::move(onUpdate);
            act();
        }
    }
};

// A component without an Update of its own.
class Still : public engine::Component {};

// Sleeps (leaves the updates) from its own Update until woken.
class Napper : public Actor {
public:
    void Wake() { SetUpdating(true); }

protected:
    void Update() override {
        // Notes the tag before going to sleep, so the frame in which it falls asleep still shows
        // it.
        Actor::Update();
        SetUpdating(false);
    }
};

class UpdateListTest : public EngineTest {
protected:
    Actor* Make(const std::string& tag, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(tag, parent);
        auto* actor = go->AddComponent<Actor>();
        actor->journal = &journal;
        actor->tag = tag;
        return actor;
    }
    // Clears before the frame, so tags from earlier frames or warm-ups do not leak into the
    // result.
    std::vector<std::string> FrameJournal() {
        journal.clear();
        Frame();
        return journal;
    }

    // Actors hold a pointer to this vector, so it is emptied in place between frames and handed
    // out as a copy.
    std::vector<std::string> journal;
};

TEST_F(UpdateListTest, UpdatesFollowCreationOrderThroughSwitchesAndMoves) {
    Actor* a = Make("a");
    Actor* b = Make("b");
    Actor* c = Make("c");
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    Frame();  // Start
    using List = std::vector<std::string>;
    EXPECT_EQ(FrameJournal(), (List{"a", "b", "c"}));
    b->SetEnabled(false);
    // The two ways out of the updates are tried together: b by its own switch, a through its
    // object.
    a->gameObject().SetActive(false);
    EXPECT_EQ(FrameJournal(), (List{"c"}));
    a->gameObject().SetActive(true);
    b->SetEnabled(true);
    EXPECT_EQ(FrameJournal(), (List{"a", "b", "c"})) << "back in creation order";
    // c's object is not switched off itself; the inactive parent alone takes it out, and switching
    // the parent on brings it back.
    c->gameObject().SetParent(off);
    EXPECT_EQ(FrameJournal(), (List{"a", "b"})) << "moved under an inactive parent";
    off->SetActive(true);
    EXPECT_EQ(FrameJournal(), (List{"a", "b", "c"}));
    GameObject::DestroyImmediate(&b->gameObject());
    EXPECT_EQ(FrameJournal(), (List{"a", "c"}));
}

TEST_F(UpdateListTest, AnUpdateThatSwitchesOthersIsSeenInTheSamePass) {
    Actor* a = Make("a");
    Actor* b = Make("b");
    Actor* c = Make("c");
    Actor* d = Make("d");
    Frame();
    using List = std::vector<std::string>;
    // b switches off c (later: skipped now) and a (earlier: already ran).
    b->onUpdate = [&] {
        c->SetEnabled(false);
        a->gameObject().SetActive(false);
    };
    EXPECT_EQ(FrameJournal(), (List{"a", "b", "d"}));
    // b switches c back on: c is later in the pass, so it runs in this very pass.
    b->onUpdate = [&] { c->SetEnabled(true); };
    // a is missing because the first action left its object off.
    EXPECT_EQ(FrameJournal(), (List{"b", "c", "d"}));
    // c destroys itself and switches a back on: a is earlier, so it waits for the next frame.
    c->onUpdate = [&] {
        a->gameObject().SetActive(true);
        GameObject::DestroyImmediate(&c->gameObject());
    };
    // c is still listed because it notes its tag before the action destroys it. Its place is empty
    // from the next frame on.
    EXPECT_EQ(FrameJournal(), (List{"b", "c", "d"}));
    EXPECT_EQ(FrameJournal(), (List{"a", "b", "d"}));
    (void)d;
}

TEST_F(UpdateListTest, ComponentsMadeDuringThePassWaitForTheNextFrame) {
    Actor* a = Make("a");
    Make("b");
    Frame();
    using List = std::vector<std::string>;
    // The action runs once, so the second frame does not make another "late".
    a->onUpdate = [&] { Make("late"); };
    EXPECT_EQ(FrameJournal(), (List{"a", "b"}));
    EXPECT_EQ(FrameJournal(), (List{"a", "b", "late"})) << "started, then updated";
}

TEST_F(UpdateListTest, ComponentsWithoutAnUpdateAreLeftOutAndNeverComeBack) {
    GameObject* go = GameObject::Create("still");
    Still* still = go->AddComponent<Still>();
    Make("a");
    Frames(3);
    // Uses both switches that bring an ordinary actor back into the updates.
    go->SetActive(false);
    go->SetActive(true);
    still->SetEnabled(false);
    still->SetEnabled(true);
    using List = std::vector<std::string>;
    EXPECT_EQ(FrameJournal(), (List{"a"}));
}

TEST_F(UpdateListTest, ASleepingComponentIsSkippedUntilWokenAndThenKeepsItsPlace) {
    Make("a");
    GameObject* go = GameObject::Create("nap");
    auto* nap = go->AddComponent<Napper>();
    nap->journal = &journal;
    nap->tag = "nap";
    Make("c");
    using List = std::vector<std::string>;
    // No warm-up frame comes before this one, so start and first Update happen in the same frame.
    EXPECT_EQ(FrameJournal(), (List{"a", "nap", "c"})) << "it starts, runs once, then sleeps";
    EXPECT_EQ(FrameJournal(), (List{"a", "c"}));
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(FrameJournal(), (List{"a", "c"})) << "switching its object on does not wake it";
    go->SetActive(false);
    // Waking an inactive object is remembered: nothing runs yet, but once the object is on, the
    // component updates again between a and c.
    nap->Wake();
    EXPECT_EQ(FrameJournal(), (List{"a", "c"})) << "woken while its object is off";
    go->SetActive(true);
    EXPECT_EQ(FrameJournal(), (List{"a", "nap", "c"}));
}

TEST_F(UpdateListTest, TypeSearchesFollowComponentsAddedAndDestroyedInAnyOrder) {
    World& world = World::Instance();
    std::vector<Actor*> made;
    for (int i = 0; i < 6; ++i)
        made.push_back(Make("m" + std::to_string(i)));
    EXPECT_EQ(world.FindObjectsOfType<Actor>().size(), 6u);
    // One is removed with its whole object, the other as a component only, so the object of m4
    // stays. The search must drop both.
    GameObject::DestroyImmediate(&made[1]->gameObject());
    GameObject::DestroyImmediate(made[4]);
    Frame();  // frees what was destroyed
    Actor* late = Make("late");
    GameObject::Create("plain")->AddComponent<Still>();
    const std::vector<Actor*> found = world.FindObjectsOfType<Actor>();
    const std::vector<Actor*> expected{made[0], made[2], made[3], made[5], late};
    EXPECT_EQ(found, expected) << "creation order, without the destroyed ones";
    EXPECT_EQ(world.FindObjectOfType<Still>(), world.FindObjectsOfType<Still>().front());
    // A single search takes the first match in creation order and passes over inactive objects, so
    // m2 is found, m1 being destroyed. Passing true lets the inactive m0 count again.
    made[0]->gameObject().SetActive(false);
    EXPECT_EQ(world.FindObjectOfType<Actor>(), made[2]);
    EXPECT_EQ(world.FindObjectOfType<Actor>(true), made[0]);
}

}  // namespace
}  // namespace enginetest
