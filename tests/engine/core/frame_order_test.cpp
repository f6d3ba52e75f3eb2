/*
 * Queues work for the different steps of a frame, runs a single frame and compares the journal
 * with the expected order. Each piece of work writes its own name to the one global journal when
 * its turn comes. The work is asked for in another order than the expected one, so the result
 * shows the frame's order and not the caller's.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/tween/Tween.h"

namespace {

using engine::GameObject;

std::vector<std::string> g_journal;

struct Host : engine::FrameHost {
    void PollInput() override { g_journal.push_back("input"); }
    void Render() override { g_journal.push_back("render"); }
};

struct Stepper : engine::Component {
    void Start() override { g_journal.push_back("start"); }
    void Update() override { g_journal.push_back("update"); }
};

struct Doomed : engine::Component {
    void OnDestroy() override { g_journal.push_back("destroy"); }
};

// Suspends before its entry, so "routine" shows where the frame resumes waiting routines: after
// the updates.
engine::Routine WaitAFrame() {
    co_await engine::NextFrame();
    g_journal.push_back("routine");
}

// One frame runs its ten steps in this order, whatever was asked for before it.
TEST(FrameOrder, OneFrameRunsEveryStepInItsPlace) {
    Host host;
    engine::Engine engine(&host);
    g_journal.clear();

    GameObject* node = GameObject::Create("stepper");
    node->AddComponent<Stepper>()->StartRoutine(WaitAFrame());
    // 0.001 s is shorter than the frame of about 0.0167 s, so the tween completes within it.
    engine::Tween::Float(*node, 0.0f, 1.0f, 0.001f, [](float) {}).OnComplete([] {
        g_journal.push_back("tween");
    });
    GameObject* doomed = GameObject::Create("doomed");
    doomed->AddComponent<Doomed>();
    // Takes effect late in the frame, so "destroy" comes after the tween.
    GameObject::Destroy(doomed);
    node->MarkPersistent();  // survives the scene load below
    auto load = engine::SceneManager::Instance().LoadSceneAsync("main");
    load->completed = [](engine::AsyncOperation&) { g_journal.push_back("scene"); };
    engine::MainThreadQueue::Instance().Post([] { g_journal.push_back("queue"); });

    engine.Frame(1.0f / 60.0f);

    const std::vector<std::string> expected{"queue",   "input", "start",   "update", "routine",
                                            "tween",   "destroy", "scene", "render"};
    EXPECT_EQ(g_journal, expected);
}

}  // namespace
