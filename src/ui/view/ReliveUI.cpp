#include "ui/view/ReliveUI.h"

#include <any>

#include "advertise/AdPositionID.h"
#include "common/MessageType.h"
#include "engine/core/GameObject.h"
#include "manager/GameFacade.h"
#include "third/EventManager.h"
#include "third/TzTools.h"

namespace Tezmo {

void ReliveUI::Init() {
    if (_reliveButton)
        _reliveListener = _reliveButton->onClick.AddListener([this] { on_relive_ui(); });
    if (_closeButon) _closeListener = _closeButon->onClick.AddListener([this] { on_close_ui(); });
}

void ReliveUI::Show(const MessageData& data) {
    const bool show = FlagAt(data, 0);
    TzTools::SetActive(_closeButon.Get(), show);
    TzTools::SetActive(_reliveButton.Get(), show);
    GameFacade::Instance().TzSDKManager().PlayBannerAd(AdPositionID::SPACE_BANNER_RELIVEHERO);
    BaseUI::Show(data);
    if (FlagAt(data, 1)) _pause.Hold();
}

void ReliveUI::Hide() {
    _pause.Release();
    GameFacade::Instance().TzSDKManager().DisposeBannerAd();
    BaseUI::Hide();
}

void ReliveUI::Release() {
    // Covers a dialog released while still open. After Hide has run, this call does nothing,
    // because the pause is no longer held.
    _pause.Release();
    remove_handlers();
    BaseUI::Release();
}

void ReliveUI::on_relive_ui() {
    if (!IsOpen()) return;
    // The press only requests the video; the dialog neither revives the hero nor closes itself
    // here.
    GameFacade::Instance().TzSDKManager().PlayRewardVideoAd(AdPositionID::SPACE_REWARD_RELIVEHERO);
}

void ReliveUI::on_close_ui() {
    // A second press while the dialog closes must not give up twice.
    if (!IsOpen()) return;
    EventManager::Instance().SendMessage(MessageType::RELIVE_CANCELED);
    GameFacade::Instance().TzUIManager().HideUI(UIType::ReliveUI);
}

bool ReliveUI::IsOpen() const {
    // Both tests are needed, since a dialog on its way out can still have an active game object.
    return gameObject().activeSelf() && !IsHiding();
}

void ReliveUI::remove_handlers() {
    if (_reliveButton) _reliveButton->onClick.RemoveListener(_reliveListener);
    if (_closeButon) _closeButon->onClick.RemoveListener(_closeListener);
    _reliveListener = 0;
    _closeListener = 0;
}

}  // namespace Tezmo
