#include "scene/GameScene.h"

#include <any>

#include "data/GamePrefs.h"
#include "data/RunResume.h"
#include "engine/core/World.h"
#include "game/CheckerBoard.h"
#include "game/system/EffectSystem.h"
#include "game/system/MaterialSystem.h"
#include "game/system/RefereeSystem.h"
#include "game/system/SceneSystem.h"
#include "manager/GameFacade.h"

namespace Tezmo {

GameScene::GameScene()
    : IScene(Name, true),
      _sceneSystem(std::make_unique<SceneSystem>()),
      _refereeSystem(std::make_unique<RefereeSystem>()) {
    MaterialSystem::Instance().Init();
}

GameScene::~GameScene() = default;

void GameScene::OnEnter() {
    GameFacade& facade = GameFacade::Instance();
    facade.GameSpeed().EnterBattle();
    facade.TzAudioManager().PlayMusic("music", 0.7f);
    EffectSystem::Instance().Init();
    _sceneSystem->SetLevel(1);
    _sceneSystem->on_load_background();
    _sceneSystem->on_load_checkerboard();
    _checkerBoard = engine::World::Instance().FindObjectOfType<CheckerBoard>();
    facade.TzUIManager().OpenUI(UIType::BattleUI, {std::any(HeroId)});
    if (GamePrefs::Get(PrefKeys::First) == 0) facade.TzUIManager().OpenUI(UIType::NewBeeUI, {});
    _refereeSystem->SetCheckerBoard(_checkerBoard.Get());
    _entered = true;
    if (const std::optional<RunSnapshot> run = RunResume::Take()) {
        _refereeSystem->Init(*run);
        return;
    }
    _refereeSystem->Init(FirstWave);
}

void GameScene::OnUpdate() {
    if (_refereeSystem) _refereeSystem->OnUpdate();
}

void GameScene::OnExit() {
    GameFacade& facade = GameFacade::Instance();
    _entered = false;
    _refereeSystem->Release();
    EffectSystem::Instance().OnRelease();
    facade.TzAudioManager().StopMusic();
    facade.TzUIManager().OnRelease();
    _sceneSystem->Recovery();
    // Whatever dialog stopped game time, the next scene runs at the normal pace.
    facade.GameSpeed().LeaveBattle();
}

RefereeSystem* GameScene::Referee() const {
    return _entered ? _refereeSystem.get() : nullptr;
}

}  // namespace Tezmo
