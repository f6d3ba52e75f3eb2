#include "GameLoop.h"

#include <memory>

#include "data/GamePrefs.h"
#include "engine/core/GameObject.h"
#include "manager/GameFacade.h"
#include "scene/LoadingScene.h"

namespace Tezmo {

void GameLoop::Awake() {
    gameObject().MarkPersistent();
    if (_clearSave)
        GamePrefs::DeleteAll();
    GameFacade& facade = GameFacade::Instance();
    facade.Init();
    facade.TzSceneManager().SwitchScene(std::make_shared<LoadingScene>());
}

void GameLoop::Update() {
    GameFacade::Instance().OnUpdate();
}

void GameLoop::OnApplicationPause(bool paused) {
    GameFacade::Instance().OnApplicationPause(paused);
}

void GameLoop::OnApplicationQuit() {
    GameFacade::Instance().OnApplicationQuit();
}

}  // namespace Tezmo
