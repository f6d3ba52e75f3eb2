#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiEventSystem.h"

namespace uitest {

// Feeds a scripted pointer into the frame's input step.
class ScriptedPointer : public engine::FrameHost {
public:
    void Queue(const engine::PointerState& state) { _next = state; }
    void PollInput() override {
        if (!_next) return;
        engine::Input::Set(*_next);
        _next.reset();
    }

private:
    std::optional<engine::PointerState> _next;
};

// A bare engine (no backend: the canvas viewport is the 1080 x 1920 reference at (0, 0), so
// screen pixels equal canvas units) with the UI components registered.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Graphics::Detach();
        engine::RegisterUiComponents();
        _engine = std::make_unique<engine::Engine>(&_pointer);
        engine::UiEventSystem::Instance().Reset();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        engine::UiEventSystem::Instance().Reset();
        _engine.reset();
        engine::Graphics::Detach();
    }

    void Frame(float delta = 1.0f / 60.0f) { _engine->Frame(delta); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    // One frame each: the pointer goes down, moves, comes up at a screen point.
    void Press(engine::Vector2 at) { Pointer(true, true, false, at); }
    void MoveTo(engine::Vector2 at) { Pointer(true, false, false, at); }
    void Release(engine::Vector2 at) { Pointer(false, false, true, at); }
    void Tap(engine::Vector2 at) {
        Press(at);
        Release(at);
    }

    // A root canvas node, started (its Update runs the UI input step).
    engine::GameObject* MakeCanvas(const std::string& name = "Canvas", int order = 0) {
        auto* node = engine::GameObject::Create(name);
        node->AddComponent<engine::Canvas>()->SetSortingOrder(order);
        return node;
    }
    // A child with a rectangle of `size` whose centre sits at `centre` (canvas units from the
    // canvas centre, y up), anchored at the parent's centre.
    static engine::GameObject* MakeRect(engine::GameObject* parent, const std::string& name,
                                        engine::Vector2 centre, engine::Vector2 size) {
        auto* node = engine::GameObject::Create(name, parent);
        auto& rect = engine::RectTransform::Of(*node);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(centre);
        return node;
    }
    // Canvas point (centre origin, y up) to the bare viewport's screen point.
    static engine::Vector2 Screen(engine::Vector2 canvasPoint) {
        return engine::Canvas::CanvasToScreen(canvasPoint);
    }

private:
    void Pointer(bool held, bool pressed, bool released, engine::Vector2 at) {
        _pointer.Queue({held, pressed, released, at});
        Frame();
    }

    ScriptedPointer _pointer;
    std::unique_ptr<engine::Engine> _engine;
};

}  // namespace uitest
