#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "common/CoroutineRunner.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/TempDirectory.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureLibrary.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenService.h"
#include "game/system/EffectSystem.h"
#include "game/system/MaterialSystem.h"
#include "manager/GameFacade.h"
#include "manager/PresentationComponents.h"
#include "third/ResourcesComponents.h"
#include "third/ResourcesManager.h"

namespace Tezmo::presentationtest {

constexpr float kDelta = 1.0f / 60.0f;

// Ticks the facade's timer tasks once a frame, as the game loop does.
class TimerTicker : public engine::Component {
protected:
    void Update() override { GameFacade::Instance().TimeManager().Tick(); }
};

// The number of frames after which `seconds` of time have gone by, counted as the timers and
// routines count them (one frame delta at a time).
inline int FramesUntil(float seconds) {
    int frames = 0;
    for (float left = seconds; left > 0.0f; left -= kDelta)
        ++frames;
    return frames;
}

// A bare engine with the components the presentation templates use, the facade's timers
// ticking, and an empty preference store of its own.
class PresentationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::Open(_prefsDir.Path());
        engine::Screen::SetFallbackOutputSize(engine::Screen::kDefaultWidth,
                                              engine::Screen::kDefaultHeight);
        // Fresh lookups, so a texture a template misses is reported in the test that loads it.
        engine::TextureLibrary::Instance().Clear();
        _engine = std::make_unique<engine::Engine>();
        engine::RegisterRenderComponents();
        engine::RegisterAudioComponents();
        RegisterResourceComponents();
        RegisterPresentationComponents();
        Timers().OnRelease();
        engine::GameObject::Create("timers")->AddComponent<TimerTicker>();
    }

    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        Timers().OnRelease();
        engine::TweenService::Instance().Clear();
        _engine.reset();
        EffectSystem::DestroyInstance();
        MaterialSystem::DestroyInstance();
        GameFacade::DestroyInstance();
        ResourcesManager::Instance().OnRelease();
        engine::MaterialLibrary::Instance().Clear();
        engine::Screen::SetFallbackOutputSize(engine::Screen::kDefaultWidth,
                                              engine::Screen::kDefaultHeight);
    }

    static TimeManager& Timers() { return GameFacade::Instance().TimeManager(); }
    void Frame() { _engine->Frame(kDelta); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    void RunFor(float seconds) { Frames(FramesUntil(seconds)); }

    engine::testing::TempDirectory _prefsDir;
    std::unique_ptr<engine::Engine> _engine;
};

}  // namespace Tezmo::presentationtest
