#pragma once

#include <string>

namespace Tezmo {

// One of the game's scenes: built when a switch is requested, entered once its scene
// resource has loaded, updated every frame while current, exited when replaced.
class IScene {
public:
    IScene(std::string sceneName, bool active) : SceneName(std::move(sceneName)), Active(active) {}
    virtual ~IScene() = default;

    const std::string SceneName;
    // Activate the loaded scene as soon as loading finishes.
    const bool Active;

    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
};

}  // namespace Tezmo
