#pragma once

#include <string>

namespace engine {

// A modal error box on the desktop, for a player who started the game from a menu and has no
// terminal to read: it waits until the box is closed.
class ErrorDialog {
public:
    // False when there is no display to show it on.
    static bool Show(const std::string& title, const std::string& message);
};

}  // namespace engine
