#pragma once

#include <memory>

#include "common/Singleton.h"
#include "manager/GameSpeed.h"
#include "manager/TzAudioManager.h"
#include "manager/TzCameraManager.h"
#include "manager/TzMvcManager.h"
#include "manager/TzSDKManager.h"
#include "manager/TzSceneManager.h"
#include "manager/TzUIManager.h"
#include "manager/TzVibrateManager.h"
#include "third/TimeEvent/TimeManager.h"

namespace Tezmo {

// Owns the long-lived managers and drives them in a fixed order.
class GameFacade : public Singleton<GameFacade> {
public:
    GameFacade();
    ~GameFacade() override;

    // Starts the managers: the model facade first (it loads the save), then the others.
    void Init() override;
    // Scene, then the shown views, then the timer tasks.
    void OnUpdate();
    void OnRelease() override;
    // The window went away (lost focus, hidden) or came back: game time and the music stand
    // still while it is away; a dialog that stopped time keeps it stopped on the way back.
    void OnApplicationPause(bool isPause);
    void OnApplicationQuit() { OnRelease(); }

    Tezmo::TzSceneManager& TzSceneManager() { return *_sceneManager; }
    TzMvcManager& TzMvcFacade() { return *_mvcFacade; }
    Tezmo::TzUIManager& TzUIManager() { return *_uiManager; }
    Tezmo::TzCameraManager& TzCameraManager() { return *_cameraManager; }
    Tezmo::TzAudioManager& TzAudioManager() { return *_audioManager; }
    Tezmo::TimeManager& TimeManager() { return *_timeManager; }
    Tezmo::TzVibrateManager& TzVibrateManager() { return *_vibrateManager; }
    Tezmo::TzSDKManager& TzSDKManager() { return *_sdkManager; }
    // The owner of the global time scale: dialogs, the level-up and focus hold it here.
    Tezmo::GameSpeed& GameSpeed() { return _gameSpeed; }

private:
    std::unique_ptr<Tezmo::TzSceneManager> _sceneManager;
    std::unique_ptr<TzMvcManager> _mvcFacade;
    std::unique_ptr<Tezmo::TzUIManager> _uiManager;
    std::unique_ptr<Tezmo::TzCameraManager> _cameraManager;
    std::unique_ptr<Tezmo::TzAudioManager> _audioManager;
    std::unique_ptr<Tezmo::TimeManager> _timeManager;
    std::unique_ptr<Tezmo::TzVibrateManager> _vibrateManager;
    std::unique_ptr<Tezmo::TzSDKManager> _sdkManager;
    Tezmo::GameSpeed _gameSpeed;
};

}  // namespace Tezmo
