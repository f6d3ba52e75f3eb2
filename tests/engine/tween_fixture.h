#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenService.h"

namespace tweentest {

// Drives the clock and the tween service by hand, one frame at a time.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::TweenService::Instance().Clear();
    }
    void TearDown() override {
        engine::TweenService::Instance().Clear();
        engine::World::Instance().DestroyAll();
        engine::Time::Reset();
    }

    // Frame lengths are powers of two so that sums of them are exact.
    void Step(float delta = kFrame) {
        _realNow += delta;
        engine::Time::Advance(delta, _realNow);
        engine::TweenService::Instance().Step();
    }
    void Steps(int count, float delta = kFrame) {
        for (int i = 0; i < count; ++i)
            Step(delta);
    }

    static engine::GameObject* Make(std::string name) {
        return engine::GameObject::Create(std::move(name));
    }

    static constexpr float kFrame = 0.0625f;

private:
    double _realNow = 0.0;
};

}  // namespace tweentest
