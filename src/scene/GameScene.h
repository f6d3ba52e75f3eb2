#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "scene/IScene.h"

namespace Tezmo {

class CheckerBoard;
class RefereeSystem;
class SceneSystem;

// The battle scene.
class GameScene : public IScene {
public:
    static constexpr const char* Name = "game";
    // The hero's key in the hero table.
    static constexpr int HeroId = 101;
    static constexpr int FirstWave = 1;

    GameScene();
    ~GameScene() override;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    // The battle's referee while the scene is entered, else null.
    RefereeSystem* Referee() const;

private:
    std::unique_ptr<SceneSystem> _sceneSystem;
    std::unique_ptr<RefereeSystem> _refereeSystem;
    engine::Ref<CheckerBoard> _checkerBoard;
    bool _entered = false;
};

}  // namespace Tezmo
