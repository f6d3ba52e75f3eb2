/*
 * Checks the order and timing of scene changes. Scenes write their enter, update and exit calls
 * with the frame number into a journal shared with the fixture, and the tests compare that journal
 * with the expected entries. A switch ends the old scene at once, leaves no current scene while
 * the load is pending, and the new scene appears once a frame has run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "manager/TzSceneManager.h"

namespace {

using Tezmo::IScene;
using Tezmo::TzSceneManager;

class JournalScene : public IScene {
public:
    // Keeps a reference to the journal, not a copy, so the vector has to outlive the calls made on
    // the scene.
    JournalScene(std::string name, std::vector<std::string>& journal)
        : IScene(std::move(name), true), _journal(journal) {}
    void OnEnter() override { Note("enter"); }
    void OnUpdate() override { Note("update"); }
    void OnExit() override { Note("exit"); }

private:
    void Note(const char* what) {
        // Gives entries such as "main.exit@1", meaning that main left during frame 1.
        _journal.push_back(SceneName + "." + what + "@" +
                           std::to_string(engine::Time::frameCount()));
    }
    std::vector<std::string>& _journal;
};

class SceneSwitchTest : public ::testing::Test {
protected:
    engine::Engine engine;
    TzSceneManager manager;
    std::vector<std::string> journal;

    std::shared_ptr<JournalScene> Make(const char* name) {
        return std::make_shared<JournalScene>(name, journal);
    }
    void Frame() {
        // The engine goes first so that the frame count has moved and a pending load can finish
        // before the manager looks at it.
        engine.Frame(1.0f / 60.0f);
        manager.OnUpdate();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
};

TEST_F(SceneSwitchTest, TheOldSceneExitsInTheRequestFrameAndTheNewOneEntersAfterTheLoad) {
    manager.SwitchScene(Make("main"));
    EXPECT_EQ(manager.Scene(), nullptr) << "no current scene while the load is pending";
    Frame();  // frame 1: the load activates at the end of this frame
    ASSERT_NE(manager.Scene(), nullptr);
    EXPECT_EQ(manager.Scene()->SceneName, "main");
    // Removes what main wrote while starting, so index 0 below is its exit.
    journal.clear();
    manager.SwitchScene(Make("game"));
    EXPECT_EQ(journal, (std::vector<std::string>{"main.exit@1"}));
    EXPECT_EQ(manager.Scene(), nullptr);
    Frame();
    // Entry 0 is the exit from frame 1; the enter must come next, one frame later.
    EXPECT_EQ(journal[1], "game.enter@2");
    EXPECT_EQ(manager.Async()->sceneName(), "game");
}

TEST_F(SceneSwitchTest, SwitchingToTheSameNameOrToNothingIsIgnored) {
    manager.SwitchScene(Make("main"));
    Frame();
    auto current = manager.Scene();
    auto load = manager.Async();
    journal.clear();
    manager.SwitchScene(Make("main"));
    manager.SwitchScene(nullptr);
    Frame();
    EXPECT_EQ(manager.Scene(), current);
    EXPECT_EQ(manager.Async(), load) << "no new load was started";
    // The single update shows that main kept running through both ignored requests, with no exit
    // or second enter.
    EXPECT_EQ(journal, (std::vector<std::string>{"main.update@2"}));
}

TEST_F(SceneSwitchTest, ASceneWithAnEmptyNameExitsTheOldOneAndLoadsNothing) {
    manager.SwitchScene(Make("main"));
    Frame();
    journal.clear();
    manager.SwitchScene(Make(""));
    // Three further frames give a wrongly started load time to show up as an extra entry.
    Frames(3);
    EXPECT_EQ(manager.Scene(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"main.exit@1"}));
}

TEST_F(SceneSwitchTest, SwitchesAreLoggedWithBothNames) {
    engine::LogCapture log;
    manager.SwitchScene(Make("loading"));
    Frame();
    manager.SwitchScene(Make("main"));
    // The second message is expected without another frame, so the line is written by SwitchScene
    // itself.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "scene: none -> loading"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "scene: loading -> main"));
}

}  // namespace
