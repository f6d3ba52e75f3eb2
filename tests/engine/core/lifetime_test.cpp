/*
 * Pins down when engine objects hear about their life and when they stop existing: hook order,
 * destruction, activity through parents, lookups, scene loads and building from JSON templates.
 * Tests build a small tree of GameObjects, step frames by hand, and compare lookups or the journal
 * that Recorders write to. Destroy, scene loads and Start take effect as frames run, so the number
 * of Frame calls between two checks is part of what is tested. Logged errors are read from a
 * LogCapture, which has to exist before the call that logs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <utility>

#include "EngineFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/platform/Log.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::World;

// Members of this class are destroyed before `_engine` in the base. It is TearDown, which runs
// earlier and resets the engine, that keeps the journal valid for the last OnDestroy calls.
class LifetimeTest : public EngineTest {
protected:
    // Outlives the engine, which still tells the recorders of their destruction.
    std::vector<std::string> journal;
};

Recorder* AddRecorder(GameObject* go, std::vector<std::string>& journal, std::string tag) {
    // Awake and OnEnable run inside AddComponent, before the journal is attached,
    // so build the component inactive-first when those matter.
    auto* r = go->AddComponent<Recorder>();
    r->journal = &journal;
    r->tag = std::move(tag);
    return r;
}

TEST_F(LifetimeTest, HooksRunInTheirOrderAndStartPrecedesTheFirstUpdate) {
    GameObject* go = GameObject::Create("a");
    AddRecorder(go, journal, "a");
    Frame();
    Frame();
    // Switching off and on repeats OnDisable and OnEnable but not Start, and no frame follows, so
    // there is no third Update. DestroyImmediate then sends OnDisable ahead of OnDestroy.
    go->SetActive(false);
    go->SetActive(true);
    GameObject::DestroyImmediate(go);
    const std::vector<std::string> expected{"a.Start",     "a.Update",   "a.Update",
                                            "a.OnDisable", "a.OnEnable", "a.OnDisable",
                                            "a.OnDestroy"};
    EXPECT_EQ(journal, expected);
}

TEST_F(LifetimeTest, RefReadsNullAfterDestroyAtTheEndOfTheFrame) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    Ref<GameObject> object(go);
    Ref<Recorder> component(r);
    GameObject::Destroy(go);
    EXPECT_TRUE(object) << "Destroy waits for the end of the frame";
    Frame();
    EXPECT_FALSE(object);
    // The component was never destroyed by itself; its handle dies with the object.
    EXPECT_FALSE(component);
    EXPECT_TRUE(object == Ref<GameObject>(object)) << "a dead handle still equals itself";
}

TEST_F(LifetimeTest, DestroyingAParentDestroysItsChildrenAndTheirComponents) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    AddRecorder(child, journal, "child");
    Ref<GameObject> childRef(child);
    // Taken with parent and child both alive, so destroying the parent must lower it by exactly 2.
    const size_t before = World::Instance().LiveObjectCount();
    GameObject::DestroyImmediate(parent);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(World::Instance().LiveObjectCount(), before - 2);
    EXPECT_EQ(journal.back(), "child.OnDestroy");
}

TEST_F(LifetimeTest, InactiveObjectsDoNotUpdateAndStartOnlyOnceActive) {
    GameObject* go = GameObject::Create("a");
    // The object is off before the component is added, so OnEnable is held back until
    // SetActive(true), when the journal is in place. That is why the first OnEnable is recorded
    // here.
    go->SetActive(false);
    AddRecorder(go, journal, "a");
    Frames(2);
    EXPECT_TRUE(journal.empty());
    go->SetActive(true);
    Frame();
    const std::vector<std::string> expected{"a.OnEnable", "a.Start", "a.Update"};
    EXPECT_EQ(journal, expected);
}

TEST_F(LifetimeTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : engine::Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject::Create("t")->AddComponent<Thrower>();
    AddRecorder(GameObject::Create("r"), journal, "r");
    engine::LogCapture log;
    // The throwing Update must not keep the recorder from getting its own in this same frame.
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "r.Update"), journal.end());
}

TEST_F(LifetimeTest, FindsByNameTypeAndPath) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", root);
    GameObject* leaf = GameObject::Create("leaf", mid);
    auto* r = leaf->AddComponent<Recorder>();
    EXPECT_EQ(GameObject::Find("leaf"), leaf);
    EXPECT_EQ(root->FindPath("mid/leaf"), leaf);
    EXPECT_EQ(root->FindPath("mid/nothing"), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), r);
    EXPECT_EQ(World::Instance().FindObjectOfType<Recorder>(), r);
    // `leaf` goes inactive through its parent, though its own flag is still on. Passing true to
    // FindObjectOfType below includes inactive objects.
    mid->SetActive(false);
    EXPECT_EQ(GameObject::Find("leaf"), nullptr) << "inactive objects are not found by name";
    EXPECT_EQ(World::Instance().FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(World::Instance().FindObjectOfType<Recorder>(true), r);
}

TEST_F(LifetimeTest, SiblingOrderAndReparenting) {
    GameObject* parent = GameObject::Create("p");
    GameObject* a = GameObject::Create("a", parent);
    GameObject* b = GameObject::Create("b", parent);
    EXPECT_EQ(a->GetSiblingIndex(), 0u);
    a->SetAsLastSibling();
    EXPECT_EQ(parent->child(0), b);
    EXPECT_EQ(parent->child(1), a);
    parent->transform().SetLocalPosition({1, 2, 0});
    GameObject* other = GameObject::Create("other");
    b->transform().SetLocalPosition({1, 0, 0});
    // The parent is at (1, 2, 0) and b at (1, 0, 0) inside it, so b is at (2, 2, 0) in the world.
    // Passing true changes its local position so that it stays there under the new parent.
    b->SetParent(other, true);
    EXPECT_EQ(b->transform().position(), (engine::Vector3{2, 2, 0})) << "world placement kept";
    // a was at (1, 2, 0) in the world through its parent; keeping its local (0, 0, 0) moves it to
    // the origin.
    a->SetParent(other, false);
    EXPECT_EQ(a->transform().position(), (engine::Vector3{0, 0, 0})) << "local placement kept";
}

TEST_F(LifetimeTest, ActivityFollowsTheWholeChainOfParentsThroughMovesAndSwitches) {
    GameObject* root = GameObject::Create("root");
    GameObject* middle = GameObject::Create("middle", root);
    GameObject* leaf = GameObject::Create("leaf", middle);
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    // The rows build on each other: each act changes the tree left by the row before, so they
    // can't be reordered or run alone.
    struct Step {
        const char* what;
        std::function<void()> act;
        bool middleActive;
        bool leafActive;
    };
    const Step steps[] = {
        {"all on", [] {}, true, true},
        {"root off", [&] { root->SetActive(false); }, false, false},
        {"leaf off under an inactive root", [&] { leaf->SetActive(false); }, false, false},
        {"root on again, leaf still off", [&] { root->SetActive(true); }, true, false},
        {"leaf on", [&] { leaf->SetActive(true); }, true, true},
        {"middle moved under an inactive parent", [&] { middle->SetParent(off); }, false, false},
        {"that parent switched on", [&] { off->SetActive(true); }, true, true},
        {"middle moved back to the scene root", [&] { middle->SetParent(nullptr); }, true, true},
        {"a new child of an inactive object",
         [&] {
             // From here `leaf` points at the new object, and since the captures are references,
             // the checks below read that one. The old leaf stays under `middle`, unchecked.
             off->SetActive(false);
             leaf = GameObject::Create("late", off);
             middle->SetParent(off);
         },
         false, false},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(middle->activeInHierarchy(), step.middleActive) << step.what;
        EXPECT_EQ(leaf->activeInHierarchy(), step.leafActive) << step.what;
    }
}

TEST_F(LifetimeTest, ComponentLookupsSeeComponentsAddedAndDestroyedLater) {
    GameObject* go = GameObject::Create("go");
    // Asking before the add matters: a miss remembered here would hide the component added next.
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    Recorder* first = go->AddComponent<Recorder>();
    EXPECT_EQ(go->GetComponent<Recorder>(), first) << "a remembered miss is forgotten on add";
    GameObject::DestroyImmediate(first);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr) << "a destroyed component is not found";
    Recorder* second = go->AddComponent<Recorder>();
    EXPECT_EQ(go->GetComponent<Recorder>(), second);
    EXPECT_EQ(World::Instance().FindObjectOfType<Recorder>(), second);
    go->SetActive(false);
    EXPECT_EQ(World::Instance().FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(World::Instance().FindObjectOfType<Recorder>(true), second);
}

// Twenty distinct component types, for nodes asked about many kinds at once.
template <int N>
class Kind : public engine::Component {};

// What the node answers for Kind<N>: "none", the component of that kind, or "another kind".
template <int N>
std::string AnswerFor(const GameObject& go) {
    // typeid on the object gives its real type, not the pointer's, so a lookup that mixed up two
    // kinds would be caught.
    const Kind<N>* found = go.GetComponent<Kind<N>>();
    if (!found) return "none";
    return typeid(*found) == typeid(Kind<N>) ? "its kind" : "another kind";
}

template <int... N>
void ExpectEachKindFound(const GameObject& go, std::integer_sequence<int, N...>) {
    // Even kinds were added, odd ones were not.
    const std::string answers[] = {AnswerFor<N>(go)...};
    // The index is also the kind number, as the sequence starts at 0 and the pack expands in
    // order.
    for (size_t i = 0; i < sizeof...(N); ++i)
        EXPECT_EQ(answers[i], i % 2 == 0 ? "its kind" : "none") << "kind " << i;
}

TEST_F(LifetimeTest, ANodeAskedForManyKindsAnswersEachAndForgetsOnAdd) {
    GameObject* go = GameObject::Create("go");
    // A fold over 0 to 19 that adds the ten even kinds. Both branches of the conditional have to
    // be void, hence the cast of AddComponent's result.
    [&]<int... N>(std::integer_sequence<int, N...>) {
        ((N % 2 == 0 ? static_cast<void>(go->AddComponent<Kind<N>>()) : void()), ...);
    }
    (std::make_integer_sequence<int, 20>{});
    const auto kinds = std::make_integer_sequence<int, 20>{};
    ExpectEachKindFound(*go, kinds);  // every answer new
    ExpectEachKindFound(*go, kinds);  // every answer remembered
    // Kind<1> was answered as missing twice before this. The add has to clear that answer, while
    // Kind<0> is still found and Kind<3> still missing.
    auto* late = go->AddComponent<Kind<1>>();
    EXPECT_EQ(go->GetComponent<Kind<1>>(), late) << "a remembered miss is forgotten on add";
    EXPECT_NE(go->GetComponent<Kind<0>>(), nullptr);
    EXPECT_EQ(go->GetComponent<Kind<3>>(), nullptr);
}

TEST_F(LifetimeTest, ComponentListsFollowAddsAndDestroysInTheOrderOfAdding) {
    struct Other : engine::Component {};
    GameObject* go = GameObject::Create("go");
    // Collects recorders in the order they are visited, so comparing vectors checks order as well
    // as membership.
    const auto recorders = [go] {
        std::vector<Recorder*> found;
        go->ForEachComponent<Recorder>([&found](Recorder* r) { found.push_back(r); });
        return found;
    };
    EXPECT_TRUE(recorders().empty());
    Recorder* first = go->AddComponent<Recorder>();
    go->AddComponent<Other>();
    Recorder* second = go->AddComponent<Recorder>();
    EXPECT_EQ(recorders(), (std::vector<Recorder*>{first, second})) << "a remembered list grows";
    GameObject::DestroyImmediate(first);
    EXPECT_EQ(recorders(), std::vector<Recorder*>{second}) << "a destroyed one is not listed";
    // `Other` and `second` are left, so asking for the base type must give 2.
    std::vector<engine::Component*> all;
    go->ForEachComponent<engine::Component>([&all](engine::Component* c) { all.push_back(c); });
    EXPECT_EQ(all.size(), 2u) << "base types list every live component";
}

TEST_F(LifetimeTest, PersistentObjectsSurviveASceneLoad) {
    GameObject* keep = GameObject::Create("keep");
    GameObject* child = GameObject::Create("child", keep);
    child->MarkPersistent();  // marks its root
    Ref<GameObject> gone(GameObject::Create("gone"));
    bool completed = false;
    auto op = engine::SceneManager::Instance().LoadSceneAsync("loading");
    // Setting this after the request has returned is early enough, because the load finishes in a
    // later Frame and not inside LoadSceneAsync.
    op->completed = [&](engine::AsyncOperation&) { completed = true; };
    EXPECT_TRUE(gone) << "loads never finish inside the request";
    Frame();
    EXPECT_TRUE(completed);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(gone);
    EXPECT_NE(GameObject::Find("keep"), nullptr);
    EXPECT_TRUE(keep->IsPersistent());
}

TEST_F(LifetimeTest, ASceneLoadWaitsForActivationAndAMissingSceneNeverCompletes) {
    auto op = engine::SceneManager::Instance().LoadSceneAsync("main");
    // Holds the load open while frames pass; once this is set back to true, one frame is enough.
    op->allowSceneActivation = false;
    Frames(3);
    EXPECT_FALSE(op->isDone());
    op->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(op->isDone());

    engine::LogCapture log;
    bool completed = false;
    auto missing = engine::SceneManager::Instance().LoadSceneAsync("no-such-scene");
    // A missing scene still returns an operation to attach to, but `completed` isn't called; the
    // log is the sign of failure.
    missing->completed = [&](engine::AsyncOperation&) { completed = true; };
    Frames(2);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no-such-scene"));
}

TEST_F(LifetimeTest, TemplatesBuildTheTreeBeforeAwakeAndResolveNodeFields) {
    struct Holder : engine::Component {
        GameObject* target = nullptr;
        bool sawTargetInAwake = false;
        // True only if the reader registered below has already filled `target`, which needs node b
        // to exist. So the order is: build the tree, read the fields, then Awake.
        void Awake() override { sawTargetInAwake = target != nullptr; }
    };
    // Registration has to come before Instantiate, which finds the type by the name given in the
    // JSON.
    engine::ComponentRegistry::Instance().Register<Holder>(
        "TestHolder", [](Holder& h, const nlohmann::json& j, const engine::TemplateContext& ctx) {
            h.target = ctx.Node(j, "_target");
        });
    auto doc = std::make_shared<nlohmann::json>(nlohmann::json::parse(R"({
        "name": "root", "components": [{"type": "TestHolder", "_target": "a/b"}],
        "children": [{"name": "a", "children": [{"name": "b", "active": false}]}]})"));
    GameObject* root = engine::Templates::Instance().Instantiate(doc, *doc, nullptr);
    ASSERT_NE(root, nullptr);
    auto* holder = root->GetComponent<Holder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->sawTargetInAwake);
    // FindPath reaches b although it is inactive, unlike GameObject::Find, which skips inactive
    // objects.
    EXPECT_EQ(holder->target, root->FindPath("a/b"));
    EXPECT_FALSE(holder->target->activeSelf());

    // Copies the subtree of `a` under the same root, the inactive b included.
    GameObject* copy = engine::Templates::Instance().Clone(*root->FindPath("a"), root);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->FindChild("b"), nullptr);
}

TEST_F(LifetimeTest, ANodeFieldNamesANodeByPathAndAnythingElseIsLoggedAsNull) {
    auto doc = std::make_shared<nlohmann::json>(nlohmann::json::parse(
        R"({"name": "root", "children": [{"name": "a", "children": [{"name": "b"}]}]})"));
    GameObject* root = engine::Templates::Instance().Instantiate(doc, *doc, nullptr);
    ASSERT_NE(root, nullptr);
    // Paths are resolved from this root, so "." gives the root itself and "a/b" its grandchild.
    const engine::TemplateContext context(*root);
    struct Case {
        const char* fields;
        GameObject* expected;
        const char* logged;  // null: nothing is logged
    };
    // An absent field is allowed and gives null in silence, while an explicit JSON null is logged
    // like any other wrong type.
    const Case cases[] = {
        {R"({"_node": "a/b"})", root->FindPath("a/b"), nullptr},
        {R"({"_node": "."})", root, nullptr},
        {R"({"_node": ""})", root, nullptr},
        {R"({})", nullptr, nullptr},
        {R"({"_node": "a/c"})", nullptr, "names 'a/c', which is not there"},
        {R"({"_node": 3})", nullptr, "field _node must be a node path, not 3"},
        {R"({"_node": null})", nullptr, "must be a node path, not null"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.fields);
        // A new capture for each case, so an error from one can't count towards the next.
        engine::LogCapture log;
        EXPECT_EQ(context.Node(nlohmann::json::parse(each.fields), "_node"), each.expected);
        if (each.logged)
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, each.logged));
        else
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    }
}

TEST_F(LifetimeTest, AMissingTemplateOrComponentTypeIsLoggedAndYieldsNothing) {
    engine::LogCapture log;
    EXPECT_EQ(engine::Templates::Instance().Instantiate("Prefabs/no/such"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Prefabs/no/such"));
    auto doc = std::make_shared<nlohmann::json>(
        nlohmann::json::parse(R"({"name": "x", "components": [{"type": "NoSuchType"}]})"));
    // An unknown component type costs that component alone: the object is still built, just
    // without it. A missing template, as above, gives no object at all.
    GameObject* x = engine::Templates::Instance().Instantiate(doc, *doc, nullptr);
    ASSERT_NE(x, nullptr);
    EXPECT_TRUE(x->components().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchType"));
}

}  // namespace
}  // namespace enginetest
