/*
 * Shows the loading view while this scene is current; leaving hides it without releasing it.
 */
#include "scene/LoadingScene.h"

#include "manager/GameFacade.h"

namespace Tezmo {

void LoadingScene::OnEnter() {
    GameFacade::Instance().TzUIManager().OpenUI(UIType::LoadingUI, {});
}

void LoadingScene::OnExit() {
    GameFacade::Instance().TzUIManager().HideUI(UIType::LoadingUI);
}

}  // namespace Tezmo
