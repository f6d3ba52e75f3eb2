#pragma once

#include <string>

namespace Tezmo {

// How the game is started on a desktop host or in the test kit.
struct StartupOptions {
    // The start-up scene's `_clearSave` switch.
    bool clearSave = false;
    // The scene GameLoop switches to first ("loading" unless a host asks otherwise).
    std::string startScene = "loading";
};

// Registers every component type that templates and scenes may name. Idempotent.
void RegisterGameComponents();

// Builds the start-up scene ("Scenes/startup": GameLoop and the view root). GameLoop's
// creation starts the game. Returns false (logged) when the scene is missing.
bool BuildStartupScene(const StartupOptions& options);

}  // namespace Tezmo
