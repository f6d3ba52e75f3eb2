#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

// A window or headless frame size in pixels.
struct FrameSize {
    int width = 0;
    int height = 0;
};

// The desktop host's command line. The phone game has none; these are for people and tests.
struct HostOptions {
    bool headless = false;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::string screenshot;
    std::string dataDir;
    bool clearSave = false;
    std::optional<uint64_t> seed;
    std::string scene;
    std::optional<int> autoplay;
    // With --autoplay: end the process every K turns and go on in a fresh one.
    std::optional<int> interruptEvery;
    std::string script;
    std::string checkTables;
    std::string gallery;
    std::string adsConfig;
    // The language of this run (0-3), whatever was chosen or the system says.
    std::optional<int> language;
    // The window's frame cap (1-240); nothing means the display's rate or 60.
    std::optional<int> fps;
    // Record the session into this file instead of a new one in the data directory's replays.
    std::string record;
    // Play this recorded session back (headless unless `window`).
    std::string replay;
    bool window = false;
    // The replay's pace against the recorded one; 0 is as fast as the CPU allows. Nothing:
    // the recorded pace in a window, as fast as possible headless.
    std::optional<double> replayPace;
    std::optional<FrameSize> size;
    bool help = false;
    // Started from a desktop menu: the log goes to the data directory only, and a failed
    // start is shown in a message box.
    bool noTerminal = false;
    // Print the manual page (written from the usage text) and exit; not listed in --help.
    bool man = false;
};

struct ParseResult {
    HostOptions options;
    std::string error;  // empty when the command line was understood
};

ParseResult ParseHostOptions(const std::vector<std::string>& args);
std::string HostUsage();

}  // namespace host
