#pragma once

#include <string>

namespace engine {

// How the host wants the game shown.
struct BackendOptions {
    // No window and no audio device: the offscreen software renderer.
    bool headless = false;
    // Window size in screen coordinates, or the offscreen frame in pixels (portrait 9:16).
    int width = 540;
    int height = 960;
    std::string title = "Tezmo";
};

}  // namespace engine
