#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "scene/IScene.h"

namespace Tezmo {

class CheckerBoard;
class SceneSystem;

// The battle scene.
class GameScene : public IScene {
public:
    static constexpr const char* Name = "game";
    // The hero's key in the hero table.
    static constexpr int HeroId = 101;

    GameScene();
    ~GameScene() override;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    std::unique_ptr<SceneSystem> _sceneSystem;
    engine::Ref<CheckerBoard> _checkerBoard;
};

}  // namespace Tezmo
