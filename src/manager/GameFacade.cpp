#include "manager/GameFacade.h"

#include <initializer_list>
#include <utility>

#include "engine/platform/Log.h"
#include "manager/BattleSpeedChoice.h"
#include "third/LanguageManager.h"

namespace Tezmo {

namespace {

using Step = std::pair<const char*, void (*)(GameFacade&)>;

// Runs the steps in list order and logs each name before its call, so if a step crashes, the last
// facade line names it. Steps are plain function pointers, so their lambdas cannot capture and get
// the facade as an argument.
void RunSteps(const char* what, std::initializer_list<Step> steps, GameFacade& facade) {
    for (const auto& [name, step] : steps) {
        engine::Log::Debug("facade: {} {}", what, name);
        step(facade);
    }
}

}  // namespace

GameFacade::GameFacade() {
    engine::Log::Debug("facade: made TzSceneManager");
    _sceneManager = std::make_unique<Tezmo::TzSceneManager>();
    engine::Log::Debug("facade: made TzMvcFacade");
    _mvcFacade = std::make_unique<TzMvcManager>();
    engine::Log::Debug("facade: made TzUIManager");
    _uiManager = std::make_unique<Tezmo::TzUIManager>();
    engine::Log::Debug("facade: made TzCameraManager");
    _cameraManager = std::make_unique<Tezmo::TzCameraManager>();
    engine::Log::Debug("facade: made TzAudioManager");
    _audioManager = std::make_unique<Tezmo::TzAudioManager>();
    engine::Log::Debug("facade: made TimeManager");
    _timeManager = std::make_unique<Tezmo::TimeManager>();
    engine::Log::Debug("facade: made TzVibrateManager");
    _vibrateManager = std::make_unique<Tezmo::TzVibrateManager>();
    engine::Log::Debug("facade: made TzSDKManager");
    _sdkManager = std::make_unique<Tezmo::TzSDKManager>();
    // The language manager is a separate singleton that the facade starts but does not own.
    LanguageManager::Instance().Init();
}

// Members are destroyed in reverse order of declaration, from _sdkManager to _sceneManager.
// OnRelease is not called from here.
GameFacade::~GameFacade() = default;

void GameFacade::Init() {
    RunSteps("init",
             {{"TzMvcFacade", [](GameFacade& f) { f._mvcFacade->Init(); }},
              {"TzSceneManager", [](GameFacade& f) { f._sceneManager->Init(); }},
              {"TzUIManager", [](GameFacade& f) { f._uiManager->Init(); }},
              {"TzCameraManager", [](GameFacade& f) { f._cameraManager->Init(); }},
              {"TzAudioManager", [](GameFacade& f) { f._audioManager->Init(); }},
              {"TzVibrateManager", [](GameFacade& f) { f._vibrateManager->Init(); }},
              {"TzSDKManager", [](GameFacade& f) { f._sdkManager->Init(); }}},
             *this);
    BattleSpeedChoice::Apply(BattleSpeedChoice::Stored());
}

// Managers not listed here get no tick from the facade, so an OnUpdate override in one of them
// needs a line added.
void GameFacade::OnUpdate() {
    _sceneManager->OnUpdate();
    _uiManager->OnUpdate();
    _timeManager->OnUpdate();
}

void GameFacade::OnApplicationPause(bool isPause) {
    if (isPause) {
        engine::Log::Info("facade: the window went away, game time and music hold");
        _gameSpeed.Hold(TimeHold::Focus);
    } else {
        engine::Log::Info("facade: the window is back, game time and music go on");
        _gameSpeed.Release(TimeHold::Focus);
    }
    _audioManager->PauseMusic(isPause);
}

// The order is its own and not the reverse of Init. The managers stay allocated afterwards, so the
// accessors remain valid until the facade is destroyed.
void GameFacade::OnRelease() {
    RunSteps("release",
             {{"TimeManager", [](GameFacade& f) { f._timeManager->OnRelease(); }},
              {"TzUIManager", [](GameFacade& f) { f._uiManager->OnRelease(); }},
              {"TzAudioManager", [](GameFacade& f) { f._audioManager->OnRelease(); }},
              {"TzSceneManager", [](GameFacade& f) { f._sceneManager->OnRelease(); }},
              {"TzCameraManager", [](GameFacade& f) { f._cameraManager->OnRelease(); }},
              {"TzVibrateManager", [](GameFacade& f) { f._vibrateManager->OnRelease(); }},
              {"TzSDKManager", [](GameFacade& f) { f._sdkManager->OnRelease(); }}},
             *this);
}

}  // namespace Tezmo
