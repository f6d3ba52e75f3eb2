#include "ui/view/SkipUI.h"

#include <any>
#include <string>

#include "advertise/AdPositionID.h"
#include "engine/core/GameObject.h"
#include "manager/GameFacade.h"
#include "third/LanguageManager.h"
#include "third/TzTools.h"

namespace Tezmo {

void SkipUI::Init() {
    if (_skipButton) _skipListener = _skipButton->onClick.AddListener([this] { on_skip_ui(); });
    if (_closeButon) _closeListener = _closeButon->onClick.AddListener([this] { on_close_ui(); });
}

void SkipUI::Show(const MessageData& data) {
    if (RecordAct) RecordAct(1);
    if (engine::Text* detail = _detailLabel.Get()) {
        detail->SetText(LanguageManager::Instance().GetFormatText(
            DetailTextId, {std::to_string(_HighLevel), std::to_string(_skipLevel)}));
    }
    const bool show = FlagAt(data, 0);
    TzTools::SetActive(_closeButon.Get(), show);
    TzTools::SetActive(_skipButton.Get(), show);
    GameFacade::Instance().TzSDKManager().PlayBannerAd(AdPositionID::SPACE_BANNER_SKIPLEVEL);
    BaseUI::Show(data);
    if (FlagAt(data, 1)) _pause.Hold();
}

void SkipUI::Hide() {
    _pause.Release();
    GameFacade::Instance().TzSDKManager().DisposeBannerAd();
    BaseUI::Hide();
}

void SkipUI::Release() {
    _pause.Release();
    remove_handlers();
    BaseUI::Release();
}

void SkipUI::on_skip_ui() {
    // A click that arrives while the dialog is hiding must not start a video.
    if (!IsOpen()) return;
    GameFacade::Instance().TzSDKManager().PlayRewardVideoAd(AdPositionID::SPACE_REWARD_SKIPLEVEL);
}

void SkipUI::on_close_ui() {
    if (!IsOpen()) return;
    GameFacade::Instance().TzUIManager().HideUI(UIType::SkipUI);
}

bool SkipUI::IsOpen() const {
    return gameObject().activeSelf() && !IsHiding();
}

void SkipUI::remove_handlers() {
    if (_skipButton) _skipButton->onClick.RemoveListener(_skipListener);
    if (_closeButon) _closeButon->onClick.RemoveListener(_closeListener);
    _skipListener = 0;
    _closeListener = 0;
}

}  // namespace Tezmo
