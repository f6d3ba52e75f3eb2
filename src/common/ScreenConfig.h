#pragma once

#include <filesystem>

namespace Tezmo {

// The screen settings a build ships in resources/Config/screen.json: the safe insets at the
// top and the bottom of the screen ("safeTop", "safeBottom", in the canvas's 1080 x 1920
// reference units; 0 on the desktop, the status bar and the gesture bar on a phone build).
class ScreenConfig {
public:
    static constexpr const char* File = "Config/screen.json";
    // Reads the shipped file and installs its insets; a missing or unreadable file leaves
    // the insets at 0 and is logged.
    static void Load();
    static void LoadFrom(const std::filesystem::path& file);
};

}  // namespace Tezmo
