#include "ui/view/LoadingUI.h"

#include <algorithm>
#include <memory>

#include "engine/tween/FloatProperty.h"
#include "engine/tween/TweenService.h"
#include "manager/GameFacade.h"
#include "scene/MainScene.h"

namespace Tezmo {

void LoadingUI::Show(const MessageData& data) {
    BaseUI::Show(data);
    _fill.Kill();
    auto fill = std::make_unique<engine::FloatProperty>(
        [this] { return _progress; },
        [this](float value) { _progress = std::clamp(value, 0.0f, 1.0f); }, 1.0f);
    _fill = engine::TweenService::Instance().Add(*this, std::move(fill), FillSeconds);
    _fill.OnComplete([this] { on_loaded(); });
}

void LoadingUI::on_loaded() {
    GameFacade& facade = GameFacade::Instance();
    facade.TzSceneManager().SwitchScene(std::make_shared<MainScene>());
    facade.TzSDKManager().RequestPermission();
}

}  // namespace Tezmo
