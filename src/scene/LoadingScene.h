#pragma once

#include "scene/IScene.h"

namespace Tezmo {

// The first scene: the loading view fills its bar and moves on to the home scene.
class LoadingScene : public IScene {
public:
    static constexpr const char* Name = "loading";
    LoadingScene() : IScene(Name, true) {}

    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override;
};

}  // namespace Tezmo
