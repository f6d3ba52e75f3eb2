/*
 * Turns the engine's component callbacks into calls on the shared facade: waking initialises it
 * and switches to the first scene; updates, pauses and the quit are passed straight on.
 */
#include "GameLoop.h"

#include <memory>

#include "data/GamePrefs.h"
#include "engine/core/GameObject.h"
#include "manager/GameFacade.h"
#include "scene/GameScene.h"
#include "scene/LoadingScene.h"
#include "scene/MainScene.h"

namespace Tezmo {

namespace {

// A name that matches neither the main nor the game scene, a misspelt one included, gives the
// loading scene, so the result is never null.
std::shared_ptr<IScene> MakeScene(const std::string& name) {
    if (name == MainScene::Name) return std::make_shared<MainScene>();
    if (name == GameScene::Name) return std::make_shared<GameScene>();
    return std::make_shared<LoadingScene>();
}

}  // namespace

void GameLoop::Awake() {
    // Comes before the first SwitchScene below, so the object that drives the facade is already
    // persistent when scenes change.
    gameObject().MarkPersistent();
    if (_clearSave) GamePrefs::DeleteAll();
    GameFacade& facade = GameFacade::Instance();
    facade.Init();
    facade.TzSceneManager().SwitchScene(MakeScene(_startScene));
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
