/*
 * Checks a URL strictly before SDL gets it. OpenUrl calls IsOpenableUrl first, so a refused
 * address never reaches the system.
 */
#include "engine/platform/OpenUrl.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr std::string_view kScheme = "https://";

bool IsUnsafeByte(char c) {
    // Without the cast, bytes from 0x80 up could be negative and count as control characters.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    if (!url.starts_with(kScheme)) return false;
    if (std::any_of(url.begin(), url.end(), IsUnsafeByte)) return false;
    const std::string_view rest = url.substr(kScheme.size());
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    // An opener must never read the URL as one of its own options.
    return !host.empty() && host.front() != '-';
}

bool OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("open url: refused \"{}\" (only https:// addresses are opened)", url);
        return false;
    }
    // SDL needs a terminated string, which a view does not promise. The check has already ruled
    // out zero bytes inside it.
    const std::string owned(url);
    if (SDL_OpenURL(owned.c_str()) != 0) {
        Log::Error("open url: cannot open {}: {}", owned, SDL_GetError());
        return false;
    }
    Log::Info("open url: {}", owned);
    return true;
}

}  // namespace engine
