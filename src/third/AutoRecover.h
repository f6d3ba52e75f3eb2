#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "third/TimeEvent/TimeTaskDelegate.h"

namespace Tezmo {

class GamePool;

// Sends a pooled instance back to its pool after a lifetime, with a one-shot timer task.
class AutoRecover : public engine::Component {
public:
    void Init(GamePool* gamePool);
    // Adds a timer of `duration` seconds of game time that returns the instance.
    void StartUp(float duration);
    void ReturnObject();
    // Cancels every pending return of this instance.
    void Release();

protected:
    void OnDestroy() override { Release(); }

private:
    TimeTaskDelegate return_callback();

    GamePool* _gamePool = nullptr;
    std::weak_ptr<const void> _poolAlive;
};

}  // namespace Tezmo
