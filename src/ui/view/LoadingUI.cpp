/*
 * Runs the start-up bar from empty to full and then, in on_loaded, switches to the main scene and
 * sets up the ad managers with the device and user identifiers. A missing bar skips the wait but
 * takes the same way on.
 */
#include "ui/view/LoadingUI.h"

#include <algorithm>
#include <memory>

#include "advertise/AdGetID.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "manager/GameFacade.h"
#include "manager/TzTapADNManager.h"
#include "manager/TzTapSDKManager.h"
#include "scene/MainScene.h"

namespace Tezmo {

void LoadingUI::Show(const MessageData& data) {
    BaseUI::Show(data);
    // A fill still running from an earlier Show would otherwise reach its end too and call
    // on_loaded a second time.
    _fill.Kill();
    engine::Image* bar = _progress.Get();
    if (!bar) {
        engine::Log::Error("LoadingUI: the progress bar is missing");
        on_loaded();
        return;
    }
    bar->SetFillAmount(0.0f);
    _fill = engine::Tween::Float(
        *bar, [bar] { return bar->fillAmount(); },
        [bar](float value) { bar->SetFillAmount(value); }, 1.0f, FillSeconds);
    _fill.OnComplete([this] { on_loaded(); });
}

// The identifiers are stored on the manager before the adapter's Init, which is why that call
// stands after both assignments. Either manager pointer may be null, and an empty user id is not
// passed on.
void LoadingUI::on_loaded() {
    GameFacade& facade = GameFacade::Instance();
    facade.TzSceneManager().SwitchScene(std::make_shared<MainScene>());
    TzSDKManager& ads = facade.TzSDKManager();
    ads.RequestPermission();
    ads.oaid = AdGetID::GetOAID().value_or("");
    ads.userid = AdGetID::GetUserID();
    // The network adapter starts again, now with the identifiers known.
    if (auto* network = ads.TzTapADNManager()) network->Init();
    if (auto* platform = ads.TzTapSDKManager(); platform && !ads.userid.empty()) {
        platform->SetUserID(ads.userid);
    }
}

}  // namespace Tezmo
