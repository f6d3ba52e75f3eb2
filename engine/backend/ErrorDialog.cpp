#include "engine/backend/ErrorDialog.h"

#include <SDL.h>

#include <sstream>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// The box does not wrap: it grows as wide as the longest line, past the screen's edge.
constexpr size_t kLineWidth = 64;

std::string Wrap(const std::string& text) {
    std::istringstream words(text);
    std::string out;
    size_t lineLength = 0;
    for (std::string word; words >> word;) {
        if (lineLength > 0 && lineLength + 1 + word.size() > kLineWidth) {
            out += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            out += ' ';
            ++lineLength;
        }
        out += word;
        lineLength += word.size();
    }
    return out;
}

}  // namespace

bool ErrorDialog::Show(const std::string& title, const std::string& message) {
    Log::Info("message box: {}", title);
    // SDL shows the box without being started, on its own short-lived connection.
    const std::string text = Wrap(message);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0)
        return true;
    Log::Warning("message box: cannot show one: {}", SDL_GetError());
    return false;
}

}  // namespace engine
