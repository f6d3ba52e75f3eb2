#include "engine/backend/ErrorDialog.h"

#include <SDL.h>

#include "engine/platform/Log.h"

namespace engine {

bool ErrorDialog::Show(const std::string& title, const std::string& message) {
    // SDL shows the box without being started, on its own short-lived connection.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) ==
        0)
        return true;
    Log::Warning("message box: cannot show one: {}", SDL_GetError());
    return false;
}

}  // namespace engine
