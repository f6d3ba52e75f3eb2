/*
 * Binds a pooled object's lifetime to timer tasks that hand it back to its pool.
 */
#include "third/AutoRecover.h"

#include "manager/GameFacade.h"
#include "third/GamePool.h"

namespace Tezmo {

void AutoRecover::Init(GamePool* gamePool) {
    _gamePool = gamePool;
    // The token expires with the pool, which lets ReturnObject test it before using the raw
    // pointer.
    _poolAlive = gamePool ? gamePool->LifetimeToken() : std::weak_ptr<const void>();
}

void AutoRecover::StartUp(float duration) {
    GameFacade::Instance().TimeManager().AddTask(duration, false, return_callback());
}

void AutoRecover::ReturnObject() {
    if (!_gamePool || _poolAlive.expired()) return;
    _gamePool->ReturnObject(&gameObject());
}

void AutoRecover::Release() {
    // One task per taking: an instance taken twice before its lifetime ran out has two.
    TimeManager& timers = GameFacade::Instance().TimeManager();
    // Built from the same object and method as in StartUp, so it matches the tasks added there.
    const TimeTaskDelegate callback = return_callback();
    while (timers.RemoveTask(callback)) {
    }
}

TimeTaskDelegate AutoRecover::return_callback() {
    return TimeTaskDelegate::Bind(this, &AutoRecover::ReturnObject);
}

}  // namespace Tezmo
