/*
 * Connects the help page's close button, whose press stores the First preference as 1 before the
 * page is hidden.
 */
#include "ui/view/NewBeeUI.h"

#include "data/GamePrefs.h"
#include "manager/GameFacade.h"

namespace Tezmo {

void NewBeeUI::Init() {
    if (_closeButton) _closeListener = _closeButton->onClick.AddListener([this] { on_close_ui(); });
}

void NewBeeUI::Release() {
    // The handle from Init picks out the listener.
    if (_closeButton) _closeButton->onClick.RemoveListener(_closeListener);
    BaseUI::Release();
}

void NewBeeUI::on_close_ui() {
    GamePrefs::Set(PrefKeys::First, 1);
    GameFacade::Instance().TzUIManager().HideUI(UIType::NewBeeUI);
}

}  // namespace Tezmo
