#include "scene/GameScene.h"

#include <any>

#include "data/GamePrefs.h"
#include "manager/GameFacade.h"

namespace Tezmo {

GameScene::GameScene() : IScene(Name, true) {}

void GameScene::OnEnter() {
    GameFacade& facade = GameFacade::Instance();
    facade.TzAudioManager().PlayMusic("music", 0.7f);
    facade.TzUIManager().OpenUI(UIType::BattleUI, {std::any(HeroId)});
    if (GamePrefs::Get(PrefKeys::First) == 0) facade.TzUIManager().OpenUI(UIType::NewBeeUI, {});
}

void GameScene::OnUpdate() {}

void GameScene::OnExit() {
    GameFacade& facade = GameFacade::Instance();
    facade.TzAudioManager().StopMusic();
    facade.TzUIManager().OnRelease();
}

}  // namespace Tezmo
