#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Tezmo {

// The entry component of the start-up scene: builds the facade and drives it every frame.
class GameLoop : public engine::Component {
public:
    // Deletes every stored preference at start-up, before anything reads one.
    bool _clearSave = false;
    // The first scene: "loading" in the game; a desktop host may start elsewhere.
    std::string _startScene = "loading";

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace Tezmo
