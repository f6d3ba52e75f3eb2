#include "ui/view/WaitUI.h"

#include "manager/GameFacade.h"

namespace Tezmo {

void WaitUI::Init() {
    BaseUI::Init();
    StopAllRoutines();
    _autoClose = {};
}

void WaitUI::Show(const MessageData& data) {
    BaseUI::Show(data);
    stop_auto_close();
    _autoClose = StartRoutine(AutoCloseView());
}

void WaitUI::Hide() {
    stop_auto_close();
    BaseUI::Hide();
}

engine::Routine WaitUI::AutoCloseView() {
    co_await engine::WaitForSecondsRealtime{delayTime};
    // Forgotten first: the hide below must not stop the routine that runs it.
    _autoClose = {};
    GameFacade::Instance().TzUIManager().HideUI(UIType::WaitUI);
}

void WaitUI::stop_auto_close() {
    if (!_autoClose) return;
    StopRoutine(_autoClose);
    _autoClose = {};
}

}  // namespace Tezmo
