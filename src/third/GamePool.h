#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "third/ResourcesManager.h"

namespace Tezmo {

// Instances of one object template kept for reuse. Idle instances are inactive children of
// the pool's container node; the pool fills itself with `size` of them, one per frame.
class GamePool {
public:
    // Loads `path` (under "Prefabs/"), makes the container at the root of the current scene
    // and starts the pre-fill on the shared runner; its first instance is made at once.
    GamePool(std::string_view path, int size);
    ~GamePool();
    GamePool(const GamePool&) = delete;
    GamePool& operator=(const GamePool&) = delete;

    // An idle instance, or a new one when none is idle; active, still under the container.
    // Null when the pool's template is missing.
    engine::GameObject* GetObject();
    // As GetObject(), and the instance comes back by itself after `time` seconds of game time.
    engine::GameObject* GetObject(float time);
    // A new instance under the container, or null when the template is missing.
    engine::GameObject* CreateInstance();
    // Deactivates `obj` and puts it back under the container at local (0, 0, 0), idle.
    void ReturnObject(engine::GameObject* obj);
    // Destroys every idle instance (cancelling its timed return); instances out stay.
    void Release();

    size_t IdleCount() const;
    engine::GameObject* Container() const { return _container.Get(); }
    // Expires with the pool, so instances that outlive it do not call back into it.
    std::weak_ptr<const void> LifetimeToken() const { return _alive; }

private:
    engine::Routine prefill();
    engine::GameObject* pop_idle();
    bool is_idle(const engine::GameObject* obj) const;

    engine::Ref<engine::GameObject> _container;
    ResourcesManager::Template _prefab;
    int _initialSize = 0;
    std::vector<engine::Ref<engine::GameObject>> instances;
    engine::RoutineHandle _prefillRoutine;
    std::shared_ptr<const char> _alive = std::make_shared<const char>(0);
};

}  // namespace Tezmo
