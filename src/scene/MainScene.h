#pragma once

#include "scene/IScene.h"

namespace Tezmo {

// The home scene: the home view, with the upgrade screen reachable from it.
class MainScene : public IScene {
public:
    static constexpr const char* Name = "main";
    MainScene() : IScene(Name, true) {}

    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override;
};

}  // namespace Tezmo
