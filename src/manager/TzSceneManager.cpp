/*
 * Replaces the current scene through an asynchronous load. SwitchScene exits the old scene, and
 * the load's completion callback installs and enters the new one; OnUpdate has nothing to forward
 * in between.
 */
#include "manager/TzSceneManager.h"

#include "engine/platform/Log.h"

namespace Tezmo {

void TzSceneManager::SwitchScene(std::shared_ptr<IScene> newScene) {
    if (!newScene) return;
    std::string from = "none";
    if (_scene) {
        if (_scene->SceneName == newScene->SceneName) return;
        from = _scene->SceneName;
        // This copy keeps the scene alive while its OnExit runs.
        auto exiting = _scene;
        exiting->OnExit();
        _scene.reset();
    }
    engine::Log::Info("scene: {} -> {}", from, newScene->SceneName);
    const std::string name = newScene->SceneName;
    const bool active = newScene->Active;
    // The capture keeps the new scene alive during the load, as _scene does not hold it yet.
    LoadScene(name, active, [this, newScene](engine::AsyncOperation&) {
        _scene = newScene;
        newScene->OnEnter();
    });
}

void TzSceneManager::LoadScene(const std::string& sceneName, bool active,
                               std::function<void(engine::AsyncOperation&)> completed) {
    if (sceneName.empty()) return;
    _async = engine::SceneManager::Instance().LoadSceneAsync(sceneName);
    _async->allowSceneActivation = active;
    _async->completed = std::move(completed);
}

void TzSceneManager::DisplayScene() {
    // A finished load is left alone.
    if (_async && !_async->isDone()) _async->allowSceneActivation = true;
}

void TzSceneManager::OnUpdate() {
    if (_scene) _scene->OnUpdate();
}

void TzSceneManager::OnRelease() {
    if (_scene) _scene->OnExit();
}

}  // namespace Tezmo
