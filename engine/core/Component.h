#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;

// A behaviour attached to a GameObject. The hooks are called by the engine:
//   Awake      once, when the component is created (after a whole template is built)
//   OnEnable   whenever it becomes active and enabled (also right after Awake)
//   Start      once, at the start of the first frame in which it is active
//   Update     every frame while active and enabled, in creation order
//   OnDisable  whenever it stops being active and enabled
//   OnDestroy  once, when it or its object is destroyed
//   OnApplicationPause / OnApplicationQuit  when the host is paused, resumed or quits
// An exception escaping a hook is logged and the frame goes on.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;  // defined in GameObject.h

    // Starts a routine owned by this component: its first step runs now, inside this call.
    // The routine ends when it returns, when it is stopped, or when this component dies.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A component that does not override Update is skipped by the frame from then on.
    virtual void Update() { _updates = false; }
    // Takes the component out of the frame's updates while its Update would do nothing, and
    // puts it back (in its place by creation order) once there is work again.
    void SetUpdating(bool updating);
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;

    GameObject* _gameObject = nullptr;
    uint64_t _sequence = 0;  // registration order in the world; 0 until registered
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledNotified = false;  // OnEnable sent without a matching OnDisable
    bool _updates = true;           // false once the base Update has run
    bool _listed = false;           // in the world's list of components to update
};

}  // namespace engine
