#include "ui/view/WaitUI.h"

#include <algorithm>

#include "manager/GameFacade.h"

namespace Tezmo {

void WaitUI::Init() {
    BaseUI::Init();
    StopAllRoutines();
    _autoClose = {};
}

void WaitUI::Show(const MessageData& data) {
    show_notice(false);
    BaseUI::Show(data);
    stop_auto_close();
    _autoClose = StartRoutine(AutoCloseView());
}

void WaitUI::Hide() {
    stop_auto_close();
    BaseUI::Hide();
}

engine::Routine WaitUI::AutoCloseView() {
    // The notice takes the end of the wait, so the view is never up longer than delayTime.
    const float notice = std::min(NoticeSeconds, delayTime);
    co_await engine::WaitForSecondsRealtime{delayTime - notice};
    show_notice(true);
    co_await engine::WaitForSecondsRealtime{notice};
    // Forgotten first: the hide below must not stop the routine that runs it.
    _autoClose = {};
    GameFacade::Instance().TzUIManager().HideUI(UIType::WaitUI);
}

bool WaitUI::IsNoticeShown() const {
    const engine::GameObject* notice = _notice.Get();
    return notice && notice->activeInHierarchy();
}

void WaitUI::show_notice(bool shown) {
    if (engine::GameObject* notice = _notice.Get()) notice->SetActive(shown);
    if (engine::GameObject* graphic = _graphic.Get()) graphic->SetActive(!shown);
}

void WaitUI::stop_auto_close() {
    if (!_autoClose) return;
    StopRoutine(_autoClose);
    _autoClose = {};
}

}  // namespace Tezmo
