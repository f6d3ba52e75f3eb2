#include "third/AutoHide.h"

#include "engine/core/GameObject.h"

namespace Tezmo {

void AutoHide::OnEnable() {
    // Each showing counts its own duration; an earlier one still pending must not cut it short.
    StopRoutine(_pending);
    _pending = StartRoutine(hide_later());
}

engine::Routine AutoHide::hide_later() {
    co_await engine::WaitForSeconds{_duration};
    hide();
}

void AutoHide::hide() {
    gameObject().SetActive(false);
}

}  // namespace Tezmo
