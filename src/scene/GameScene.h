#pragma once

#include "scene/IScene.h"

namespace Tezmo {

// The battle scene.
class GameScene : public IScene {
public:
    static constexpr const char* Name = "game";
    // The hero's key in the hero table.
    static constexpr int HeroId = 101;

    GameScene();

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

}  // namespace Tezmo
