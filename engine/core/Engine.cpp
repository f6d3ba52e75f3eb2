/*
 * Drives one frame through the engine's singletons and empties them when the engine goes away. The
 * constructor resets time and input and ties the main-thread queue to the constructing thread.
 */
#include "engine/core/Engine.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenService.h"

namespace engine {

Engine::Engine(FrameHost* host) : _host(host) {
    Time::Reset();
    Input::Reset();
    MainThreadQueue::Instance().BindToCurrentThread();
}

Engine::~Engine() {
    // Objects go first, while the routine runner is still filled, because destroying a component
    // stops its routines there.
    World::Instance().DestroyAll();
    RoutineRunner::Instance().StopEverything();
    TweenService::Instance().Clear();
    SceneManager::Instance().Reset();
    Templates::Instance().ClearCache();
}

void Engine::Frame(float unscaledDelta) {
    MainThreadQueue::Instance().Drain();
    Input::BeginFrame();
    if (_host) _host->PollInput();
    _realTime += unscaledDelta;
    Time::Advance(unscaledDelta, _realTime);
    World& world = World::Instance();
    world.StartPending();
    world.UpdateAll();
    RoutineRunner::Instance().Step();
    TweenService::Instance().Step();
    // Objects that Start, Update, routines or tweens passed to Destroy go here, before rendering.
    world.FlushDestroyed();
    SceneManager::Instance().Step();
    if (_host) _host->Render();
}

}  // namespace engine
