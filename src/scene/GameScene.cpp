#include "scene/GameScene.h"

#include <any>

#include "data/GamePrefs.h"
#include "game/system/EffectSystem.h"
#include "game/system/MaterialSystem.h"
#include "manager/GameFacade.h"

namespace Tezmo {

GameScene::GameScene() : IScene(Name, true) { MaterialSystem::Instance().Init(); }

void GameScene::OnEnter() {
    GameFacade& facade = GameFacade::Instance();
    facade.TzAudioManager().PlayMusic("music", 0.7f);
    EffectSystem::Instance().Init();
    facade.TzUIManager().OpenUI(UIType::BattleUI, {std::any(HeroId)});
    if (GamePrefs::Get(PrefKeys::First) == 0) facade.TzUIManager().OpenUI(UIType::NewBeeUI, {});
}

void GameScene::OnUpdate() {}

void GameScene::OnExit() {
    GameFacade& facade = GameFacade::Instance();
    EffectSystem::Instance().OnRelease();
    facade.TzAudioManager().StopMusic();
    facade.TzUIManager().OnRelease();
}

}  // namespace Tezmo
