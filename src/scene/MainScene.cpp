/*
 * Plays the home music and opens the home view; leaving stops the music and releases every view
 * the UI manager holds, not just this one.
 */
#include "scene/MainScene.h"

#include "manager/GameFacade.h"

namespace Tezmo {

void MainScene::OnEnter() {
    GameFacade& facade = GameFacade::Instance();
    facade.TzAudioManager().PlayMusic("music_main", 0.7f);
    facade.TzUIManager().OpenUI(UIType::MainUI, {});
}

void MainScene::OnExit() {
    GameFacade& facade = GameFacade::Instance();
    facade.TzAudioManager().StopMusic();
    facade.TzUIManager().HideUI(UIType::MainUI);
    facade.TzUIManager().OnRelease();
}

}  // namespace Tezmo
