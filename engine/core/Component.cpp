/*
 * Passes a component's transform, name and routine calls on to its node and the RoutineRunner, and
 * tells the World when its enabled or updating flag changes.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/routine/RoutineRunner.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return _gameObject->transform();
}

const std::string& Component::name() const {
    return _gameObject->name();
}

void Component::SetUpdating(bool updating) {
    if (_updates == updating) return;
    _updates = updating;
    World::Instance().RefreshUpdater(this);
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    World::Instance().RefreshUpdater(this);
    // Before Awake or on an inactive node only the flag changes; NotifyActivation reads it when
    // the node is switched on.
    if (!_awoken || !_gameObject->activeInHierarchy()) return;
    if (enabled && !_enabledNotified) {
        // Set before the hook runs, so an OnEnable that disables the component again still gets
        // its matching OnDisable.
        _enabledNotified = true;
        World::Call(this, &Component::OnEnable, "OnEnable");
        // Queued as a Ref because the component may be destroyed before its Start is due.
        if (!_started) World::Instance()._startQueue.push_back(Ref<Component>(this));
    } else if (!enabled && _enabledNotified) {
        _enabledNotified = false;
        World::Call(this, &Component::OnDisable, "OnDisable");
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return RoutineRunner::Instance().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    RoutineRunner::Instance().Stop(handle);
}

void Component::StopAllRoutines() {
    RoutineRunner::Instance().StopAll(*this);
}

}  // namespace engine
