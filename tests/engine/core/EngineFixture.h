/*
 * Gives engine tests a new engine for each test, and a component that writes its own lifecycle
 * hooks as "tag.Hook" entries into a journal the test owns.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace enginetest {

// A bare engine (no game) stepping 1/60 s frames.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { _engine = std::make_unique<engine::Engine>(); }
    void TearDown() override {
        // The time scale is static and outlives the engine, so without this a test that changed it
        // would affect the next one.
        engine::Time::SetTimeScale(1.0f);
        _engine.reset();
    }
    void Frame() { _engine->Frame(1.0f / 60.0f); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    std::unique_ptr<engine::Engine> _engine;
};

// Writes what happens to it into a shared journal.
class Recorder : public engine::Component {
public:
    std::vector<std::string>* journal = nullptr;
    std::string tag = "c";

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        // Hooks that run before a journal is set, such as Awake inside AddComponent, leave no
        // entry.
        if (journal) journal->push_back(tag + "." + what);
    }
};

}  // namespace enginetest
