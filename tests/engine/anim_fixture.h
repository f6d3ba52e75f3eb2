/*
 * Supplies the animation tests with an engine stepped by hand, a parser for inline controllers and
 * a component that records clip events. Time moves when a test calls the frame helpers, and
 * recorded events carry the engine's frame count, so a test can check afterwards in which frame
 * something arrived.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace animtest {

// A bare engine stepped by 1/16 s frames (exact in binary, so clip times add up exactly).
class AnimTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AnimationLibrary::Instance().ClearCache();
        _engine = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        // The time scale is set through a static call, so a test that stopped time with 0 must not
        // leave it so for the next one.
        engine::Time::SetTimeScale(1.0f);
        _engine.reset();
        engine::AnimationLibrary::Instance().ClearCache();
    }
    void Frame(float delta = kFrame) { _engine->Frame(delta); }
    void Frames(int n, float delta = kFrame) {
        for (int i = 0; i < n; ++i)
            Frame(delta);
    }
    // Runs frames until `done` holds (at most `limit`); the number of frames run.
    template <class Done>
    int FramesUntil(Done done, int limit = 400) {
        // `done` is tested before the first frame, so a condition that already holds gives 0. A
        // result equal to `limit` does not tell whether the condition was met, so callers check it
        // again.
        int n = 0;
        while (!done() && n < limit) {
            Frame();
            ++n;
        }
        return n;
    }

    static std::shared_ptr<const engine::AnimatorController> Controller(const char* json) {
        auto parsed = engine::AnimatorController::FromJson("inline", nlohmann::json::parse(json));
        // A refused controller comes back empty and is handed on as null. The text itself must be
        // valid JSON, since parse() throws otherwise.
        if (!parsed) return nullptr;
        return std::make_shared<const engine::AnimatorController>(std::move(*parsed));
    }

    static constexpr float kFrame = 0.0625f;
    std::unique_ptr<engine::Engine> _engine;
};

// Writes down every clip event it receives, with the frame it came in.
class EventLog : public engine::Component, public engine::AnimationEventReceiver {
public:
    struct Entry {
        std::string function;
        std::string argument;
        uint64_t frame;
    };
    void OnAnimationEvent(const std::string& function, const std::string& argument) override {
        entries.push_back({function, argument, engine::Time::frameCount()});
    }
    size_t Count(const std::string& function, const std::string& argument = "") const {
        size_t n = 0;
        // Adds the comparison as 0 or 1. An empty `argument` matches events with any argument.
        for (const auto& e : entries)
            n += e.function == function && (argument.empty() || e.argument == argument);
        return n;
    }
    std::vector<Entry> entries;
};

}  // namespace animtest
