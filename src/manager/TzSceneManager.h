#pragma once

#include <functional>
#include <memory>

#include "engine/core/SceneManager.h"
#include "manager/IGameManager.h"
#include "scene/IScene.h"

namespace Tezmo {

// Owns the current scene and switches between scenes: the old scene exits in the frame
// of the request, the new one enters once its scene resource has loaded.
class TzSceneManager : public IGameManager {
public:
    // The current scene; empty at start and while a load is pending.
    const std::shared_ptr<IScene>& Scene() const { return _scene; }
    // The most recent scene load started.
    const std::shared_ptr<engine::AsyncOperation>& Async() const { return _async; }

    void SwitchScene(std::shared_ptr<IScene> newScene);
    // Lets a pending load activate now (for scenes built with Active false).
    void DisplayScene();

    void OnUpdate() override;
    void OnRelease() override;

private:
    void LoadScene(const std::string& sceneName, bool active,
                   std::function<void(engine::AsyncOperation&)> completed);

    std::shared_ptr<IScene> _scene;
    std::shared_ptr<engine::AsyncOperation> _async;
};

}  // namespace Tezmo
